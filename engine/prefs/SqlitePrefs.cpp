/*
 * Keeps a table of typed preferences mirrored in an in-memory cache. The constructor fills the
 * cache from the file, and after that setters change the cache and note the key in mPending,
 * without its value. Save replays those keys inside one transaction, taking each value from the
 * cache at that moment. The connection and its two prepared statements are opened and closed
 * together, and a null mDb tells Save to go through reopen first. Any path that gives up on a
 * connection must call close before opening another.
 */
#include "engine/prefs/SqlitePrefs.h"

#include "engine/log/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <system_error>

namespace engine {
namespace {

// These numbers are written to the type column, so changing one would make rows in existing files
// load as the wrong type.
enum class StoredType : int { Int = 0, Float = 1, String = 2 };

// One prepared statement, finalized on every path out.
class Statement final {
public:
    Statement(sqlite3* db, const char* sql) { mRc = sqlite3_prepare_v2(db, sql, -1, &mStmt, nullptr); }
    // A failed prepare leaves mStmt null, and finalizing a null statement does nothing, so no
    // check of Ok is needed here.
    ~Statement() { sqlite3_finalize(mStmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return mRc == SQLITE_OK; }
    sqlite3_stmt* Get() const { return mStmt; }
    int Step() { return sqlite3_step(mStmt); }

private:
    sqlite3_stmt* mStmt = nullptr;
    int mRc = SQLITE_ERROR;
};

// A file path as the path of a file: URI.
std::string uriPath(const std::string& path) {
    std::string out;
    for (char c : path) {
        // In a URI '%' starts an escape, '?' the query and '#' the fragment, so a folder "a#1" has
        // to be written "a%231" to be found.
        if (c == '%' || c == '?' || c == '#') {
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            out.push_back(c);
        }
    }
    return out;
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Appends to the whole name instead of replacing the extension, because SQLite names its journals
// that way: "prefs.sqlite3" gives "prefs.sqlite3-wal".
std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    return std::filesystem::path(file.string() + std::string(suffix));
}

}  // namespace

// Ends in one of three states: connected with the cache loaded; disconnected after a refusal that
// may pass, with whatever readOnly could load; or, after a corrupt file was moved aside, on a
// fresh store or none at all.
SqlitePrefs::SqlitePrefs(std::filesystem::path file) : mFile(std::move(file)) {
    int code = open();
    if (code == SQLITE_OK && load()) return;
    // Here the opening worked and load failed, so the reason has to be fetched from the connection
    // before close drops it.
    if (code == SQLITE_OK) code = sqlite3_errcode(mDb);
    std::error_code ec;
    // A directory at this path fails to open with a code that does not mean corruption, so it is
    // detected separately. A missing path does not count.
    const bool notAFile = std::filesystem::exists(mFile, ec) && !std::filesystem::is_regular_file(mFile, ec);
    if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB && !notAFile) {
        // Full, read-only, busy, locked: the file may well be sound and hold the player's
        // progress. It stays where it is, is read as far as it can be, and every save tries
        // to write to it again.
        const std::string reason = sqlite3_errstr(code);
        close();
        // load may have stored some rows before it failed; they are dropped so that readOnly
        // starts from an empty cache.
        mCache.DeleteAll();
        const bool read = readOnly();
        // If nothing was read but no file exists either, there is no progress to overwrite, so
        // later saves may still try to create one.
        mMayWrite = read || !std::filesystem::exists(mFile, ec);
        Log::Error("[Prefs] Cannot write {} now ({}); {}, and every save tries again", mFile.string(), reason,
                   read ? "progress is read from it" : "nothing could be read from it");
        // The problem has just been logged, so the first failing Save stays quiet, and the first
        // one to succeed reports the recovery.
        mFailing = true;
        return;
    }
    Log::Error("[Prefs] Cannot read {}: {}; moving it aside and starting a fresh store", mFile.string(),
               notAFile ? "not a file" : sqlite3_errstr(code));
    close();
    mCache.DeleteAll();
    moveAside();
    if (open() != SQLITE_OK || !load()) {
        Log::Error("[Prefs] Cannot create {}: {}; preferences are kept in memory only", mFile.string(),
                   mDb != nullptr ? sqlite3_errmsg(mDb) : "cannot open");
        // mMayWrite is still true on this path, so a later Save with pending changes tries the
        // opening again through reopen.
        close();
        mCache.DeleteAll();
        mFailing = true;
    }
}

std::unique_ptr<SqlitePrefs> SqlitePrefs::OpenIn(const std::filesystem::path& dataFolder) {
    std::error_code ec;
    // The result is not examined: a folder that could not be made shows up as a failed opening in
    // the constructor.
    std::filesystem::create_directories(dataFolder, ec);
    return std::make_unique<SqlitePrefs>(dataFolder / FILE_NAME);
}

SqlitePrefs::~SqlitePrefs() { close(); }

// A failing return can leave mDb set so that its error can still be read; the caller must then
// call close.
int SqlitePrefs::open() {
    if (sqlite3_open_v2(mFile.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        return mDb != nullptr ? sqlite3_errcode(mDb) : SQLITE_CANTOPEN;
    }
    // SQLite falls back to reading a file it may not write; such a store cannot take a save.
    if (sqlite3_db_readonly(mDb, "main") == 1) return SQLITE_READONLY;
    // A short wait for a writer of another process, then the save is reported as refused.
    sqlite3_busy_timeout(mDb, 250);
    {
        // Finalized before the journal mode changes, which needs no statement running.
        Statement check(mDb, "PRAGMA quick_check");
        if (!check.Ok() || check.Step() != SQLITE_ROW) return sqlite3_errcode(mDb);
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
        // quick_check answers a single "ok" for a sound file and a description of the problem
        // otherwise. Reporting corruption makes the constructor move the file aside, while reopen
        // only fails the save.
        if (verdict == nullptr || std::string_view(verdict) != "ok") return SQLITE_CORRUPT;
    }
    // NORMAL first: a new file's one rollback-journal transaction, the switch to WAL, then needs
    // one sync of the journal fewer, on a file that holds nothing yet.
    const bool ready =
        exec(mDb, "PRAGMA synchronous=NORMAL") && exec(mDb, "PRAGMA journal_mode=WAL") &&
        exec(mDb, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)") &&
        sqlite3_prepare_v3(mDb, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                           SQLITE_PREPARE_PERSISTENT, &mUpsert, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v3(mDb, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &mRemove,
                           nullptr) == SQLITE_OK;
    // The chain stops at its first failing step, so the connection's error code still belongs to
    // that step.
    return ready ? SQLITE_OK : sqlite3_errcode(mDb);
}

// Goes through the setters of mCache, not those of this class, so loaded rows are not marked as
// pending. On false the cache may hold part of the rows, and the caller has to clear it.
bool SqlitePrefs::load() {
    Statement select(mDb, "SELECT key, type, value FROM prefs");
    if (!select.Ok()) return false;
    int rc = SQLITE_ROW;
    while ((rc = select.Step()) == SQLITE_ROW) {
        sqlite3_stmt* row = select.Get();
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        if (keyText == nullptr) continue;
        // The explicit length keeps a key with an embedded NUL whole; constructing from the
        // pointer alone would cut it there.
        std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        switch (static_cast<StoredType>(sqlite3_column_int(row, 1))) {
            case StoredType::Int: mCache.SetInt(key, sqlite3_column_int(row, 2)); break;
            // writePending widened the float to a double, which is exact, so narrowing it here
            // restores the same value.
            case StoredType::Float: mCache.SetFloat(key, static_cast<float>(sqlite3_column_double(row, 2))); break;
            case StoredType::String: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
                mCache.SetString(key, text == nullptr ? std::string_view{}
                                                      : std::string_view(text, static_cast<std::size_t>(
                                                                                   sqlite3_column_bytes(row, 2))));
                break;
            }
            // Such a row is neither cached nor pending, so it stays in the table unless its key is
            // set or deleted.
            default: Log::Warning("[Prefs] Ignoring key {} of an unknown type", key); break;
        }
    }
    // The loop also ends on an error; only SQLITE_DONE proves that the last row was reached.
    return rc == SQLITE_DONE;
}

// Leaves no connection open whether or not it succeeds, so the next Save with changes has to go
// through reopen, which asks for write access again.
bool SqlitePrefs::readOnly() {
    if (sqlite3_open_v2(mFile.c_str(), &mDb, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK && load()) {
        close();
        return true;
    }
    close();
    mCache.DeleteAll();
    // Immutable: no locks and no journal files, for a folder where not even those can be made.
    const std::string uri = "file:" + uriPath(mFile.string()) + "?immutable=1";
    const bool read =
        sqlite3_open_v2(uri.c_str(), &mDb, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK && load();
    close();
    if (!read) mCache.DeleteAll();
    return read;
}

// The statements go first, because sqlite3_close refuses a connection that still has some. Nulling
// all three pointers makes a repeated call harmless and lets Save see that there is no connection.
void SqlitePrefs::close() {
    sqlite3_finalize(mUpsert);
    sqlite3_finalize(mRemove);
    mUpsert = nullptr;
    mRemove = nullptr;
    if (mDb != nullptr) sqlite3_close(mDb);
    mDb = nullptr;
}

void SqlitePrefs::moveAside() {
    std::error_code ec;
    if (!std::filesystem::exists(mFile, ec)) return;
    // Takes the first free number: with "-1" and "-2" present the store becomes ".corrupt-3". If
    // all 999 names are taken nothing is moved, and the constructor's second opening meets the
    // same file.
    for (int n = 1; n < 1000; ++n) {
        auto target = withSuffix(mFile, ".corrupt-" + std::to_string(n));
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(mFile, target, ec);
        if (ec && std::filesystem::exists(mFile)) {
            Log::Error("[Prefs] Cannot move {} aside: {}", mFile.string(), ec.message());
            // A file that cannot be renamed is deleted instead, since the fresh store needs its
            // name.
            std::filesystem::remove(mFile, ec);
        } else {
            Log::Error("[Prefs] Moved the unreadable store to {}", target.string());
        }
        // The journal files belong to the broken store, not to the fresh one.
        for (const char* journal : {"-wal", "-shm"}) {
            // The suffix goes after the new name, so the journals still match the moved store.
            // Errors are ignored, as often there is no journal to move.
            std::filesystem::rename(withSuffix(mFile, journal), withSuffix(target, journal), ec);
        }
        return;
    }
}

void SqlitePrefs::SetInt(std::string_view key, int value) {
    mCache.SetInt(key, value);
    // Only the key is noted, so ten changes of one key between two saves cost a single row write,
    // with the last value.
    mPending.emplace(key);
}

void SqlitePrefs::SetFloat(std::string_view key, float value) {
    mCache.SetFloat(key, value);
    mPending.emplace(key);
}

void SqlitePrefs::SetString(std::string_view key, std::string_view value) {
    mCache.SetString(key, value);
    mPending.emplace(key);
}

void SqlitePrefs::DeleteKey(std::string_view key) {
    mCache.DeleteKey(key);
    // Marked even when the cache lacks the key: the DELETE then matches no row, which still counts
    // as success.
    mPending.emplace(key);
}

void SqlitePrefs::DeleteAll() {
    // The keys must be collected before the cache is cleared, or Save would not know which rows to
    // delete. Keys already pending stay in the set.
    for (const auto& [key, value] : mCache.Entries()) mPending.insert(key);
    mCache.DeleteAll();
}

bool SqlitePrefs::Save() {
    // With nothing to write this succeeds without touching the disk, even when there is no
    // connection.
    if (mPending.empty()) return true;
    if (mDb == nullptr && !reopen()) return false;
    // IMMEDIATE takes the write lock at the start, so another process's lock is met here rather
    // than halfway through the rows.
    if (!exec(mDb, "BEGIN IMMEDIATE") || !writePending() || !exec(mDb, "COMMIT")) {
        // One line when saving stops working, not one per save point while it stays so.
        if (!mFailing) Log::Error("[Prefs] Save failed: {}", sqlite3_errmsg(mDb));
        mFailing = true;
        // Runs after the message was logged, because another call on the connection would replace
        // it. mPending is left as it was, for the next attempt.
        exec(mDb, "ROLLBACK");
        // A connection that met a full disk or a file turned read-only is opened afresh by
        // the next save.
        close();
        return false;
    }
    // Cleared only once COMMIT succeeded; any earlier and a failed save would forget its changes.
    mPending.clear();
    if (mFailing) Log::Info("[Prefs] Saving to {} works again", mFile.string());
    mFailing = false;
    return true;
}

bool SqlitePrefs::reopen() {
    if (!mMayWrite) {
        if (!mFailing) Log::Error("[Prefs] Save failed: {} could not be read, so it is not written", mFile.string());
        mFailing = true;
        return false;
    }
    // Opens without calling load, because the cache is newer than the file and reading the old
    // rows would overwrite unsaved changes.
    if (const int code = open(); code == SQLITE_OK) {
        return true;
    } else if (!mFailing) {
        Log::Error("[Prefs] Save failed: cannot open {}: {}", mFile.string(), sqlite3_errstr(code));
    }
    close();
    mFailing = true;
    return false;
}

bool SqlitePrefs::writePending() {
    for (const std::string& key : mPending) {
        const PrefValue* found = mCache.Find(key);
        // A pending key that is absent from the cache was deleted. After SetInt("a", 1) and
        // DeleteKey("a") only the removal of "a" runs.
        sqlite3_stmt* s = found == nullptr ? mRemove : mUpsert;
        // SQLITE_STATIC makes SQLite use these bytes without copying them, so neither mPending nor
        // mCache may change before the step is done.
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (found != nullptr) {
            if (const int* i = std::get_if<int>(found)) {
                sqlite3_bind_int(s, 2, static_cast<int>(StoredType::Int));
                sqlite3_bind_int(s, 3, *i);
            } else if (const float* f = std::get_if<float>(found)) {
                sqlite3_bind_int(s, 2, static_cast<int>(StoredType::Float));
                sqlite3_bind_double(s, 3, *f);
            } else {
                const auto& text = std::get<std::string>(*found);
                sqlite3_bind_int(s, 2, static_cast<int>(StoredType::String));
                sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        const int rc = sqlite3_step(s);
        // A statement that was stepped must be reset before it can be bound again for the next
        // key; rc is kept because it decides the result.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc != SQLITE_DONE) return false;
    }
    return true;
}

}  // namespace engine
