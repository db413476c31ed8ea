/*
 * Places single zombies at chosen distances from the player, steps the scene for exact times and
 * reads back animator state, agent speed, flags and player health. The level type passed to
 * BuildScene decides how a zombie moves: 0 and 1 walk by animation with the agent stopped, 2 is
 * driven by the agent. The scene must be built before a zombie is added, and most effects show
 * only after a further frame, because behaviour and animator run inside the step. Times and
 * distances are picked just either side of a limit, so small changes to speeds, waits or reach
 * will fail here.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/PlatformService.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/Brute.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/Enemy.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/playercontroller.h"
#include "tests/FrameTime.h"
#include "tests/game/gameplay/ZombieFixture.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class Zombies : public ZombieScene {
protected:
    // The box is 1 high and centred at -0.5, so its top is at y = 0, where the zombies stand, and
    // it reaches 40 units each way. The tests call this before BuildScene, which already steps a
    // frame.
    void Ground() {
        auto& ground = world.CreateObject("ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>([](auto& b) { b.size = Vector3(80, 1, 80); });
    }
    static engine::Animator& Anim(GameObject& z) { return *z.GetComponent<engine::Animator>(); }
    static int AnimState(GameObject& z) { return Anim(z).GetInteger("animState"); }
    // Needs a zombie added with agent = true; otherwise there is no component to dereference.
    static engine::NavMeshAgent& Agent(GameObject& z) { return *z.GetComponent<engine::NavMeshAgent>(); }
    static float Yaw(GameObject& z) { return z.transform().eulerAngles().y; }
};

struct PresetCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* what;
    bool walking, running;
    int secondAnim;
    float runSpeed, initialWaitTime;
};

// The scene already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Presets : public Zombies, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(Presets, TheWalkingAndRunningFlagsChooseTheChaseAnimationSpeedAndWait) {
    const PresetCase& c = GetParam();
    BuildScene(0);
    GameObject& z = AddZombie({.position = {0, 0, 20}, .walkingZombie = c.walking, .runningZombie = c.running});
    world.Step(kFrame);
    const Enemy& e = Behaviour(z);
    EXPECT_EQ(e.secondAnim, c.secondAnim);
    EXPECT_EQ(e.thirdAnim, 3);
    EXPECT_FLOAT_EQ(e.runSpeed, c.runSpeed);
    EXPECT_FLOAT_EQ(e.initialWaitTime, c.initialWaitTime);
}

// The last row shows which flag wins: with both set, the values are those of "running". Walking
// alone is the only preset with the shorter wait of 1.3 s.
INSTANTIATE_TEST_SUITE_P(Flags, Presets,
                         ::testing::Values(PresetCase{"neither", false, false, 7, 1.7f, 2.3f},
                                           PresetCase{"walking", true, false, 0, 1.0f, 1.3f},
                                           PresetCase{"running", false, true, 8, 1.8f, 2.3f},
                                           PresetCase{"both", true, true, 8, 1.8f, 2.3f}),
                         [](const auto& info) { return std::string(info.param.what); });

// The walking preset waits 1.3 s, so 1.2 s is just before the order and 1.4 s just after it. The
// animator follows the new animState one frame later, hence the extra step before the check for
// "walk".
TEST_F(Zombies, AZombieWaitsInItsEntryStateUntilTheChaseOrder) {
    BuildScene(0);
    GameObject& z = AddZombie({.position = {0, 0, 20}, .walkingZombie = true});
    world.StepSeconds(1.2f);
    EXPECT_EQ(AnimState(z), -1);
    EXPECT_TRUE(Anim(z).GetCurrentStateInfo().IsName("idle"));
    world.StepSeconds(0.2f);
    EXPECT_EQ(AnimState(z), 0);
    world.Step(kFrame);
    EXPECT_TRUE(Anim(z).GetCurrentStateInfo().IsName("walk"));
}

TEST_F(Zombies, AStageZombieStopsItsAgentAndWalksByRootMotionFacingThePlayersFirstChild) {
    Ground();
    BuildScene(0);
    player->transform().setPosition({4, 0, 0});
    // Starts turned 90 degrees away, so facing the player at yaw 180 proves a turn and is not just
    // the spawn rotation.
    GameObject& z = AddZombie({.position = {4, 0, 12}, .yawDegrees = 90, .agent = true});
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(Agent(z).speed, 0);
    EXPECT_TRUE(Anim(z).applyRootMotion);
    EXPECT_TRUE(Behaviour(z).lookPlayer);
    EXPECT_NEAR(std::abs(Yaw(z) - 180), 0, 0.5f) << "turned to face the player at -z";

    // The first child (the camera) is aimed at, not the body's origin.
    player->transform().Find("camera")->setLocalPosition({-3, 1.7f, 0});
    // Three seconds outlast the 2.3 s wait, leaving about 0.7 s of chase animation to move the
    // zombie.
    world.StepSeconds(3);
    const Vector3 toCamera = player->transform().Find("camera")->position() - z.transform().position();
    // Yaw is measured from +z towards +x, hence atan2(x, z). An offset of x = -3, z = -12 gives
    // about -166 degrees, the same heading as 194; comparing quaternions avoids a false difference
    // of 360.
    const float expectedYaw = std::atan2(toCamera.x, toCamera.z) * 180 / 3.14159265f;
    EXPECT_NEAR(Quaternion::Angle(z.transform().rotation(), Quaternion::Euler(0, expectedYaw, 0)), 0, 1.0f);
    EXPECT_FLOAT_EQ(Agent(z).speed, 0);
    EXPECT_LT(z.transform().position().z, 11.5f) << "the chase animation carried it towards the player";
}

TEST_F(Zombies, ABonusZombieWalksStraightAlongItsSpawnYaw) {
    Ground();
    BuildScene(1);
    // The player stands off the zombie's line on purpose: facing him would mean yaw 180 and a
    // falling z, while walking along the spawn yaw changes only x.
    player->transform().setPosition({0, 0, -10});
    GameObject& z = AddZombie({.position = {0, 0, 0}, .yawDegrees = 90, .agent = true});
    world.StepSeconds(4);
    EXPECT_FALSE(Behaviour(z).lookPlayer);
    EXPECT_FLOAT_EQ(Agent(z).speed, 0);
    EXPECT_NEAR(Yaw(z), 90, 0.5f);
    EXPECT_GT(z.transform().position().x, 1.0f);
    EXPECT_NEAR(z.transform().position().z, 0, 0.05f);
}

TEST_F(Zombies, ASurvivalZombieIsPathedToThePlayerStopsWhenHitAndRunsOnWhenTheHitReactionEnds) {
    Ground();
    BuildScene(2);
    player->transform().setPosition({0, 0, 0});
    GameObject& z = AddZombie({.position = {0, 0, 15}, .agent = true});
    world.Step(kFrame);
    EXPECT_TRUE(Behaviour(z).isSurvMission);
    EXPECT_FLOAT_EQ(Agent(z).speed, 1.7f);
    EXPECT_FALSE(Anim(z).applyRootMotion);
    world.StepSeconds(3);
    const float before = z.transform().position().z;
    EXPECT_LT(before, 14.0f) << "the agent walks it to the player";

    // The hit must stop the agent within the call itself, before any step. Later the speed has to
    // return to 1.7 without a new order from the test, and the last check asks for more than 1
    // unit of progress from where it stood.
    Damage(z).ApplyDamage(10, Vector3(), false, false);
    EXPECT_FLOAT_EQ(Agent(z).speed, 0);
    world.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Agent(z).speed, 0) << "stopped during the hit animation";
    const Vector3 stopped = z.transform().position();
    world.StepSeconds(3);
    EXPECT_FLOAT_EQ(Agent(z).speed, 1.7f) << "the end of the hit animation sends it on";
    EXPECT_LT(z.transform().position().z, stopped.z - 1.0f);
}

TEST_F(Zombies, AnOrdinaryZombieWithinReachAttacksOnceAndChasesAgainAtTwo) {
    BuildScene(0);
    GameObject& z = AddZombie({.position = {0, 0, 1.9f}});
    world.Step(kFrame);
    EXPECT_EQ(AnimState(z), 3);
    EXPECT_TRUE(Behaviour(z).attacking);
    EXPECT_TRUE(Behaviour(z).walking);
    Anim(z).SetInteger("animState", 99);  // a second attack order would overwrite this
    world.Step(kFrame);
    EXPECT_EQ(AnimState(z), 99);

    // Measured from the zombie's present place, since its animation may have moved it. The gap is
    // then exactly 2, which already counts as out of reach, while 1.9 was within it.
    const Vector3 at = z.transform().position();
    player->transform().setPosition(at + Vector3(2.0f, 0, 0));
    world.Step(kFrame);
    // 7 is the chase animation of a zombie with neither the walking nor the running flag.
    EXPECT_EQ(AnimState(z), 7);
    EXPECT_FALSE(Behaviour(z).attacking);
    EXPECT_FALSE(Behaviour(z).walking);
}

// The blow falls between 0.4 s and 0.6 s after the zombie is added: health is untouched at the
// first check and lower by one blow at the second.
TEST_F(Zombies, AnOrdinaryZombiesBlowHitsThePlayerForItsDamageWithTheAttackSound) {
    BuildScene(0);
    GameObject& z = AddZombie({.position = {0, 0, 1.5f}});
    world.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(player->hitpoints, 1000);
    world.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(player->hitpoints, 1000 - Damage(z).damage);
    auto* source = z.GetComponent<engine::AudioSource>();
    EXPECT_EQ(source->clip, sound->zombieAttack);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->loop);
}

TEST_F(Zombies, ABruteAttacksFromFourAwayAndKeepsAttackingWithBlowsThatStillLand) {
    BuildScene(0);
    // 3.9 is within a brute's reach but well outside the ordinary 2. Unlike an ordinary attacker,
    // the brute does not set walking.
    GameObject& z = AddZombie({.position = {0, 0, 3.9f}, .brute = true});
    world.Step(kFrame);
    EXPECT_EQ(AnimState(z), 3);
    EXPECT_TRUE(Behaviour(z).attacking);
    EXPECT_FALSE(Behaviour(z).walking);

    // Moves the player about 34 units away in mid-attack. The brute neither returns to the chase
    // nor checks the distance again when a blow falls, so both blows still count; a third would
    // come only at 2.5 s.
    player->transform().setPosition({0, 0, -30});
    world.StepSeconds(2.1f);
    EXPECT_EQ(AnimState(z), 3);
    EXPECT_TRUE(Anim(z).GetCurrentStateInfo().IsName("attack"));
    // Blows at 0.5 s into each 1 s loop: two so far, each the wave system's boss damage.
    EXPECT_FLOAT_EQ(player->hitpoints, 1000 - 2 * waves->bossDamage);
    EXPECT_EQ(world.system<engine::PlatformService>().headless()->vibrations(), 2);
}

TEST_F(Zombies, APilotBossHasTheOrdinaryReach) {
    BuildScene(0);
    // The same 3.9 that sets off a brute must leave a pilot idle; only at 1.9 does it attack.
    GameObject& z = AddZombie({.position = {0, 0, 3.9f}, .pilot = true});
    world.Step(kFrame);
    EXPECT_FALSE(Behaviour(z).attacking);
    z.transform().setPosition({0, 0, 1.9f});
    world.Step(kFrame);
    EXPECT_TRUE(Behaviour(z).attacking);
}

TEST_F(Zombies, AHitThatLeavesHealthPlaysTheHitReactionUntilItsEndEvent) {
    BuildScene(0);
    GameObject& z = AddZombie({.position = {0, 0, 20}});
    world.Step(kFrame);
    Damage(z).ApplyDamage(10, Vector3(1, 1, 1), false, false);
    // The flag and hit position are set inside ApplyDamage, but the animator enters "hit" only in
    // the next step.
    EXPECT_TRUE(Anim(z).GetBool("Hit"));
    EXPECT_EQ(Behaviour(z).hitPos, Vector3(1, 1, 1));
    world.Step(kFrame);
    EXPECT_TRUE(Anim(z).GetCurrentStateInfo().IsName("hit"));
    world.StepSeconds(0.6f);
    EXPECT_FALSE(Anim(z).GetBool("Hit"));
    EXPECT_TRUE(Anim(z).GetCurrentStateInfo().IsName("idle")) << "no chase order yet";

    // Brings the total to more than 2.6 s, past the 2.3 s wait, so the second hit interrupts a
    // chase and must return to it, where the first returned to idle.
    world.StepSeconds(2);
    ASSERT_TRUE(Anim(z).GetCurrentStateInfo().IsName("chase"));
    Damage(z).ApplyDamage(10, Vector3(), false, false);
    world.StepSeconds(0.6f);
    EXPECT_TRUE(Anim(z).GetCurrentStateInfo().IsName("chase")) << "back to the state animState names";
}

TEST_F(Zombies, BossesShowNoHitReaction) {
    BuildScene(0);
    for (ZombieOptions o :
         {ZombieOptions{.position = {0, 0, 20}, .brute = true}, ZombieOptions{.position = {5, 0, 20}, .pilot = true}}) {
        GameObject& z = AddZombie(o);
        world.Step(kFrame);
        Damage(z).ApplyDamage(10, Vector3(), false, false);
        EXPECT_FALSE(Anim(z).GetBool("Hit"));
    }
}

TEST_F(Zombies, GroundCheckingProbesJustBelowTheCollidersCentre) {
    Ground();
    BuildScene(0);
    GameObject& bare = AddZombie({.position = {0, 0, 20}});
    EXPECT_FALSE(Behaviour(bare).GroundChecking()) << "no collider";
    // The probe starts at the collider's centre: from 0.1 up, a length of 0.2 reaches y = -0.1 and
    // meets the floor at 0. From 1 up it ends at 0.8 and misses.
    GameObject& low = AddZombie({.position = {3, 0, 20}});
    low.AddComponent<engine::SphereCollider>([](auto& c) {
        c.radius = 0.05f;
        c.center = Vector3(0, 0.1f, 0);
    });
    GameObject& tall = AddZombie({.position = {6, 0, 20}});
    tall.AddComponent<engine::SphereCollider>([](auto& c) { c.center = Vector3(0, 1, 0); });
    world.Step(kFrame);
    EXPECT_TRUE(Behaviour(low).GroundChecking());
    EXPECT_FALSE(Behaviour(tall).GroundChecking()) << "the probe is 0.2 long, from a centre 1 up";
}

TEST_F(Zombies, DestroyerRemovesTheBoss) {
    BuildScene(0);
    GameObject& z = AddZombie({.position = {0, 0, 20}, .brute = true});
    // The handle turns false once the object is gone, whereas the reference z must not be touched
    // after the second step.
    engine::Handle<GameObject> boss = &z;
    world.Step(kFrame);
    z.GetComponent<Brute>()->Destroyer();
    world.Step(kFrame);
    EXPECT_FALSE(boss);
}

}  // namespace
}  // namespace game::test
