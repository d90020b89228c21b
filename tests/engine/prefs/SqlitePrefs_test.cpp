/*
 * Drives a key-value store kept in a SQLite file through one basic path: open it in a temporary
 * folder, set values, save, destroy the object, open again and compare. Getters on a live store
 * also see changes that were not saved, so only a reopen shows what reached the disk. Other tests
 * put a fault into that path: junk bytes, a lock held by a second connection, a file-size limit or
 * a failing VFS. They tell two outcomes apart: a broken file is moved aside and replaced, while a
 * file that is only locked or unwritable stays in place and is still read.
 */
#include "engine/prefs/SqlitePrefs.h"

#include "tests/engine/support/FaultVfs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

namespace engine {
namespace {

// GoogleTest builds a new fixture object for each test, so each test starts with a folder of its
// own. Within one test, repeated calls to Open reach the same file.
class SqlitePrefsTest : public ::testing::Test {
protected:
    std::unique_ptr<SqlitePrefs> Open() { return SqlitePrefs::OpenIn(mDir.Path()); }
    test::TempDir mDir;
};

TEST_F(SqlitePrefsTest, ValuesSurviveReopenWithTheirTypes) {
    {
        auto prefs = Open();
        prefs->SetInt("vellmoor_coins", 250);
        // 0.35 has no exact binary form, so the exact comparison after the reopen demands that the
        // stored value converts back to the very same float.
        prefs->SetFloat("vellmoor_volume", 0.35f);
        // Digits alone must still come back as a string, because GetString answers its default for
        // a key stored as a number.
        prefs->SetString("vellmoor_date", "638400000000000000");
        // The quotes, the semicolon and the comment mark would break a statement that pasted the
        // value into its SQL text.
        prefs->SetString("quote", "it's \"; DROP TABLE prefs; --");
        prefs->SetInt("gone", 1);
        ASSERT_TRUE(prefs->Save());
        // The first save has already put this key on disk, so the second has to remove a row, not
        // merely leave out a new one.
        prefs->DeleteKey("gone");
        ASSERT_TRUE(prefs->Save());
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("vellmoor_coins"), 250);
    EXPECT_EQ(prefs->GetFloat("vellmoor_volume"), 0.35f);
    EXPECT_EQ(prefs->GetString("vellmoor_date"), "638400000000000000");
    EXPECT_EQ(prefs->GetString("quote"), "it's \"; DROP TABLE prefs; --");
    EXPECT_FALSE(prefs->HasKey("gone"));
    EXPECT_EQ(prefs->Entries().size(), 4u);
}

TEST_F(SqlitePrefsTest, WrongTypeOrMissingKeyAnswersTheDefault) {
    auto prefs = Open();
    prefs->SetString("s", "12");
    prefs->SetInt("i", 12);
    // Getters do not convert: the text "12" is not parsed as a number, and the integer 12 below is
    // not widened to 12.0.
    EXPECT_EQ(prefs->GetInt("s", -1), -1);
    EXPECT_EQ(prefs->GetFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(prefs->GetString("i", "none"), "none");
    EXPECT_EQ(prefs->GetInt("missing", 7), 7);
    prefs->SetFloat("i", 1.5f);  // a key changes its type with a write of another type
    EXPECT_EQ(prefs->GetFloat("i"), 1.5f);
    EXPECT_EQ(prefs->GetInt("i", -1), -1);
}

TEST_F(SqlitePrefsTest, WritesWithoutSaveAreLostOnReopen) {
    {
        auto prefs = Open();
        prefs->SetInt("saved", 1);
        prefs->SetInt("overwritten", 1);
        ASSERT_TRUE(prefs->Save());
        prefs->SetInt("unsaved", 2);
        prefs->SetInt("overwritten", 2);
        // Together with the new key and the overwritten one, this covers the three kinds of
        // unsaved change. Destroying the store must not write any of them.
        prefs->DeleteKey("saved");
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("saved"), 1);
    EXPECT_EQ(prefs->GetInt("overwritten"), 1);
    EXPECT_FALSE(prefs->HasKey("unsaved"));
}

TEST_F(SqlitePrefsTest, DeleteAllReachesTheDisk) {
    {
        auto prefs = Open();
        prefs->SetInt("a", 1);
        prefs->SetString("b", "x");
        ASSERT_TRUE(prefs->Save());
        prefs->DeleteAll();
        ASSERT_TRUE(prefs->Save());
    }
    EXPECT_TRUE(Open()->Entries().empty());
}

TEST_F(SqlitePrefsTest, CorruptedFileIsMovedAsideAndAFreshStoreUsed) {
    // A SQLite file begins with a fixed header string, so a run of one letter is rejected as not
    // being a database.
    const std::string garbage(4096, 'x');
    mDir.Write(SqlitePrefs::FILE_NAME, garbage);
    test::LogCapture log;
    auto prefs = Open();
    EXPECT_TRUE(log.Contains("[Prefs]"));
    EXPECT_TRUE(std::filesystem::exists(mDir / "prefs.sqlite3.corrupt-1"));
    EXPECT_TRUE(prefs->Entries().empty());
    prefs->SetInt("level", 3);
    ASSERT_TRUE(prefs->Save());
    prefs.reset();
    EXPECT_EQ(Open()->GetInt("level"), 3);

    // A second broken file does not overwrite the first one kept aside.
    mDir.Write(SqlitePrefs::FILE_NAME, garbage);
    // The returned store is dropped at once; the call is made only for its effect on the file. The
    // suffix 1 is taken by now, so this file gets 2.
    Open();
    EXPECT_TRUE(std::filesystem::exists(mDir / "prefs.sqlite3.corrupt-2"));

    // Something that cannot be opened as a file at all is moved aside the same way.
    std::filesystem::remove(mDir / SqlitePrefs::FILE_NAME);
    std::filesystem::create_directory(mDir / SqlitePrefs::FILE_NAME);
    auto fresh = Open();
    EXPECT_TRUE(std::filesystem::is_directory(mDir / "prefs.sqlite3.corrupt-3"));
    fresh->SetInt("level", 4);
    EXPECT_TRUE(fresh->Save());
}

// The file header stays valid here and only a later page is broken, so opening must look further
// than the header to notice.
TEST_F(SqlitePrefsTest, DamagedPagesAreDetectedAtOpen) {
    {
        auto prefs = Open();
        // 200 values of 100 bytes make 20,000 bytes, which do not fit in one 4096-byte page, so
        // the page damaged below is in use.
        for (int i = 0; i < 200; ++i) prefs->SetString("key" + std::to_string(i), std::string(100, 'v'));
        ASSERT_TRUE(prefs->Save());
    }
    {
        // Fold the journal into the file, then scribble over the header of its second page.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((mDir / SqlitePrefs::FILE_NAME).c_str(), &db), SQLITE_OK);
        // In WAL mode the newest copy of a page may sit in a separate file and would be read
        // instead of the damaged one. The checkpoint moves such pages into the main file, and
        // leaving WAL mode removes the extra file.
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    std::FILE* f = std::fopen((mDir / SqlitePrefs::FILE_NAME).c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 4096, SEEK_SET);
    const std::string junk(64, '\x5a');
    std::fwrite(junk.data(), 1, junk.size(), f);
    std::fclose(f);

    auto prefs = Open();
    EXPECT_TRUE(std::filesystem::exists(mDir / "prefs.sqlite3.corrupt-1"));
    EXPECT_TRUE(prefs->Entries().empty());
}

TEST_F(SqlitePrefsTest, RefusedSaveKeepsChangesPendingForTheNextSave) {
    auto prefs = Open();
    prefs->SetInt("coins", 10);
    ASSERT_TRUE(prefs->Save());

    // Another writer holds the file's write lock: the disk refuses this save.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((mDir / SqlitePrefs::FILE_NAME).c_str(), &other), SQLITE_OK);
    // A plain BEGIN takes no lock until its first statement needs one. EXCLUSIVE takes the write
    // lock at once, so the save below meets it although this connection writes nothing.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    prefs->SetInt("coins", 20);
    prefs->DeleteKey("hint");
    {
        test::LogCapture log;
        EXPECT_FALSE(prefs->Save());
        EXPECT_TRUE(log.Contains("[Prefs] Save failed"));
    }
    // The refused save must neither take the value back to 10 nor forget that it is pending. The
    // later save relies on that, since it writes 20 without another SetInt.
    EXPECT_EQ(prefs->GetInt("coins"), 20);
    EXPECT_TRUE(prefs->HasPendingChanges());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(prefs->Save());
    EXPECT_FALSE(prefs->HasPendingChanges());
    prefs.reset();
    EXPECT_EQ(Open()->GetInt("coins"), 20);
}

TEST_F(SqlitePrefsTest, FullDiskRefusesTheSaveAndTheNextSaveWritesIt) {
    auto prefs = Open();
    prefs->SetInt("coins", 10);
    ASSERT_TRUE(prefs->Save());

    // A file-size limit stands in for a full disk: writes past 64 KB fail with EFBIG.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Once it is ignored,
    // the write returns an error that SQLite can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered. An unprivileged process may raise it again up to the hard
    // limit, which restoring it below depends on.
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    prefs->SetString("journal", std::string(256 * 1024, 'j'));
    prefs->SetInt("coins", 11);
    // The result is checked only after the limit is lifted, because the limit holds for the whole
    // process, including test output that goes to a file.
    const bool saved_ok = prefs->Save();
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(prefs->GetInt("coins"), 11);

    EXPECT_TRUE(prefs->Save());
    prefs.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("coins"), 11);
    EXPECT_EQ(reopened->GetString("journal").size(), 256u * 1024u);
}

TEST_F(SqlitePrefsTest, AFileLockedByAnotherProcessIsNotTakenForCorrupt) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((mDir / SqlitePrefs::FILE_NAME).c_str(), &other), SQLITE_OK);
    // The table is made by hand, so its columns and the type number 0 for integers must match what
    // the store reads. The coins row is committed before BEGIN; the hint row stays in the open
    // transaction. A file made by a plain connection uses a rollback journal, where an exclusive
    // lock shuts out ordinary readers too.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                           "INSERT INTO prefs VALUES ('coins', 0, 99);"
                           "BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('hint', 0, 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        test::LogCapture log;
        auto prefs = Open();
        EXPECT_TRUE(log.Contains("progress is read from it"));
        EXPECT_FALSE(std::filesystem::exists(mDir / "prefs.sqlite3.corrupt-1"));
        EXPECT_EQ(prefs->GetInt("coins"), 99);
        prefs->SetInt("coins", 1);
        EXPECT_FALSE(prefs->Save());
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The store's value of 1 was refused and went away with the store, and the rollback undid only
    // the hint row, so 99 remains.
    EXPECT_EQ(Open()->GetInt("coins"), 99);
}

// A disk that refuses writes (full, or a read-only folder) at start: the good store is read and
// kept, saves fail with one log line between them, and the first save after the disk recovers
// writes everything changed meanwhile.
TEST_F(SqlitePrefsTest, AStoreThatCannotBeWrittenIsReadAndKeptUntilSavesWorkAgain) {
    for (const auto mode : {test::FaultVfs::Mode::Full, test::FaultVfs::Mode::ReadOnly}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Each mode gets its own folder; the fixture's folder would carry the first round's store
        // into the second.
        test::TempDir dir;
        // Locals are destroyed in reverse order, so the stores opened below are closed before this
        // object goes.
        test::FaultVfs vfs;
        {
            auto prefs = SqlitePrefs::OpenIn(dir.Path());
            prefs->SetInt("level", 2);
            prefs->SetInt("coins", 205);
            ASSERT_TRUE(prefs->Save());
        }
        vfs.SetMode(mode);
        test::LogCapture log;
        auto prefs = SqlitePrefs::OpenIn(dir.Path());
        EXPECT_EQ(prefs->GetInt("level"), 2);
        EXPECT_EQ(prefs->GetInt("coins"), 205);
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite3.corrupt-1"));
        prefs->SetInt("coins", 215);
        prefs->SetInt("hint", 3);
        EXPECT_FALSE(prefs->Save());
        // This change comes after a refused save. The save that finally works must write 225, not
        // the 215 of the first attempt.
        prefs->SetInt("coins", 225);
        EXPECT_FALSE(prefs->Save());
        EXPECT_EQ(log.Lines().size(), 1u) << log.Lines().back();

        vfs.SetMode(test::FaultVfs::Mode::Healthy);
        EXPECT_TRUE(prefs->Save());
        prefs.reset();
        auto reopened = SqlitePrefs::OpenIn(dir.Path());
        EXPECT_EQ(reopened->GetInt("level"), 2);
        EXPECT_EQ(reopened->GetInt("coins"), 225);
        EXPECT_EQ(reopened->GetInt("hint"), 3);
    }
}

TEST_F(SqlitePrefsTest, AReadOnlyFolderWithoutAStoreCreatesItOnceWritable) {
    test::FaultVfs vfs;
    vfs.SetMode(test::FaultVfs::Mode::ReadOnly);
    // There is no earlier store to read and none can be created yet, so the file can first appear
    // with the save made after the folder becomes writable.
    auto prefs = Open();
    prefs->SetInt("level", 3);
    EXPECT_FALSE(prefs->Save());
    vfs.SetMode(test::FaultVfs::Mode::Healthy);
    EXPECT_TRUE(prefs->Save());
    prefs.reset();
    EXPECT_EQ(Open()->GetInt("level"), 3);
}

TEST_F(SqlitePrefsTest, UnusableFolderKeepsValuesInMemoryAndSavesFail) {
    mDir.Write("file", "not a folder");
    // A plain file stands where the folder should be, so nothing can be created below it. The call
    // must still return a store, which then works from memory alone.
    auto prefs = SqlitePrefs::OpenIn(mDir / "file");
    prefs->SetInt("coins", 5);
    EXPECT_FALSE(prefs->Save());
    EXPECT_EQ(prefs->GetInt("coins"), 5);
}

}  // namespace
}  // namespace engine
