/*
 * Places zombies and walls made of box colliders in an empty world and checks which zombie
 * BotSight picks and which part it aims at. Zombie builds a tagged root with health and two child
 * boxes, and Wall adds something to block the view. Each test calls Settle once after placing its
 * objects and before its first query. The queries that need a viewpoint start from kEye, so box
 * heights decide whether head, body or nothing can be seen.
 */
#include <gtest/gtest.h>

#include "app/bot/BotSight.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/DamageManager.h"
#include "tests/FrameTime.h"

namespace app {
namespace {

// Level with the centre of a zombie's head box, so a ray straight along z meets the head of a
// zombie standing in front.
const engine::Vector3 kEye(0, 1.7f, 0);

class BotSightTest : public ::testing::Test {
protected:
    engine::World world;
    // Built from world, so it must stay declared after it: members are constructed in order of
    // declaration.
    BotSight sight{world};

    // A standing zombie at `feet`: a body box and a head box above it.
    engine::GameObject& Zombie(const char* name, engine::Vector3 feet, float hp = 100) {
        engine::GameObject& root = world.CreateObject(name);
        root.setTag("Enemy");
        root.transform().setPosition(feet);
        root.AddComponent<game::DamageManager>([&](game::DamageManager& d) { d.hp = hp; });
        // Above the feet the torso spans 0.7 to 1.5 and the head 1.55 to 1.85, so a blocker can
        // cover one and leave the other visible.
        Part(root, "torso", "flesh", {0, 1.1f, 0}, {0.5f, 0.8f, 0.3f});
        Part(root, "head", "head", {0, 1.7f, 0}, {0.3f, 0.3f, 0.3f});
        return root;
    }
    // The position is local to the root, so a part keeps its height above the feet wherever the
    // zombie stands.
    void Part(engine::GameObject& root, const char* name, const char* tag, engine::Vector3 at, engine::Vector3 size) {
        engine::GameObject& part = world.CreateObject(name, &root);
        part.setTag(tag);
        part.transform().setLocalPosition(at);
        part.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& b) { b.size = size; });
    }
    void Wall(engine::Vector3 at, engine::Vector3 size) {
        engine::GameObject& wall = world.CreateObject("wall");
        wall.transform().setPosition(at);
        wall.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& b) { b.size = size; });
    }
    void Settle() { world.Step(kFrame); }
};

TEST_F(BotSightTest, TheNearestVisibleZombieIsTargetedAtItsHead) {
    // The farther zombie is created first, so returning the first one found would fail.
    Zombie("far", {0, 0, 12});
    engine::GameObject& near = Zombie("near", {2, 0, 6});
    Settle();
    auto seen = sight.nearestInSight(kEye);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->zombie.get(), &near);
    EXPECT_TRUE(seen->head);
    EXPECT_NEAR(seen->aimPoint.y, 1.7f, 0.01f);
}

TEST_F(BotSightTest, AHiddenHeadLeavesTheBodyAsTheAim) {
    Zombie("zombie", {0, 0, 8});
    Wall({0, 1.7f, 4}, {2, 0.4f, 0.2f});  // a beam across the line to the head only
    Settle();
    auto seen = sight.nearestInSight(kEye);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(seen->head);
    EXPECT_NEAR(seen->aimPoint.y, 1.1f, 0.01f);
}

TEST_F(BotSightTest, AZombieBehindAWallIsNotInSightButStillKnown) {
    engine::GameObject& hidden = Zombie("hidden", {0, 0, 8});
    Wall({0, 1.5f, 4}, {4, 3, 0.2f});
    Settle();
    EXPECT_FALSE(sight.nearestInSight(kEye));
    // nearest ignores walls, while the two sight queries are stopped by them.
    EXPECT_EQ(sight.nearest(kEye), &hidden);
    EXPECT_FALSE(sight.rayHitsZombie(kEye, {0, 0, 1}, 100));
}

TEST_F(BotSightTest, DeadZombiesAreNeitherTargetsNorCounted) {
    Zombie("dead", {0, 0, 5}, 0);
    engine::GameObject& alive = Zombie("alive", {3, 0, 9});
    Settle();
    EXPECT_EQ(sight.livingZombies().size(), 1u);
    EXPECT_EQ(sight.nearestInSight(kEye)->zombie.get(), &alive);
    // Over 5 units this ray drops 0.6, from 1.7 to 1.1, straight into the dead zombie's torso, so
    // only its zero health can make the answer false.
    EXPECT_FALSE(sight.rayHitsZombie(kEye, engine::Vector3(0, -0.6f, 5).normalized(), 100));
    EXPECT_EQ(sight.zombiesNear({0, 0, 5}, 1), 0);
    EXPECT_EQ(sight.zombiesNear({3, 0, 8}, 1.5f), 1);
}

TEST_F(BotSightTest, TheCentreRayReportsALivingZombiesPart) {
    Zombie("zombie", {0, 0, 6});
    Settle();
    EXPECT_TRUE(sight.rayHitsZombie(kEye, {0, 0, 1}, 100));
    EXPECT_FALSE(sight.rayHitsZombie(kEye, {1, 0, 0}, 100));
    // The head's front face is nearly 6 units away, beyond the limit of 3.
    EXPECT_FALSE(sight.rayHitsZombie(kEye, {0, 0, 1}, 3));
}

}  // namespace
}  // namespace app
