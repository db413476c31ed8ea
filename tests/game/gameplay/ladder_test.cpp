/*
 * Tests how a ladder volume steers the player's climb, and how a trigger can switch another
 * collider on. Most ladder tests place the player and call the trigger handlers directly, so the
 * computed point, direction and flags are checked without physics in between. One test runs the
 * whole chain with input and stepped frames instead. The ladder and the player controller share
 * the state under test: the handler sets the ladder's own flag and point and copies what the climb
 * needs to the player.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/EdgeClimbTriggerActivate.h"
#include "game/gameplay/Ladder1.h"
#include "game/gameplay/playercontroller.h"
#include "tests/FrameTime.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Compares by component with a small tolerance, since the points come from floating point
// interpolation and normalising.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Fixture with a floor, one ladder and one player. Build must run first in each test, because it
// fills the three pointers and takes the first step.
class LadderVolume : public ::testing::Test {
protected:
    engine::World world;
    Ladder1* ladder = nullptr;
    playercontroller* body = nullptr;
    engine::CharacterController* controller = nullptr;

    // A ladder trigger 2 x 8 x 2 around x = 0, z = 0, turned to face -z, with its two ends.
    void Build(Vector3 bottom, Vector3 top) {
        {
            // The inner block ends the build scope before the step below, so the step runs on a
            // finished scene.
            engine::World::BuildScope build(world);
            GameObject& floor = world.CreateObject("Floor");
            // Half a unit down with a thickness of 1, which puts the floor's upper face at y = 0,
            // level with the foot of the ladder volume.
            floor.transform().setPosition(Vector3(0, -0.5f, 0));
            floor.transform().setLocalScale(Vector3(40, 1, 40));
            floor.AddComponent<engine::BoxCollider>();

            GameObject& volume = world.CreateObject("Ladder");
            volume.transform().setEulerAngles(Vector3(0, 180, 0));
            volume.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
                b.isTrigger = true;
                b.size = Vector3(2, 8, 2);
                // With a height of 8 this makes the volume reach from y = 0 to y = 8.
                b.center = Vector3(0, 4, 0);
            });
            GameObject& low = world.CreateObject("LadderBottom");
            low.transform().setPosition(bottom);
            GameObject& high = world.CreateObject("LadderTop");
            high.transform().setPosition(top);
            ladder = &volume.AddComponent<Ladder1>([&](Ladder1& l) {
                l.ladderBottom = &low;
                l.ladderTop = &high;
            });

            GameObject& player = world.CreateObject("playerController");
            player.setTag("Player");
            // Well outside the volume, which ends at x = 1, so no contact happens before a test
            // asks for one.
            player.transform().setPosition(Vector3(10, 0.1f, 0));
            // Raises the collider's centre by 1 above the transform, which leaves the transform's
            // position at the feet.
            controller = &player.AddComponent<engine::CharacterController>(
                [](engine::CharacterController& c) { c.center = Vector3(0, 1, 0); });
            body = &player.AddComponent<playercontroller>();
        }
        world.Step(kFrame);
    }

    // The player's collider staying in the volume with its feet at `y`.
    void StayAt(float y) {
        // Slightly off the ladder's axis on purpose: x and z of the player must not show up in the
        // computed point. The handler is called without a step, so no movement of the player mixes
        // into the result.
        body->transform().setPosition(Vector3(0.3f, y, -0.2f));
        ladder->OnTriggerStay(*controller);
    }
};

// A height of the player's feet and the point on the sloped ladder that belongs to it.
struct HeightCase {
    float y;
    Vector3 expected;
};

class SlopedLadder : public LadderVolume, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(SlopedLadder, GivesThePointOfTheLadderAtThePlayersHeight) {
    // The point is found by the share of the height. At y = 1 the player is 1/4 of the way up a
    // rise of 4, so the point is a quarter of (2, 4, 6), which is (0.5, 1, 1.5).
    Build(Vector3(0, 0, 0), Vector3(2, 4, 6));
    StayAt(GetParam().y);
    EXPECT_TRUE(ladder->test);
    EXPECT_TRUE(body->climbladder);
    ExpectNear(ladder->wantedLadderposition, GetParam().expected);
    ExpectNear(body->ladderposition, GetParam().expected);
    ExpectNear(body->climbdirection, Vector3(2, 4, 6).normalized());
}

// Both ends, the middle and one quarter, so a mistake in the share cannot hide behind the easy
// values.
INSTANTIATE_TEST_SUITE_P(Heights, SlopedLadder,
                         ::testing::Values(HeightCase{0, Vector3(0, 0, 0)}, HeightCase{4, Vector3(2, 4, 6)},
                                           HeightCase{2, Vector3(1, 2, 3)}, HeightCase{1, Vector3(0.5f, 1, 1.5f)}));

TEST_F(LadderVolume, AVerticalLadderKeepsTheBottomsXAndZAtEveryHeight) {
    Build(Vector3(1, 0, 2), Vector3(1, 5, 2));
    // 6.5 lies above the ladder's top at 5: the point keeps following the player's height and is
    // not held at the end.
    for (float y : {0.0f, 1.3f, 5.0f, 6.5f}) {
        StayAt(y);
        ExpectNear(ladder->wantedLadderposition, Vector3(1, y, 2));
    }
    ExpectNear(body->climbdirection, Vector3(0, 1, 0));
}

TEST_F(LadderVolume, EndsAtOneHeightGiveTheBottomPointInsteadOfNoNumber) {
    // Both ends at y = 1 give a rise of 0, and dividing by it would produce no usable number. The
    // result takes x and z from the bottom and y from the player, here 2.
    Build(Vector3(0, 1, 0), Vector3(3, 1, 0));
    StayAt(2);
    ExpectNear(ladder->wantedLadderposition, Vector3(0, 2, 0));
}

TEST_F(LadderVolume, HandsThePlayerTheDirectionToFaceAndTheLaddersRotation) {
    Build(Vector3(0, 0, 0), Vector3(0, 4, 0));
    StayAt(1);
    // The ladder object faces -z; the climber faces the other way, towards the ladder.
    ExpectNear(body->ladderforward, Vector3(0, 0, 1));
    // The rotation is passed on as the ladder has it, without the half turn that the forward
    // direction gets.
    EXPECT_NEAR(engine::Quaternion::Angle(body->ladderRotation, ladder->transform().rotation()), 0, 0.01f);
}

TEST_F(LadderVolume, ANonPlayerColliderClearsTheFlagAndLeavesThePlayerAlone) {
    Build(Vector3(0, 0, 0), Vector3(0, 4, 0));
    // Starts a climb first, so there is state that the crate could wrongly overwrite.
    StayAt(1);
    ASSERT_TRUE(ladder->test);
    const Vector3 before = body->ladderposition;

    GameObject& crate = world.CreateObject("Crate");
    auto& box = crate.AddComponent<engine::BoxCollider>();
    crate.transform().setPosition(Vector3(0, 3, 0));
    // Only the ladder's own flag reacts to the crate. The player goes on climbing with the point
    // from the last real contact.
    ladder->OnTriggerStay(box);
    EXPECT_FALSE(ladder->test);
    EXPECT_TRUE(body->climbladder);
    ExpectNear(body->ladderposition, before);
}

TEST_F(LadderVolume, LeavingTheVolumeEndsTheClimb) {
    Build(Vector3(0, 0, 0), Vector3(0, 4, 0));
    StayAt(1);
    // Leaving has to clear both flags, the player's and the ladder's.
    ladder->OnTriggerExit(*controller);
    EXPECT_FALSE(body->climbladder);
    EXPECT_FALSE(ladder->test);
}

TEST_F(LadderVolume, APlayerOffTheGroundInTheVolumeClimbsWithTheStickAndStopsOnLeaving) {
    Build(Vector3(0, 0, 0.5f), Vector3(0, 8, 0.5f));
    // Inside the volume and 1.5 above the floor. From here on the physics step has to deliver the
    // trigger contact by itself; no handler is called by hand.
    body->transform().setPosition(Vector3(0, 1.5f, 0.5f));
    world.input().SetAxis("Vertical", 1);
    world.StepSeconds(0.5f, kFrame);
    EXPECT_TRUE(body->climbladder);
    const float climbed = body->transform().position().y;
    // The start was 1.5, so the player must have gained more than half a unit in half a second.
    EXPECT_GT(climbed, 2.0f) << "about climbspeed x 0.5 s up";

    world.input().SetAxis("Vertical", 0);
    // Moves the player out past the volume's edge at x = 1, so the exit must be noticed from the
    // changed position alone.
    body->transform().setPosition(Vector3(8, 1, 0));
    world.StepSeconds(0.3f, kFrame);
    EXPECT_FALSE(body->climbladder);
}

TEST(EdgeClimbTrigger, AnythingEnteringSwitchesTheOtherTriggerOnForGood) {
    engine::World world;
    GameObject& target = world.CreateObject("EdgeTrigger");
    // Far from the path of the mover, so the collider can be enabled only through the switch and
    // not by a contact of its own.
    target.transform().setPosition(Vector3(20, 0, 0));
    auto& edge = target.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) { b.isTrigger = true; });
    edge.setEnabled(false);
    GameObject& switcher = world.CreateObject("EdgeSwitch");
    switcher.AddComponent<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.isTrigger = true;
        b.size = Vector3(2, 2, 2);
    });
    switcher.AddComponent<EdgeClimbTriggerActivate>([&](EdgeClimbTriggerActivate& e) { e.triggerToActivate = &edge; });

    // An untagged object without a player component, because the switch is meant to react to
    // whatever enters. Being kinematic and without gravity, it stays exactly where the test puts
    // it.
    GameObject& mover = world.CreateObject("Mover");
    mover.transform().setPosition(Vector3(-10, 0, 0));
    mover.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) {
        b.isKinematic = true;
        b.useGravity = false;
    });
    mover.AddComponent<engine::BoxCollider>();
    world.StepFrames(3, kFrame);
    EXPECT_FALSE(edge.enabled());

    mover.transform().setPosition(Vector3(0, 0, 0));
    // A few frames give the physics time to report the entry after the jump in position.
    world.StepFrames(3, kFrame);
    EXPECT_TRUE(edge.enabled());
    // Leaving again must not undo the switch.
    mover.transform().setPosition(Vector3(-10, 0, 0));
    world.StepFrames(3, kFrame);
    EXPECT_TRUE(edge.enabled());
}

}  // namespace
}  // namespace game::test
