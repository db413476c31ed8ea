/*
 * Checks how a killed zombie turns into a ragdoll: the pose copied bone by bone, the drops
 * scattered, and the push and blood. PoseCopy calls the static copy on two small hand-made trees,
 * while Ragdolls kills a zombie through ApplyDamage and inspects the object that appears. The pose
 * is compared as soon as the hit returns; drops, blood and push are looked for after a further
 * frame, because the ragdoll's own first frame has to run.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/core/PoolingManager.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/TestRagdoll.h"
#include "game/gameplay/WaveSystem.h"
#include "tests/game/gameplay/ZombieFixture.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// World poses are composed through their parents and pick up rounding on the way, so distance and
// angle are held to small limits instead of testing equality.
void ExpectSamePose(const Transform& a, const Transform& b, const std::string& what) {
    EXPECT_LT(Vector3::Distance(a.position(), b.position()), 1e-4f) << what;
    EXPECT_LT(Quaternion::Angle(a.rotation(), b.rotation()), 0.05f) << what;
}

class PoseCopy : public ::testing::Test {
protected:
    engine::World world;
    GameObject& Node(const char* name, GameObject* parent, Vector3 local, Vector3 euler) {
        GameObject& go = world.CreateObject(name, parent);
        go.transform().setLocalPosition(local);
        go.transform().setLocalEulerAngles(euler);
        return go;
    }
};

TEST_F(PoseCopy, PartsWithANamesakeTakeItsWorldPoseAndOthersKeepTheirOwn) {
    GameObject& src = Node("zombie", nullptr, {3, 0, 1}, {0, 40, 0});
    GameObject& srcHips = Node("hips", &src, {0, 1, 0}, {10, 0, 0});
    GameObject& srcArm = Node("armL", &srcHips, {-0.3f, 0.5f, 0}, {0, 0, 70});
    // Same name one level deeper than in the copy: only direct children are matched.
    Node("head", &srcArm, {0, 0.2f, 0}, {0, 30, 0});

    GameObject& dst = Node("ragdoll", nullptr, {}, {});
    GameObject& dstHips = Node("hips", &dst, {0, 1, 0}, {});
    GameObject& dstArm = Node("armL", &dstHips, {-0.3f, 0.5f, 0}, {});
    GameObject& dstHead = Node("head", &dstHips, {0, 0.7f, 0}, {5, 0, 0});
    GameObject& cape = Node("cape", &dst, {0, 1.2f, -0.2f}, {0, 0, 15});
    // Local values are saved because the copy moves the root and hips: head and cape travel with
    // their parents in the world, yet their local pose must stay exactly as it was.
    const Vector3 headLocal = dstHead.transform().localPosition();
    const Quaternion headLocalRotation = dstHead.transform().localRotation();
    const Vector3 capeLocal = cape.transform().localPosition();

    // The two roots are paired by the call itself, so their different names do not matter; name
    // matching starts with their children.
    DamageManager::CopyTransformsRecurse(src.transform(), dst);

    ExpectSamePose(dst.transform(), src.transform(), "root");
    ExpectSamePose(dstHips.transform(), srcHips.transform(), "hips");
    ExpectSamePose(dstArm.transform(), srcArm.transform(), "armL");
    EXPECT_EQ(dstHead.transform().localPosition(), headLocal) << "no direct namesake under the hips";
    EXPECT_EQ(dstHead.transform().localRotation(), headLocalRotation);
    EXPECT_EQ(cape.transform().localPosition(), capeLocal);
}

class Ragdolls : public ZombieScene {
protected:
    // Kills a zombie with one hit and returns its ragdoll, or null if there is none. The frame
    // before the hit lets the zombie take its health from the profile, and the ragdoll has not yet
    // run a frame on return.
    GameObject* Kill(bool headshot, float yaw = 0) {
        GameObject& zombie = AddZombie({.position = {2, 0, 3}, .yawDegrees = yaw});
        world.Step(1.0f / 60);
        Damage(zombie).ApplyDamage(500, Vector3(), false, headshot);
        return world.FindByPath("ragdoll", true);
    }
};

TEST_F(Ragdolls, TheRagdollTakesTheZombiesPoseAtTheMomentOfDeathBoneByBone) {
    BuildScene(0);
    GameObject& zombie = AddZombie({.position = {2, 0, 3}, .yawDegrees = 35});
    world.Step(1.0f / 60);
    Transform& torso = *zombie.transform().Find("hips/torso");
    // The bones are posed after the frame and the hit follows at once, so nothing moves them in
    // between. The comparison also comes before a further step, in which physics could move the
    // ragdoll's limbs.
    torso.setLocalEulerAngles({25, 0, 0});
    torso.Find("armL")->setLocalEulerAngles({-80, 10, 0});
    torso.Find("head")->setLocalEulerAngles({0, 45, 10});
    Damage(zombie).ApplyDamage(500, Vector3(), false, false);
    GameObject* ragdoll = world.FindByPath("ragdoll", true);
    ASSERT_NE(ragdoll, nullptr);
    ExpectSamePose(ragdoll->transform(), zombie.transform(), "root");
    for (const char* part : {"hips", "hips/torso", "hips/torso/armL", "hips/torso/head"})
        ExpectSamePose(*ragdoll->transform().Find(part), *zombie.transform().Find(part), part);
}

TEST_F(Ragdolls, EachKindScattersAsManyDropsAsTheKillBooked) {
    BuildScene(0);
    profile.currentMaxShards = 5;
    profile.currentMaxFragments = 4;
    for (int kill = 0; kill < 3; ++kill) {
        GameObject& zombie = AddZombie();
        world.Step(1.0f / 60);
        // Drops of the previous kill are still active in the pools. Switching them off makes
        // ActiveDrops count this kill alone, which is what the earned keys are compared with.
        for (const char* pool : {"shards_drop", "travelpoints_drop", "fragments_drop", "blueprints_drop"})
            for (engine::Transform* item : pools->transform().Find(pool)->children())
                item->gameObject().SetActive(false);
        Damage(zombie).ApplyDamage(500, Vector3(), false, false);
        EXPECT_EQ(ActiveDrops("shards_drop"), 0) << "drops come with the ragdoll's first frame";
        world.Step(1.0f / 60);
        EXPECT_EQ(ActiveDrops("shards_drop"), Key("Shards_earned")) << "kill " << kill;
        EXPECT_EQ(ActiveDrops("travelpoints_drop"), Key("Travelpoints_earned")) << "kill " << kill;
        EXPECT_EQ(ActiveDrops("fragments_drop"), Key("Fragments_earned")) << "kill " << kill;
        EXPECT_EQ(ActiveDrops("blueprints_drop"), Key("Blueprints_earned")) << "kill " << kill;
        // Without this, a kill that booked and scattered no shards would pass as 0 == 0.
        EXPECT_GT(Key("Shards_earned"), 0);
    }
}

TEST_F(Ragdolls, AKillWithNoShardsBookedScattersNoShardsThoughItsFlagIsSet) {
    // With all three shard bounds at 0 the booked amount is 0 while Shards_true is still 1, so the
    // scatter has to go by the amount and not by the flag.
    profile.currentMinShards = profile.currentMidShards = profile.currentMaxShards = 0;
    BuildScene(0);
    ASSERT_NE(Kill(false), nullptr);
    world.Step(1.0f / 60);
    EXPECT_EQ(Key("Shards_true"), 1);
    EXPECT_EQ(ActiveDrops("shards_drop"), 0);
    EXPECT_EQ(ActiveDrops("fragments_drop"), Key("Fragments_earned"));
}

TEST_F(Ragdolls, AHeadshotBurstsBloodOnTheHeadAndThrowsTheHeadForward) {
    BuildScene(0);
    waves->bloodHead = {"blood_head", [](engine::World& w) -> GameObject& { return w.CreateObject("blood_head"); }};
    GameObject* ragdoll = Kill(true, 90);
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_TRUE(ragdoll->GetComponent<TestRagdoll>()->isHeadshot);
    world.Step(1.0f / 60);
    Transform& head = *ragdoll->transform().Find("hips/torso/head");
    Transform* blood = head.Find("blood_head");
    ASSERT_NE(blood, nullptr);
    // The rotation is compared in world space: the burst points the same way however the head is
    // tilted.
    EXPECT_LT(Quaternion::Angle(blood->rotation(), Quaternion::Euler(-90, 0, 0)), 0.05f);
    // The push shows up as velocity once physics steps have run.
    world.StepSeconds(0.1f);
    const Vector3 v = head.gameObject().GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_GT(v.x, 1.0f) << "pushed along the ragdoll's forward, +x at yaw 90";
    EXPECT_LT(std::abs(v.z), 0.2f * v.x);
}

TEST_F(Ragdolls, ABodyKillThrowsOnePartForwardAndNoBloodReachesTheHead) {
    BuildScene(0);
    // The effect is supplied here too, so its absence below comes from the kind of kill and not
    // from a missing template.
    waves->bloodHead = {"blood_head", [](engine::World& w) -> GameObject& { return w.CreateObject("blood_head"); }};
    GameObject* ragdoll = Kill(false, 90);
    ASSERT_NE(ragdoll, nullptr);
    world.Step(1.0f / 60);
    world.StepSeconds(0.1f);
    float forward = 0;
    // The sum over all bodies finds the push whichever part received it, and the x axis leaves out
    // the fall under gravity.
    for (auto* body : ragdoll->GetComponentsInChildren<engine::Rigidbody>()) forward += body->velocity().x;
    EXPECT_GT(forward, 1.0f);
    EXPECT_EQ(world.FindByPath("blood_head", true), nullptr);
}

}  // namespace
}  // namespace game::test
