// What the key store hands its backend at the end of a frame.
#include <gtest/gtest.h>

#include "engine/store/KeyStore.h"
#include "tests/engine/store/RecordingBackend.h"

namespace engine {
namespace {

// The recording belongs to the fixture, so it outlives each store and shows both what was
// attempted and what was kept.
class KeyStoreCommits : public ::testing::Test {
protected:
    // Each call builds a new store and backend on the same recording, so a second store starts
    // from what the first one committed.
    std::unique_ptr<KeyStore> open() {
        return std::make_unique<KeyStore>(std::make_unique<test::RecordingBackend>(recording));
    }

    // The keys of a commit in order, with "-" marking a deletion.
    static std::vector<std::string> Keys(const test::RecordedCommit& commit) {
        std::vector<std::string> keys;
        // A change without a value is a deletion.
        for (const auto& change : commit.changes) keys.push_back(change.value ? change.key : "-" + change.key);
        return keys;
    }

    test::Recording recording;
};

TEST_F(KeyStoreCommits, AFramesWritesReachTheBackendInOneCommit) {
    // Filled before open(), so that the store starts out with the key it later deletes.
    recording.committed = {{"old", int32_t{1}}};
    auto store = open();
    store->setInt("a", 1);
    store->setString("b", "x");
    store->deleteKey("old");
    // Writes stay in the store until commitFrame; the backend has seen nothing yet.
    EXPECT_TRUE(recording.attempts.empty());

    EXPECT_FALSE(store->commitFrame());
    ASSERT_EQ(recording.attempts.size(), 1u);
    EXPECT_FALSE(recording.attempts[0].clearAllFirst);
    EXPECT_EQ(Keys(recording.attempts[0]), (std::vector<std::string>{"a", "b", "-old"}));
    EXPECT_EQ(recording.committed, store->values());
}

TEST_F(KeyStoreCommits, OnlyTheLastWriteOfAKeyInAFrameIsHandedOn) {
    auto store = open();
    store->setInt("a", 1);
    store->setInt("a", 2);
    store->setFloat("a", 3.0f);
    store->setInt("gone", 1);
    // The backend never held this key, yet the deletion is still handed on as "-gone"; the earlier
    // write of 1 is not.
    store->deleteKey("gone");
    EXPECT_FALSE(store->commitFrame());
    ASSERT_EQ(recording.attempts.size(), 1u);
    EXPECT_EQ(Keys(recording.attempts[0]), (std::vector<std::string>{"a", "-gone"}));
    // Three writes of one key end as a single change that carries the last value and its type, the
    // float 3.0.
    EXPECT_EQ(recording.attempts[0].changes[0].value, StoreValue(3.0f));
}

TEST_F(KeyStoreCommits, AFrameThatChangesNothingCommitsNothing) {
    recording.committed = {{"a", int32_t{1}}};
    auto store = open();
    EXPECT_FALSE(store->commitFrame());
    // Writing the value already held and deleting a key that does not exist both count as no
    // change, so no commit is attempted.
    store->setInt("a", 1);
    store->deleteKey("absent");
    EXPECT_FALSE(store->commitFrame());
    EXPECT_TRUE(recording.attempts.empty());

    recording.committed.clear();
    auto cleared = open();
    // Clearing a store that is already empty changes nothing either, so the clear flag alone does
    // not cause a commit here.
    cleared->deleteAll();
    EXPECT_FALSE(cleared->commitFrame());
    EXPECT_TRUE(recording.attempts.empty());
}

TEST_F(KeyStoreCommits, DeleteAllIsHandedOnAsClearFirstWithTheWritesMadeAfterIt) {
    recording.committed = {{"a", int32_t{1}}, {"b", int32_t{2}}};
    auto store = open();
    // Dropped by the deleteAll that follows: the commit carries only the clear flag and "after".
    store->setInt("before", 1);
    store->deleteAll();
    store->setInt("after", 2);
    EXPECT_FALSE(store->commitFrame());
    ASSERT_EQ(recording.attempts.size(), 1u);
    EXPECT_TRUE(recording.attempts[0].clearAllFirst);
    EXPECT_EQ(Keys(recording.attempts[0]), (std::vector<std::string>{"after"}));
    EXPECT_EQ(recording.committed, store->values());

    store->setInt("next", 3);
    EXPECT_FALSE(store->commitFrame());
    // The clear flag belongs to one commit. If it carried over, this commit would wipe "after"
    // from the backend.
    EXPECT_FALSE(recording.attempts[1].clearAllFirst);
}

TEST_F(KeyStoreCommits, AFailedCommitKeepsTheWritesAndRetriesThemWithTheNextFrame) {
    auto store = open();
    store->setInt("a", 1);
    // Drops the pending write of "a", which leaves the clear and then "b" to be committed.
    store->deleteAll();
    store->setInt("b", 2);
    // The first two attempts fail and the third goes through.
    recording.failuresLeft = 2;

    EXPECT_EQ(store->commitFrame(), "disk full");
    EXPECT_EQ(store->getInt("b"), 2);
    // Only the write of "b" is counted; the clear that is also waiting is not.
    EXPECT_EQ(store->pendingWrites(), 1u);
    store->setInt("c", 3);
    EXPECT_EQ(store->commitFrame(), "disk full");
    EXPECT_TRUE(recording.committed.empty());

    EXPECT_FALSE(store->commitFrame());
    ASSERT_EQ(recording.attempts.size(), 3u);
    // The clear has to survive both failures along with the writes, and the write of "c" made
    // between them joins the same commit.
    EXPECT_TRUE(recording.attempts[2].clearAllFirst);
    EXPECT_EQ(Keys(recording.attempts[2]), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(recording.committed, store->values());
    EXPECT_EQ(store->pendingWrites(), 0u);
}

TEST_F(KeyStoreCommits, AStoreReopenedOnItsBackendSeesExactlyTheCommittedValues) {
    auto store = open();
    store->setInt("kept", 1);
    EXPECT_FALSE(store->commitFrame());
    store->setInt("lost", 2);
    // Destroying the store does not commit, so the write of "lost" is dropped.
    store.reset();

    auto reopened = open();
    EXPECT_EQ(reopened->getInt("kept"), 1);
    EXPECT_FALSE(reopened->hasKey("lost"));
    EXPECT_EQ(reopened->pendingWrites(), 0u);
}

}  // namespace
}  // namespace engine
