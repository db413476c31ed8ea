// The key store's typed behaviour, the same for the in-memory twin and for both backends.
#include "engine/store/KeyStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/store/SqliteStoreBackend.h"
#include "tests/engine/store/RecordingBackend.h"
#include "tests/engine/store/TempDir.h"

namespace engine {
namespace {

// The ways a store can be built here; each test below runs once for each of them.
enum class Kind { InMemory, Recording, Sqlite };

class KeyStoreBehaviour : public ::testing::TestWithParam<Kind> {
protected:
    // Builds the store for the current parameter. If the SQLite file cannot be opened, the ASSERT
    // ends the set-up with the error text.
    void SetUp() override {
        switch (GetParam()) {
            case Kind::InMemory: store = std::make_unique<KeyStore>(); break;
            case Kind::Recording:
                store = std::make_unique<KeyStore>(std::make_unique<test::RecordingBackend>(recording));
                break;
            case Kind::Sqlite: {
                auto opened = SqliteStoreBackend::open(dir / "save.db");
                ASSERT_TRUE(opened.backend) << opened.error;
                store = std::make_unique<KeyStore>(std::move(opened.backend));
                break;
            }
        }
    }

    // Commits and reports any error text. A failing ASSERT leaves only this helper, but the test
    // is still marked as failed.
    void commit() {
        auto error = store->commitFrame();
        ASSERT_FALSE(error) << *error;
    }

    // The folder and the recording are declared before the store, so they are destroyed after it
    // and the backend never outlives what it refers to.
    test::TempDir dir;
    test::Recording recording;
    std::unique_ptr<KeyStore> store;
};

TEST_P(KeyStoreBehaviour, AValueIsReadBackAsItsOwnTypeBeforeAndAfterCommit) {
    // Takes in the limits of the number types and an empty string, which has to count as a stored
    // value and not as an absent key. The int32_t and std::string spellings pick the type held by
    // the StoreValue.
    const std::pair<const char*, StoreValue> cases[] = {
        {"int", int32_t{42}},
        {"int min", std::numeric_limits<int32_t>::min()},
        {"int max", std::numeric_limits<int32_t>::max()},
        {"float", 0.1f},
        {"float max", std::numeric_limits<float>::max()},
        {"string", std::string("zombie")},
        {"empty string", std::string()},
    };
    // The first pass writes each value and reads it while it is still pending. The second reads
    // the same keys after the commit, with no write in between.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [key, value] : cases) {
            if (pass == 0) store->set(key, value);
            SCOPED_TRACE(key);
            EXPECT_EQ(store->get(key), value);
            EXPECT_EQ(store->typeOf(key), TypeOf(value));
            EXPECT_TRUE(store->hasKey(key));
        }
        commit();
    }
    EXPECT_EQ(store->getInt("int"), 42);
    EXPECT_EQ(store->getFloat("float"), 0.1f);
    EXPECT_EQ(store->getString("string"), "zombie");
    EXPECT_EQ(store->size(), std::size(cases));
}

TEST_P(KeyStoreBehaviour, ReadingAKeyAsAnotherTypeGivesTheFallback) {
    store->setInt("i", 7);
    store->setFloat("f", 2.5f);
    // A string of digits is still a string: reading it as an int gives the fallback and not 7.
    store->setString("s", "7");
    commit();

    // Without a fallback argument a read of the wrong type gives 0, 0.0 or an empty string.
    EXPECT_EQ(store->getFloat("i"), 0.0f);
    EXPECT_EQ(store->getFloat("i", 9.5f), 9.5f);
    EXPECT_EQ(store->getString("i"), "");
    EXPECT_EQ(store->getString("i", "null"), "null");
    EXPECT_EQ(store->getInt("f"), 0);
    EXPECT_EQ(store->getInt("f", -3), -3);
    EXPECT_EQ(store->getString("f", "null"), "null");
    EXPECT_EQ(store->getInt("s", -3), -3);
    EXPECT_EQ(store->getFloat("s", 1.5f), 1.5f);
    // The wrong-type read leaves the value alone.
    EXPECT_EQ(store->getInt("i"), 7);
    EXPECT_EQ(store->typeOf("s"), StoreType::String);
}

