// Opening the save: healthy files, damaged files moved aside, and the in-memory fallback.
#include "engine/store/OpenKeyStore.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/store/SqlFile.h"
#include "tests/engine/store/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A real save of several pages, closed cleanly so that everything is in the main file.
void WriteRealSave(const fs::path& file) {
    // A log of its own, so that creating the save adds no lines to the log whose length the tests
    // check.
    Log log;
    {
        OpenedStore opened = OpenKeyStore(file, log);
        // 300 values of 100 characters make at least 30,000 bytes, well past the 16,384 checked
        // below, so the offsets used by the damage cases lie inside the file.
        for (int i = 0; i < 300; ++i) opened.store->setString("key" + std::to_string(i), std::string(100, 'x'));
        ASSERT_FALSE(opened.store->commitFrame());
    }
    // A leftover -wal file would mean that part of the data is still outside the main file, and
    // damage done to the main file alone would then prove little.
    ASSERT_FALSE(fs::exists(file.string() + "-wal"));
    ASSERT_GT(fs::file_size(file), 4u * 4096u);
}

void Truncate(const fs::path& file, std::size_t size) { fs::resize_file(file, size); }

// Replaces as many bytes as junk holds, so the file keeps its size as long as offset plus the
// junk's length stays within it. An offset past the end makes replace throw.
void Overwrite(const fs::path& file, std::size_t offset, const std::string& junk) {
    std::string bytes = test::ReadBytes(file);
    bytes.replace(offset, junk.size(), junk);
    test::WriteBytes(file, bytes);
}

// The name becomes the suffix of the test's name, so it must be unique and made of characters
// gtest accepts there.
struct DamagedCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

const DamagedCase kDamaged[] = {
    {"GarbageBytes",
     [](const fs::path& file) {
         std::string junk(5000, '\0');
         uint32_t x = 12345;
         // A fixed seed gives the same bytes on every run. Unsigned arithmetic wraps at 32 bits
         // and the top byte is kept: the first step turns 12345 into 3554416254, whose top byte is
         // 211.
         for (char& c : junk) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
         test::WriteBytes(file, junk);
     }},
    {"TextFile", [](const fs::path& file) { test::WriteBytes(file, "dollars=100\ngoldBar=5\n"); }},
    {"DatabaseTruncatedMidPage",
     [](const fs::path& file) {
         WriteRealSave(file);
         // Counted in pages of 4,096 bytes, this keeps the first page and 1,904 bytes of the
         // second.
         Truncate(file, 6000);
     }},
    {"DatabaseTruncatedToItsHeader",
     [](const fs::path& file) {
         WriteRealSave(file);
         // An SQLite file starts with a 100-byte header, so the file still looks like a database
         // but has no table content left.
         Truncate(file, 100);
     }},
    {"DatabaseWithJunkInItsMiddlePages",
     [](const fs::path& file) {
         WriteRealSave(file);
         // Covers bytes 4,096 to 16,383. The first page with its header stays whole, so the damage
         // shows only when later pages are read.
         Overwrite(file, 4096, std::string(3 * 4096, '\xA5'));
     }},
    {"DatabaseOfAnotherProgram",
     [](const fs::path& file) { test::ExecSql(file, "CREATE TABLE entries(name TEXT, score REAL)"); }},
    {"RowOfUnknownType",
     [](const fs::path& file) {
         WriteRealSave(file);
         // SQLite accepts this row, so the file is sound as a database and only the store's own
         // check of the type can turn it down.
         test::ExecSql(file, "INSERT INTO entries VALUES('odd', 7, 1)");
     }},
    {"IntRowOutOfRange",
     [](const fs::path& file) {
         WriteRealSave(file);
         // The number is 2 to the power 40. It fits SQLite's 64-bit integers but not an int32,
         // whose largest value is 2147483647.
         test::ExecSql(file, "INSERT INTO entries VALUES('big', 0, 1099511627776)");
     }},
    {"StringRowHoldingANumber",
     [](const fs::path& file) {
         WriteRealSave(file);
         test::ExecSql(file, "INSERT INTO entries VALUES('text', 2, 5)");
     }},
};

// The path is built from dir, so dir must be declared before file.
class DamagedSave : public ::testing::TestWithParam<DamagedCase> {
protected:
    test::TempDir dir;
    fs::path file = dir / "save.db";
    Log log;
};

