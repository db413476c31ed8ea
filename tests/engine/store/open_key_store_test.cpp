// Opening the save: healthy files, damaged files moved aside, and the in-memory fallback.
#include "engine/store/OpenKeyStore.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/store/SqliteStoreBackend.h"
#include "tests/engine/store/OrdinaryUser.h"
#include "tests/engine/store/SqlFile.h"
#include "tests/engine/store/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A real save of several pages, closed cleanly so that everything is in the main file.
void WriteRealSave(const fs::path& file) {
    // Kept apart from the fixture's log, whose lines the tests count.
    Log log;
    {
        // The inner scope closes the store before the checks below. SQLite folds its write-ahead
        // log into the main file and removes it when the last connection closes.
        OpenedStore opened = OpenKeyStore(file, log);
        // At least 30,000 bytes of values, so the file is sure to pass the 16,384 bytes that the
        // damage cases rely on.
        for (int i = 0; i < 300; ++i) opened.store->setString("key" + std::to_string(i), std::string(100, 'x'));
        ASSERT_FALSE(opened.store->commitFrame());
    }
    ASSERT_FALSE(fs::exists(file.string() + "-wal"));
    ASSERT_GT(fs::file_size(file), 4u * 4096u);
}

void Truncate(const fs::path& file, std::size_t size) { fs::resize_file(file, size); }

// Works on the whole file in memory and writes it back. The length stays the same only while the
// junk fits between offset and the end of the file.
void Overwrite(const fs::path& file, std::size_t offset, const std::string& junk) {
    std::string bytes = test::ReadBytes(file);
    bytes.replace(offset, junk.size(), junk);
    test::WriteBytes(file, bytes);
}

// One way of producing a file that must be refused: make gets a path at which nothing exists yet
// and leaves the file there.
struct DamagedCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

const DamagedCase kDamaged[] = {
    {"GarbageBytes",
     [](const fs::path& file) {
         std::string junk(5000, '\0');
         uint32_t x = 12345;
         // Pseudo-random but the same on every run, because the seed is fixed and unsigned
         // overflow wraps. Taking the top byte of each state gives 211 first.
         for (char& c : junk) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
         test::WriteBytes(file, junk);
     }},
    {"TextFile", [](const fs::path& file) { test::WriteBytes(file, "dollars=100\ngoldBar=5\n"); }},
    {"DatabaseTruncatedMidPage",
     [](const fs::path& file) {
         WriteRealSave(file);
         // Cuts into the second 4,096-byte page, leaving 1,904 bytes of it.
         Truncate(file, 6000);
     }},
    {"DatabaseTruncatedToItsHeader",
     [](const fs::path& file) {
         WriteRealSave(file);
         // Leaves exactly the 100 bytes of an SQLite header and nothing of the first page's
         // content.
         Truncate(file, 100);
     }},
    {"DatabaseWithJunkInItsMiddlePages",
     [](const fs::path& file) {
         WriteRealSave(file);
         // Three pages of junk from offset 4,096 end at byte 16,383, inside the size WriteRealSave
         // guarantees, so the file does not grow.
         Overwrite(file, 4096, std::string(std::size_t{3} * 4096, '\xA5'));
     }},
    {"DatabaseOfAnotherProgram",
     [](const fs::path& file) { test::ExecSql(file, "CREATE TABLE entries(name TEXT, score REAL)"); }},
    {"DatabaseOfAnotherProgramWithoutOurTable",
     [](const fs::path& file) {
         // A sound database without the entries table. It must not pass for a fresh save, or the
         // store would add its table to somebody else's file.
         test::ExecSql(file, "CREATE TABLE contacts(name TEXT, phone TEXT); INSERT INTO contacts VALUES('Ann', '555')");
     }},
    {"UnmarkedWithOurTableBesideAnotherProgramsTables",
     [](const fs::path& file) {
         WriteRealSave(file);
         // Setting the id to 0 makes the file look unmarked, as a save from before the mark does.
         // Such a save is accepted when it holds only our table; here the extra table shows that
         // the file is shared, so it is refused.
         test::ExecSql(
             file, "PRAGMA application_id = 0; CREATE TABLE contacts(name TEXT); INSERT INTO contacts VALUES('Ann')");
     }},
    {"DatabaseMarkedByAnotherProgram",
     [](const fs::path& file) {
         WriteRealSave(file);
         // The table and rows are still those of a real save, so the foreign mark alone has to be
         // enough to refuse it.
         test::ExecSql(file, "PRAGMA application_id = 42");
     }},
    {"RowOfUnknownType",
     [](const fs::path& file) {
         WriteRealSave(file);
         // No constraint of the table forbids type 7, so the insert succeeds and the row has to be
         // caught while the values are loaded.
         test::ExecSql(file, "INSERT INTO entries VALUES('odd', 7, 1)");
     }},
    {"IntRowOutOfRange",
     [](const fs::path& file) {
         WriteRealSave(file);
         // 2 to the power 40 is a valid SQLite integer but would lose its upper bits if it were
         // narrowed to an int32.
         test::ExecSql(file, "INSERT INTO entries VALUES('big', 0, 1099511627776)");
     }},
    {"StringRowHoldingANumber",
     [](const fs::path& file) {
         WriteRealSave(file);
         // Type 2 marks a string, but the value is stored as the integer 5, so type and value
         // disagree.
         test::ExecSql(file, "INSERT INTO entries VALUES('text', 2, 5)");
     }},
};

