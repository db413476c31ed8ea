/*
 * Checks the pool manager, which builds a set number of switched-off objects for a named pool and
 * then hands them out in rotation, recycling the oldest. The fixture adds a manager with its
 * pools, and the tests step the World once before they look at the groups or spawn. Spawned
 * objects are never handed back: a later spawn simply takes them again.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/World.h"
#include "game/core/PoolingManager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Prefab;
using engine::Quaternion;
using engine::Vector3;
using engine::World;

// The lambda keeps the pointer, not the characters, so the name must outlive the Prefab; the
// string literals passed in this file do.
Prefab Variant(const char* name) {
    return Prefab{name, [name](World& w) -> GameObject& { return w.CreateObject(name); }};
}

struct PoolTest : ::testing::Test {
    // The fixed seed makes the variant picks and the scatter repeatable, so the range checks below
    // give the same verdict on each run.
    World world{engine::WorldConfig{.seed = 7}};
    PoolingManager& AddManager(std::vector<PoolingManager::Pool> pools, const char* name = "Pools") {
        World::BuildScope scope(world);
        auto& pm = world.CreateObject(name).AddComponent<PoolingManager>();
        // The pools are set while the build scope is still open, so the manager is fully
        // configured by the time the scope closes.
        pm.Pools = std::move(pools);
        return pm;
    }
};

TEST_F(PoolTest, TheRingReusesTheOldestObjectsOnceItIsExhausted) {
    auto& pm = AddManager({{"shards_drop", {Variant("shard")}, 10, {}}});
    world.Step(0.016f);
    std::vector<GameObject*> spawned;
    spawned.reserve(12);
    // Twelve spawns from ten objects run past the end: number 10 gets the object of number 0 and
    // number 11 that of number 1, though both are still in use.
    for (int i = 0; i < 12; ++i) spawned.push_back(pm.SpawnObject(Vector3(), Quaternion::identity(), "shards_drop"));
    EXPECT_EQ(std::set<GameObject*>(spawned.begin(), spawned.begin() + 10).size(), 10u);
    EXPECT_EQ(spawned[10], spawned[0]);
    EXPECT_EQ(spawned[11], spawned[1]);
}

TEST_F(PoolTest, ObjectsArePrebuiltSwitchedOffUnderANamedGroup) {
    auto& pm = AddManager({{"travelpoints_drop", {Variant("tp")}, 4, {}}});
    world.Step(0.016f);
    auto* group = pm.transform().Find("travelpoints_drop");
    ASSERT_NE(group, nullptr);
    // This has to stop the test on failure, since the loop below dereferences four children.
    ASSERT_EQ(group->childCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(group->GetChild(i)->gameObject().activeSelf());
    GameObject* first = pm.SpawnObject(Vector3(), Quaternion::identity(), "travelpoints_drop");
    EXPECT_TRUE(first->activeInHierarchy());
}

TEST_F(PoolTest, SpawnsLandWithinTheScatterAroundTheGivenPoint) {
    auto& pm = AddManager({{"fragments_drop", {Variant("frag")}, 5, {}}});
    world.Step(0.016f);
    const Vector3 at(10, 2, -4);
    // The limits start outside the possible range of 0 to 1.4, so the first sample replaces both.
    float minY = 10, maxY = -10;
    // With 5 objects, 200 spawns recycle each one 40 times, so this also shows that the position
    // is set anew on reuse instead of drifting from the last one.
    for (int i = 0; i < 200; ++i) {
        Vector3 p = pm.SpawnObject(at, Quaternion::identity(), "fragments_drop")->transform().position();
        EXPECT_LE(std::abs(p.x - at.x), 0.5f + 1e-5f);
        EXPECT_LE(std::abs(p.z - at.z), 0.5f + 1e-5f);
        EXPECT_GE(p.y - at.y, -1e-5f);
        EXPECT_LE(p.y - at.y, 1.4f + 1e-5f);
        minY = std::min(minY, p.y - at.y);
        maxY = std::max(maxY, p.y - at.y);
    }
    EXPECT_GT(maxY - minY, 1.0f) << "the height scatter uses its whole range";
}

TEST_F(PoolTest, TwoVariantsGiveAMixFixedAtStart) {
    auto& pm = AddManager({{"blueprints_drop", {Variant("blue"), Variant("print")}, 40, {}}});
    world.Step(0.016f);
    auto* group = pm.transform().Find("blueprints_drop");
    int blue = 0;
    // The objects are counted before anything is spawned, so the mix is settled when the pool is
    // built. An even pick from two variants averages 20 of 40, and the bounds accept 6 to 34.
    for (int i = 0; i < group->childCount(); ++i) blue += group->GetChild(i)->gameObject().name() == "blue";
    EXPECT_GT(blue, 5);
    EXPECT_LT(blue, 35);
}

TEST_F(PoolTest, AnUnknownPoolNameIsALoggedMissNotACrash) {
    auto& pm = AddManager({{"shards_drop", {Variant("shard")}, 2, {}}});
    world.Step(0.016f);
    auto mark = world.log().mark();
    // A caller has to check for null, because a wrong name is reported only in the log.
    EXPECT_EQ(pm.SpawnObject(Vector3(), Quaternion::identity(), "gems_drop"), nullptr);
    EXPECT_TRUE(world.log().contains("no pool named 'gems_drop'", mark));
}

TEST_F(PoolTest, ASecondManagerStepsAsideAndTheFirstKeepsServing) {
    auto& first = AddManager({{"shards_drop", {Variant("shard")}, 2, {}}}, "First");
    auto mark = world.log().mark();
    AddManager({{"other", {Variant("x")}, 2, {}}}, "Second");
    // The message is expected before any step, so the second manager is turned away as soon as it
    // is built.
    EXPECT_TRUE(world.log().contains("already manages the pools", mark));
    world.Step(0.016f);
    EXPECT_EQ(PoolingManager::Instance.get(), &first);
    // Only the first manager has a shards_drop pool, so a spawned object proves that its pools
    // were not replaced.
    EXPECT_NE(PoolingManager::Instance->SpawnObject(Vector3(), Quaternion::identity(), "shards_drop"), nullptr);
    EXPECT_EQ(world.FindObjectsOfType<PoolingManager>().size(), 1u);
}

TEST_F(PoolTest, AnObjectDestroyedElsewhereLeavesTheRing) {
    auto& pm = AddManager({{"shards_drop", {Variant("shard")}, 2, {}}});
    world.Step(0.016f);
    GameObject* a = pm.SpawnObject(Vector3(), Quaternion::identity(), "shards_drop");
    GameObject* b = pm.SpawnObject(Vector3(), Quaternion::identity(), "shards_drop");
    world.Destroy(a);
    world.Step(0.016f);
    // With one of two objects gone, the ring holds only b and returns it twice in a row; a slot
    // left for the destroyed object would show up as another pointer or null.
    EXPECT_EQ(pm.SpawnObject(Vector3(), Quaternion::identity(), "shards_drop"), b);
    EXPECT_EQ(pm.SpawnObject(Vector3(), Quaternion::identity(), "shards_drop"), b);
}

}  // namespace
}  // namespace game