TEST_P(KeyStoreBehaviour, AnAbsentKeyReadsAsTheFallbackAndHasNoType) {
    EXPECT_EQ(store->getInt("missing"), 0);
    EXPECT_EQ(store->getInt("missing", 5), 5);
    EXPECT_EQ(store->getFloat("missing", 2.0f), 2.0f);
    EXPECT_EQ(store->getString("missing", "null"), "null");
    EXPECT_FALSE(store->hasKey("missing"));
    // Typed reads hide absence behind the fallback; typeOf and get show it by returning an empty
    // optional.
    EXPECT_FALSE(store->typeOf("missing"));
    EXPECT_FALSE(store->get("missing"));
}

TEST_P(KeyStoreBehaviour, WritingAKeyAsAnotherTypeReplacesItsType) {
    store->setInt("k", 1);
    commit();
    // Written after a commit, so the change of type has to replace an entry the backend already
    // holds; the size of 1 shows that no second entry appears.
    store->setString("k", "one");
    commit();
    EXPECT_EQ(store->typeOf("k"), StoreType::String);
    EXPECT_EQ(store->getInt("k", -1), -1);
    EXPECT_EQ(store->getString("k"), "one");
    EXPECT_EQ(store->size(), 1u);
}

TEST_P(KeyStoreBehaviour, ADeletedKeyIsGoneAndOthersStay) {
    store->setInt("a", 1);
    store->setInt("b", 2);
    commit();
    store->deleteKey("a");
    // Deleting a key that was never stored is harmless and leaves the count alone.
    store->deleteKey("never there");
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_EQ(store->getInt("a", -1), -1);
    commit();
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_EQ(store->getInt("b"), 2);
    EXPECT_EQ(store->size(), 1u);
}

TEST_P(KeyStoreBehaviour, DeleteAllRemovesEveryKeyButNotTheWritesAfterIt) {
    store->setInt("a", 1);
    store->setString("b", "x");
    commit();
    // Still pending when deleteAll runs, so the clear has to drop it together with the committed
    // "a" and "b".
    store->setFloat("c", 1.0f);
    store->deleteAll();
    // The clear shows at once, before anything is committed.
    EXPECT_EQ(store->size(), 0u);
    EXPECT_FALSE(store->hasKey("a"));
    store->setInt("after", 3);
    commit();
    EXPECT_EQ(store->size(), 1u);
    EXPECT_EQ(store->getInt("after"), 3);
}

TEST_P(KeyStoreBehaviour, CommitFrameLeavesNothingPending) {
    store->setInt("a", 1);
    store->deleteKey("a");
    store->setString("b", "x");
    // Pending work is counted by key and not by call: the set and delete of "a" make one, the
    // write of "b" the other.
    EXPECT_EQ(store->pendingWrites(), 2u);
    commit();
    EXPECT_EQ(store->pendingWrites(), 0u);
}

TEST_P(KeyStoreBehaviour, RewritingTheValueAKeyHoldsLeavesNothingToCommit) {
    store->setInt("a", 1);
    store->setFloat("zero", 0.0f);
    commit();
    store->setInt("a", 1);
    store->setFloat("zero", 0.0f);
    // Both keys already hold these values, so the second round of writes leaves nothing to commit.
    EXPECT_EQ(store->pendingWrites(), 0u);
    // Equal as numbers but not the same bits: kept.
    store->setFloat("zero", -0.0f);
    // 0.0f == -0.0f is true, so a plain comparison would have dropped this write.
    EXPECT_EQ(store->pendingWrites(), 1u);
    // The sign bit is checked because EXPECT_EQ would accept either zero.
    EXPECT_TRUE(std::signbit(store->getFloat("zero")));
}

INSTANTIATE_TEST_SUITE_P(Stores, KeyStoreBehaviour, ::testing::Values(Kind::InMemory, Kind::Recording, Kind::Sqlite),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Kind::InMemory: return "InMemoryTwin";
                                 case Kind::Recording: return "RecordingBackend";
                                 case Kind::Sqlite: return "Sqlite";
                             }
                             // Reached only by a value outside the enumerators; it gives the
                             // lambda a result on every path.
                             return "Unknown";
                         });

}  // namespace
}  // namespace engine