// Each test gets its own temporary folder, so the first damaged file is always given number 1.
class DamagedSave : public ::testing::TestWithParam<DamagedCase> {
protected:
    test::TempDir dir;
    fs::path file = dir / "save.db";
    Log log;
};

TEST_P(DamagedSave, IsMovedAsideWithItsBytesKeptTheMoveIsToldAndAFreshSaveWorks) {
    GetParam().make(file);
    // ASSERTs in WriteRealSave or ExecSql return only from those helpers; without this line the
    // test would go on with a file that was not damaged as planned.
    if (HasFatalFailure()) return;
    const std::string original = test::ReadBytes(file);
    const fs::path aside = dir / "save.db.damaged-1";

    OpenedStore opened = OpenKeyStore(file, log);
    ASSERT_TRUE(opened.notice);
    EXPECT_NE(opened.notice->find(aside.string()), std::string::npos) << *opened.notice;
    // The notice has to stay on one line even when it quotes details of what was wrong with the
    // file.
    EXPECT_EQ(opened.notice->find('\n'), std::string::npos) << *opened.notice;
    auto lines = log.since(0);
    // Exactly one line, with the same text as the notice, so the move is told once and not step by
    // step.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text, *opened.notice);
    EXPECT_EQ(test::ReadBytes(aside), original);

    ASSERT_TRUE(opened.store);
    EXPECT_EQ(opened.store->size(), 0u);
    opened.store->setInt("fresh", 1);
    EXPECT_FALSE(opened.store->commitFrame());
    // Releases the file, so that the next open reads the fresh value from disk and also proves
    // that the new save is not taken for damaged.
    opened.store.reset();

    OpenedStore again = OpenKeyStore(file, log);
    EXPECT_FALSE(again.notice) << *again.notice;
    EXPECT_EQ(again.store->getInt("fresh"), 1);
    // The second open must leave the file that was moved aside alone as well.
    EXPECT_EQ(test::ReadBytes(aside), original);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSave, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

class OpeningTheSave : public ::testing::Test {
protected:
    test::TempDir dir;
    Log log;
};

TEST_F(OpeningTheSave, CreatesMissingFoldersAndOpensQuietly) {
    fs::path file = dir / "a" / "b" / "save.db";
    OpenedStore opened = OpenKeyStore(file, log);
    EXPECT_FALSE(opened.notice);
    EXPECT_EQ(log.since(0).size(), 0u);
    opened.store->setInt("k", 5);
    EXPECT_FALSE(opened.store->commitFrame());
    opened.store.reset();
    // Nothing was left open above, so 5 can only come from the file. The temporary store lives
    // until the end of this statement.
    EXPECT_EQ(OpenKeyStore(file, log).store->getInt("k"), 5);
}

TEST_F(OpeningTheSave, AnEmptyFileIsAFreshSaveNotADamagedOne) {
    fs::path file = dir / "save.db";
    // SQLite takes a file of no bytes for a new database, so there is nothing to keep and nothing
    // to move aside.
    test::WriteBytes(file, "");
    OpenedStore opened = OpenKeyStore(file, log);
    EXPECT_FALSE(opened.notice);
    EXPECT_FALSE(fs::exists(dir / "save.db.damaged-1"));
}

TEST_F(OpeningTheSave, MovingAsideTakesTheFirstFreeNumberAndCarriesTheWalAndShmFiles) {
    fs::path file = dir / "save.db";
    test::WriteBytes(dir / "save.db.damaged-1", "older damage");
    // A lone -wal file is enough to make number 2 taken. Number 1 is taken by its main file, so
    // the move goes to 3.
    test::WriteBytes(dir / "save.db.damaged-2-wal", "older wal");
    test::WriteBytes(file, "not a database");
    test::WriteBytes(dir / "save.db-wal", "wal bytes");
    test::WriteBytes(dir / "save.db-shm", "shm bytes");

    OpenedStore opened = OpenKeyStore(file, log);
    ASSERT_TRUE(opened.notice);
    EXPECT_NE(opened.notice->find((dir / "save.db.damaged-3").string()), std::string::npos) << *opened.notice;
    EXPECT_EQ(test::ReadBytes(dir / "save.db.damaged-1"), "older damage");
    EXPECT_EQ(test::ReadBytes(dir / "save.db.damaged-3"), "not a database");
    EXPECT_EQ(test::ReadBytes(dir / "save.db.damaged-3-wal"), "wal bytes");
    // SQLite rebuilds the shared-memory index on open, so only its presence is kept.
    EXPECT_TRUE(fs::exists(dir / "save.db.damaged-3-shm"));
}

TEST_F(OpeningTheSave, AFolderThatCannotBeMadeFallsBackToTheInMemoryTwin) {
    // Blocks the creation of the folder even for root, which file modes would not.
    test::WriteBytes(dir / "occupied", "a file where a folder should be");
    OpenedStore opened = OpenKeyStore(dir / "occupied" / "save.db", log);
    ASSERT_TRUE(opened.notice);
    EXPECT_NE(opened.notice->find("memory only"), std::string::npos) << *opened.notice;
    auto lines = log.since(0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    ASSERT_TRUE(opened.store);
    opened.store->setInt("k", 1);
    // The in-memory store reports no error on commit, so the game can go on calling it as usual.
    EXPECT_FALSE(opened.store->commitFrame());
    EXPECT_EQ(opened.store->getInt("k"), 1);
    EXPECT_EQ(test::ReadBytes(dir / "occupied"), "a file where a folder should be");
}

TEST_F(OpeningTheSave, AFileLockedByAnotherProgramIsLeftInPlace) {
    fs::path file = dir / "save.db";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The table is committed first, then the exclusive lock is taken and held until the COMMIT at
    // the end of the test.
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE mine(x); BEGIN EXCLUSIVE; INSERT INTO mine VALUES(1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    OpenedStore opened = OpenKeyStore(file, log);
    ASSERT_TRUE(opened.notice);
    EXPECT_NE(opened.notice->find("in use"), std::string::npos) << *opened.notice;
    // Moving the file would take it away from the program that is still using it.
    EXPECT_FALSE(fs::exists(dir / "save.db.damaged-1"));
    opened.store->setInt("k", 1);
    EXPECT_FALSE(opened.store->commitFrame());

    // The other program can finish its transaction, so opening the store did not disturb its file.
    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

TEST_F(OpeningTheSave, AForeignDatabaseIsNamedAsNotOursInTheNotice) {
    fs::path file = dir / "save.db";
    test::ExecSql(file, "CREATE TABLE contacts(name TEXT)");
    OpenedStore opened = OpenKeyStore(file, log);
    ASSERT_TRUE(opened.notice);
    EXPECT_NE(opened.notice->find("is not a Zedline save"), std::string::npos) << *opened.notice;
    // The notice also names the foreign table it found, which tells the player what kind of file
    // was in the way.
    EXPECT_NE(opened.notice->find("'contacts'"), std::string::npos) << *opened.notice;
}

// Runs one statement on a connection of its own and returns the first column of the first row as
// text, or an empty string when there is no row. The text belongs to the statement, so it is
// copied into out before the statement is finalized.
std::string Pragma(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    std::string out = sqlite3_step(statement) == SQLITE_ROW
                          ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                          : "";
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return out;
}

TEST_F(OpeningTheSave, ASaveFromBeforeTheMarkOpensWithItsValuesAndIsMarkedAsOurs) {
    fs::path file = dir / "save.db";
    // Written with plain SQL, so that the file has the table and a type 0 row for an int but no
    // application id.
    test::ExecSql(file,
                  "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
                  "INSERT INTO entries VALUES('dollars', 0, 777)");
    // 0 is what SQLite reports for a file that was never given an id; this makes sure the test
    // really starts unmarked.
    ASSERT_EQ(Pragma(file, "PRAGMA application_id"), "0");
    {
        // The scope closes the store before the mark is read through another connection.
        OpenedStore opened = OpenKeyStore(file, log);
        EXPECT_FALSE(opened.notice) << *opened.notice;
        EXPECT_EQ(opened.store->getInt("dollars"), 777);
    }
    // No commitFrame was called, so opening the save is enough to mark it.
    EXPECT_EQ(Pragma(file, "PRAGMA application_id"), std::to_string(kZedlineApplicationId));
    EXPECT_FALSE(OpenKeyStore(file, log).notice);
}

// Progress saved by an earlier session, as files of the ordinary user the game runs as.
class ReadOnlySave : public OpeningTheSave {
protected:
    // A folder of its own inside the temporary one, so that its modes can be changed without
    // locking the tests out of dir.
    fs::path folder = dir / "zedline";
    fs::path file = folder / "save.db";

    void SetUp() override {
        // When the tests run as root, the scope switches to another user, who needs read and
        // search rights here to reach the save at all.
        fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        OpenedStore opened = OpenKeyStore(file, log);
        opened.store->setInt("dollars", 777);
        opened.store->setString("weapon", "smg");
        ASSERT_FALSE(opened.store->commitFrame());
        // The save has to be closed before the tests take rights away, so that nothing remains to
        // be written.
        opened.store.reset();
        // Drops whatever was logged during set-up, because the helper below expects exactly one
        // line.
        log = Log();
    }

    // Opens the save while writing is denied and checks that its values load, that the notice
    // gives the reason in why, and that the session leaves no trace on disk. Call it with the
    // OrdinaryUser scope already in place, since root could write regardless of the modes.
    void ExpectProgressLoadedReadOnly(const std::string& why) {
        const std::string before = test::ReadBytes(file);
        OpenedStore opened = OpenKeyStore(file, log);
        EXPECT_TRUE(opened.readOnly);
        EXPECT_EQ(opened.store->getInt("dollars"), 777);
        EXPECT_EQ(opened.store->getString("weapon"), "smg");
        ASSERT_TRUE(opened.notice);
        EXPECT_NE(opened.notice->find("read-only (" + why + ")"), std::string::npos) << *opened.notice;
        EXPECT_NE(opened.notice->find("nothing from this session can be saved"), std::string::npos) << *opened.notice;
        ASSERT_EQ(log.since(0).size(), 1u);
        EXPECT_EQ(log.since(0)[0].level, LogLevel::Warning);

        // The change is accepted in memory and the commit reports no error, yet the bytes compared
        // below have to stay the same.
        opened.store->setInt("dollars", 1);
        EXPECT_FALSE(opened.store->commitFrame());
        EXPECT_EQ(opened.store->getInt("dollars"), 1);
        opened.store.reset();
        EXPECT_EQ(test::ReadBytes(file), before);
        // A save that cannot be written is not damaged, so it must not be moved aside.
        EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
    }

    // Expects 777 and not the 1 written in the read-only session, which shows that the earlier
    // change stayed in memory. The rights have to be restored before the call.
    void ExpectWritableAgainWithItsProgress() {
        OpenedStore opened = OpenKeyStore(file, log);
        EXPECT_FALSE(opened.readOnly);
        EXPECT_FALSE(opened.notice) << *opened.notice;
        EXPECT_EQ(opened.store->getInt("dollars"), 777);
    }
};

TEST_F(ReadOnlySave, AFileThatCannotBeWrittenIsPlayedWithItsProgressAndKeptAsItWas) {
    // Mode 444: everybody may read the file and nobody may write it, while its folder stays
    // writable.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        // Under root this hands over both the folder and the file, so that their owner bits apply
        // to the new user. The block ends the switch before the modes are changed back.
        test::OrdinaryUser user(folder, file);
        // If root's rights could not be given up, the modes would not bind and the test would say
        // nothing, so it is skipped.
        if (!user.bindsModes()) GTEST_SKIP() << "cannot drop root's rights here";
        ExpectProgressLoadedReadOnly("the file cannot be written");
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // Switches again, so that the save is shown to be writable for an ordinary user and not just
    // for root.
    test::OrdinaryUser user(folder, file);
    ExpectWritableAgainWithItsProgress();
}

TEST_F(ReadOnlySave, AFolderThatCannotBeWrittenIsPlayedWithItsProgressAndKeptAsItWas) {
    // The folder can be listed and entered but not changed. The file itself is still writable, so
    // the refusal has to come from the folder, where SQLite needs to create its side files.
    fs::permissions(folder,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    {
        test::OrdinaryUser user(folder, file);
        if (!user.bindsModes()) GTEST_SKIP() << "cannot drop root's rights here";
        ExpectProgressLoadedReadOnly("its folder cannot be written");
        // The one entry is the save itself: no -wal, -shm or moved copy was left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
    fs::permissions(folder, fs::perms::owner_all);
    test::OrdinaryUser user(folder, file);
    ExpectWritableAgainWithItsProgress();
}

TEST_F(ReadOnlySave, AFolderThatCannotBeWrittenAndHoldsNoSaveFallsBackToMemory) {
    // Has to come before the change of modes, since removing a file needs write access to its
    // folder.
    fs::remove(file);
    fs::permissions(folder,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    // Only the folder is handed over, as the save no longer exists.
    test::OrdinaryUser user(folder);
    if (!user.bindsModes()) GTEST_SKIP() << "cannot drop root's rights here";
    OpenedStore opened = OpenKeyStore(file, log);
    ASSERT_TRUE(opened.notice);
    EXPECT_NE(opened.notice->find("its folder cannot be written"), std::string::npos) << *opened.notice;
    // With no progress to load there is nothing to play read-only, so the result is the in-memory
    // store; the notice still gives the folder as the reason.
    EXPECT_NE(opened.notice->find("memory only"), std::string::npos) << *opened.notice;
}

}  // namespace
}  // namespace engine