TEST_P(DamagedSave, IsMovedAsideWithItsBytesKeptTheMoveIsToldAndAFreshSaveWorks) {
    GetParam().make(file);
    // A failed ASSERT inside the maker leaves only the maker, so the test has to check for it
    // before going on.
    if (HasFatalFailure()) return;
    // Read before the open, which moves the file away.
    const std::string original = test::ReadBytes(file);
    const fs::path aside = dir / "save.db.damaged-1";

    OpenedStore opened = OpenKeyStore(file, log);
    ASSERT_TRUE(opened.notice);
    EXPECT_NE(opened.notice->find(aside.string()), std::string::npos) << *opened.notice;
    auto lines = log.since(0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text, *opened.notice);
    EXPECT_EQ(test::ReadBytes(aside), original);

    ASSERT_TRUE(opened.store);
    EXPECT_EQ(opened.store->size(), 0u);
    opened.store->setInt("fresh", 1);
    EXPECT_FALSE(opened.store->commitFrame());
    // Closed first, so that the value read below has to come from the file.
    opened.store.reset();

    OpenedStore again = OpenKeyStore(file, log);
    // The streamed dereference runs only when the expectation fails, which is just when a notice
    // exists.
    EXPECT_FALSE(again.notice) << *again.notice;
    EXPECT_EQ(again.store->getInt("fresh"), 1);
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
    // The temporary lives until the end of the full expression, so the store is still open while
    // getInt reads it.
    EXPECT_EQ(OpenKeyStore(file, log).store->getInt("k"), 5);
}

TEST_F(OpeningTheSave, AnEmptyFileIsAFreshSaveNotADamagedOne) {
    fs::path file = dir / "save.db";
    test::WriteBytes(file, "");
    OpenedStore opened = OpenKeyStore(file, log);
    EXPECT_FALSE(opened.notice);
    EXPECT_FALSE(fs::exists(dir / "save.db.damaged-1"));
}

TEST_F(OpeningTheSave, MovingAsideTakesTheFirstFreeNumberAndCarriesTheWalAndShmFiles) {
    fs::path file = dir / "save.db";
    test::WriteBytes(dir / "save.db.damaged-1", "older damage");
    // Number 2 has only a -wal file and no main file, yet it counts as taken; otherwise the move
    // would overwrite older data. The first free number is therefore 3.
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
    // A plain file stands where the folder would go, so creating the folder fails whatever rights
    // the user has.
    test::WriteBytes(dir / "occupied", "a file where a folder should be");
    OpenedStore opened = OpenKeyStore(dir / "occupied" / "save.db", log);
    ASSERT_TRUE(opened.notice);
    EXPECT_NE(opened.notice->find("memory only"), std::string::npos) << *opened.notice;
    auto lines = log.since(0);
    ASSERT_EQ(lines.size(), 1u);
    // Losing the file altogether is logged as an Error, while moving a damaged save aside is only
    // a Warning.
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    ASSERT_TRUE(opened.store);
    opened.store->setInt("k", 1);
    EXPECT_FALSE(opened.store->commitFrame());
    EXPECT_EQ(opened.store->getInt("k"), 1);
    EXPECT_EQ(test::ReadBytes(dir / "occupied"), "a file where a folder should be");
}

TEST_F(OpeningTheSave, AFileLockedByAnotherProgramIsLeftInPlace) {
    fs::path file = dir / "save.db";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The CREATE commits on its own; the exclusive transaction then stays open, so the lock is
    // held during the whole call to OpenKeyStore.
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE mine(x); BEGIN EXCLUSIVE; INSERT INTO mine VALUES(1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    OpenedStore opened = OpenKeyStore(file, log);
    ASSERT_TRUE(opened.notice);
    EXPECT_NE(opened.notice->find("in use"), std::string::npos) << *opened.notice;
    // A lock is not damage, so the file must stay where the other program expects it.
    EXPECT_FALSE(fs::exists(dir / "save.db.damaged-1"));
    opened.store->setInt("k", 1);
    // The commit succeeds while the other connection still holds its lock, so the fallback store
    // does not write to that file.
    EXPECT_FALSE(opened.store->commitFrame());

    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

}  // namespace
}  // namespace engine
