// The preferences store on disk: one SQLite file (WAL journal, synchronous=NORMAL) with one
// table of (key, type, value) rows, read whole into memory when opened.
//
// Reads and writes touch the in-memory copy only; Save writes the keys changed or deleted
// since the last successful Save in one transaction, so a save lands whole or not at all. When
// the disk refuses a save, Save logs "[Prefs] ..." once (not again until a save succeeds) and
// returns false, and the same changes are tried again by the next Save.
//
// Only a file that SQLite reports corrupt or not a database (or a path that is no file at all)
// is moved aside ("prefs.sqlite3.corrupt-1", "-2", ...) for a fresh store; if not even a fresh
// file can be made, the store keeps working in memory and every Save fails. A file that cannot
// be written for now (a full disk, a read-only folder, another process's lock) is never moved:
// its values are read with a read-only or an immutable opening, and every Save opens it for
// writing again and, once it can, writes all the changes made meanwhile. A file that could not
// even be read is not written in this run, so that stale defaults never overwrite it.
#pragma once

#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/Prefs.h"

#include <filesystem>
#include <set>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefs final : public IPrefs {
public:
    static constexpr const char* FILE_NAME = "prefs.sqlite3";

    /// Opens or creates the store at file.
    explicit SqlitePrefs(std::filesystem::path file);
    /// Opens or creates FILE_NAME in dataFolder.
    static std::unique_ptr<SqlitePrefs> OpenIn(const std::filesystem::path& dataFolder);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const override { return mCache.GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return mCache.GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        return mCache.GetString(key, defaultValue);
    }
    bool HasKey(std::string_view key) const override { return mCache.HasKey(key); }
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    std::map<std::string, PrefValue, std::less<>> Entries() const override { return mCache.Entries(); }

    /// The file the store lives in.
    const std::filesystem::path& File() const { return mFile; }
    /// Whether changes are waiting for a Save.
    bool HasPendingChanges() const { return !mPending.empty(); }

private:
    /// SQLITE_OK, or why the file cannot be used as a writable store.
    int open();
    bool load();
    bool readOnly();
    bool reopen();
    void close();
    void moveAside();
    bool writePending();

    std::filesystem::path mFile;
    sqlite3* mDb = nullptr;
    // Prepared once per open file; every save binds its keys and values to them.
    sqlite3_stmt* mUpsert = nullptr;
    sqlite3_stmt* mRemove = nullptr;
    MemoryPrefs mCache;
    std::set<std::string, std::less<>> mPending;
    // False when the file exists but nothing could be read from it.
    bool mMayWrite = true;
    // Whether the last save (or the opening) failed: the next failure is not logged again.
    bool mFailing = false;
};

}  // namespace engine
