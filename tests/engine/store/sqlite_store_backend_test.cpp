// The SQLite backend: what reaches the file, and when.
#include "engine/store/SqliteStoreBackend.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/store/KeyStore.h"
#include "tests/engine/store/SqlFile.h"
#include "tests/engine/store/TempDir.h"

namespace engine {
namespace {

class SqliteStore : public ::testing::Test {
protected:
    std::unique_ptr<KeyStore> open() {
        // A failed open marks the test failed but still returns a KeyStore, one without a backend,
        // so callers can dereference the result without a null check.
        auto opened = SqliteStoreBackend::open(file);
        EXPECT_TRUE(opened.backend) << opened.error;
        if (!opened.backend) return std::make_unique<KeyStore>();
        return std::make_unique<KeyStore>(std::move(opened.backend));
    }

    // ASSERT_FALSE returns from the enclosing function, which must therefore be void. It leaves
    // only Commit: the calling test carries on after a failure.
    static void Commit(KeyStore& store) {
        auto error = store.commitFrame();
        ASSERT_FALSE(error) << *error;
    }

    test::TempDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::filesystem::path file = dir / "save.db";
};

TEST_F(SqliteStore, ValuesSurviveReopeningOnlyOnceCommitted) {
    auto store = open();
    store->setInt("committed", 1);
    store->setString("committed text", "yes");
    Commit(*store);
    // This overwrites a committed key and the next line adds a new one, so both kinds of pending
    // write are shown to be dropped when the store goes away without a commit.
    store->setInt("committed", 2);
    store->setInt("uncommitted", 3);
    store.reset();

    auto reopened = open();
    EXPECT_EQ(reopened->getInt("committed"), 1);
    EXPECT_EQ(reopened->getString("committed text"), "yes");
    EXPECT_FALSE(reopened->hasKey("uncommitted"));
}

TEST_F(SqliteStore, OpeningCreatesTheLogSoTheFirstFrameDoesNotPayForIt) {
    auto opened = SqliteStoreBackend::open(file);
    ASSERT_TRUE(opened.backend) << opened.error;
    // SQLite names its write-ahead log and shared-memory index after the database file, so the
    // suffix is appended with += rather than joined as a path component. Nothing has been
    // committed yet: opening alone must have made both.
    for (const char* companion : {"-wal", "-shm"}) {
        std::filesystem::path path = file;
        path += companion;
        EXPECT_TRUE(std::filesystem::exists(path)) << companion;
    }
}

TEST_F(SqliteStore, DeletionsAndDeleteAllArePersisted) {
    auto store = open();
    store->setInt("a", 1);
    store->setInt("b", 2);
    store->setInt("c", 3);
    Commit(*store);
    store->deleteKey("b");
    Commit(*store);
    // A second connection reads the file while the first store is still open, and the whole maps
    // are compared, so a leftover "b" would show.
    EXPECT_EQ(open()->values(), store->values());

    // The clear and the new key share one frame. The clear has to reach the file first, or it
    // would take "fresh" with it.
    store->deleteAll();
    store->setInt("fresh", 4);
    Commit(*store);
    auto reopened = open();
    EXPECT_EQ(reopened->size(), 1u);
    EXPECT_EQ(reopened->getInt("fresh"), 4);
}

TEST_F(SqliteStore, AFrameThatFailsPartWayLeavesNoneOfItInTheFileAndLandsOnRetry) {
    auto store = open();
    store->setInt("a", 1);
    Commit(*store);
    // Another writer's trigger rejects one key, so the frame fails after its first write.
    test::ExecSql(file,
                  "CREATE TRIGGER reject BEFORE INSERT ON entries WHEN NEW.key = 'poison' "
                  "BEGIN SELECT RAISE(ABORT, 'rejected'); END;");
    // "a" already exists in the file with 1. The failing frame writes 2 over it before "poison" is
    // rejected, so finding 1 on disk afterwards proves that the earlier write was rolled back.
    store->setInt("a", 2);
    store->setInt("poison", 3);
    store->setInt("z", 4);
    auto error = store->commitFrame();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("rejected"), std::string::npos) << *error;
    // A failed commit keeps all three writes pending, which is what lets the later Commit succeed
    // without setting them again.
    EXPECT_EQ(store->pendingWrites(), 3u);
    {
        auto onDisk = open();
        EXPECT_EQ(onDisk->getInt("a"), 1);
        EXPECT_FALSE(onDisk->hasKey("poison"));
        EXPECT_FALSE(onDisk->hasKey("z"));
    }

    test::ExecSql(file, "DROP TRIGGER reject");
    Commit(*store);
    EXPECT_EQ(open()->values(), store->values());
    EXPECT_EQ(store->getInt("poison"), 3);
}

TEST_F(SqliteStore, OddKeysAndTextsAreStoredAsDataAndReadBackExactly) {
    // The strings cover the empty key, SQL quoting, parameter markers, multi-byte text and a large
    // value. The one with a NUL needs its explicit length, 3 + 1 + 6 = 10, since a plain literal
    // would end at the NUL.
    const std::string odd[] = {
        "",
        "'",
        "\"quoted\"",
        "x'); DROP TABLE entries; --",
        "semi;colon",
        "ключ зомби 🧟",
        std::string("nul\0inside", 10),
        "line\nbreak\ttab",
        "%s %d ?1 :name @p $v",
        std::string(100000, 'k'),
    };
    auto store = open();
    for (std::size_t i = 0; i < std::size(odd); ++i) {
        // Each string serves once as a key and once as a text: key i holds string i + 1, and the
        // last key wraps round to hold the empty string.
        store->setString(odd[i], odd[(i + 1) % std::size(odd)]);
        // The prefix keeps these keys apart from the text keys, so ten strings give twenty
        // entries.
        store->setInt("int " + odd[i], static_cast<int32_t>(i));
    }
    Commit(*store);
    auto reopened = open();
    ASSERT_EQ(reopened->size(), 2 * std::size(odd));
    for (std::size_t i = 0; i < std::size(odd); ++i) {
        EXPECT_EQ(reopened->getString(odd[i]), odd[(i + 1) % std::size(odd)]) << "key #" << i;
        // The default of -1 matches no stored index, so a missing key can't pass for the 0 stored
        // at i = 0.
        EXPECT_EQ(reopened->getInt("int " + odd[i], -1), static_cast<int32_t>(i)) << "key #" << i;
    }
}

TEST_F(SqliteStore, FloatsAndIntsComeBackBitForBit) {
    const float floats[] = {0.1f,
                            1.0f,
                            -0.0f,
                            16777216.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::nextafter(1.0f, 2.0f)};
    const int32_t ints[] = {0, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    auto store = open();
    for (std::size_t i = 0; i < std::size(floats); ++i) store->setFloat("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(ints); ++i) store->setInt("i" + std::to_string(i), ints[i]);
    // NaN is kept out of the array because only its type and its being NaN are checked, not its
    // bits. SQLite turns a NaN bound as a double into NULL, so the type check matters here.
    store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Commit(*store);

    auto reopened = open();
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        float back = reopened->getFloat("f" + std::to_string(i), 12345.0f);
        // Comparing bits tells -0.0f from 0.0f, which == treats as equal.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(floats[i])) << floats[i];
    }
    for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(reopened->getInt("i" + std::to_string(i), 7), ints[i]);
    EXPECT_EQ(reopened->typeOf("nan"), StoreType::Float);
    EXPECT_TRUE(std::isnan(reopened->getFloat("nan")));
}

// Frames in the save's log, as another connection sees it.
int LogFrames(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    int frames = -1;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA wal_checkpoint(PASSIVE)", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        frames = sqlite3_column_int(statement, 1);
    // The statement goes first, since sqlite3_close refuses a connection with unfinalized
    // statements. Both calls accept null, so the failure paths need no branches.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return frames;
}

TEST_F(SqliteStore, TheLogIsCopiedIntoTheFileOnceItOutgrowsItsLimitWithoutClosing) {
    auto opened = SqliteStoreBackend::open(file);
    ASSERT_TRUE(opened.backend) << opened.error;
    // Taken before the move: the store then owns the backend, and this pointer stays valid as long
    // as the store does.
    SqliteStoreBackend* backend = opened.backend.get();
    KeyStore store(std::move(opened.backend));
    // The baseline for the growth check below, which asks for 200 pages of 4096 bytes, 819200 in
    // all, or about a third of the finished table.
    const auto emptySize = std::filesystem::file_size(file);
    // Well past 1000 log pages: every frame rewrites a few pages of a growing table.
    for (int frame = 0; frame < 600; ++frame) {
        // Keys run without repeats from k0 to k11999 (599 * 20 + 19), so the table grows with
        // every frame.
        for (int i = 0; i < 20; ++i) store.setString("k" + std::to_string(frame * 20 + i), std::string(200, 'x'));
        Commit(store);
    }
    // The size is read only after the copying has finished; otherwise the result would depend on
    // timing.
    backend->waitForCheckpoints();
    // 12000 rows of 200 bytes make about 600 pages; those in the main file got there by checkpoint.
    EXPECT_GT(std::filesystem::file_size(file), emptySize + std::uintmax_t{200} * 4096);
    // Once copied back the log starts over, so it never holds much more than its 1000-page limit
    // (the frames above fill over 4000 pages).
    store.setInt("next", 1);
    // A fully copied log restarts at the next write, so this commit has to come before the frames
    // are counted.
    Commit(store);
    int frames = LogFrames(file);
    EXPECT_GE(frames, 1);
    EXPECT_LT(frames, 1100);
}

TEST_F(SqliteStore, EachLoadReadsWhatIsCommitted) {
    auto opened = SqliteStoreBackend::open(file);
    ASSERT_TRUE(opened.backend) << opened.error;
    SqliteStoreBackend& backend = *opened.backend;
    EXPECT_TRUE(backend.loadAll().empty());
    EXPECT_FALSE(backend.commit(false, {{"a", StoreValue(int32_t{1})}, {"b", StoreValue(std::string("x"))}}));
    // A key paired with nullopt is deleted, so the second load must show "a" alone.
    EXPECT_FALSE(backend.commit(false, {{"b", std::nullopt}}));
    auto values = backend.loadAll();
    EXPECT_EQ(values, (std::map<std::string, StoreValue, std::less<>>{{"a", int32_t{1}}}));
}

}  // namespace
}  // namespace engine
