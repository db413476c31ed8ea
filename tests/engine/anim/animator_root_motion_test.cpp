/*
 * Plays clips that carry a constant linear or angular velocity and checks how far the object moves
 * or turns. Each step turns clip time into a displacement that the animator reports as its delta
 * position. It then applies the displacement to the transform, unless root motion is off or a
 * component answers the move operation.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimTestSupport.h"

namespace engine::test {
namespace {

// "Walk" comes first and is therefore the state that plays by default. Its speed follows the
// "speed" parameter, while "Lunge" does not loop and ends after 0.5 s.
const char* kWalker = R"({"parameters": [{"name": "speed", "type": "float", "default": 1}],
    "states": [{"name": "Walk", "length": 1, "loop": true, "speedParameter": "speed",
                "rootMotion": {"velocity": [0, 0, 2]}},
               {"name": "Lunge", "length": 0.5, "rootMotion": {"velocity": [0, 0, 2]}},
               {"name": "Turn", "length": 1, "loop": true, "rootMotion": {"angularVelocity": [0, 90, 0]}}]})";

class RootMotion : public ::testing::Test {
protected:
    World world;
    GameObject& body = world.CreateObject("walker");
    Animator& animator = body.AddComponent<Animator>([](Animator& a) {
        a.controller = ParseController(kWalker);
        a.applyRootMotion = true;
    });
    // A yaw of 90 degrees turns the clips' forward +z into world +x, so a test can tell motion
    // along the facing from motion along a fixed axis.
    void SetUp() override { body.transform().setEulerAngles({0, 90, 0}); }  // facing +x
};

TEST_F(RootMotion, TheObjectWalksAlongItsFacingAtTheStatesVelocity) {
    world.StepFrames(60);
    Vector3 p = body.transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    // The delta covers the last frame alone: 2 units per second over 1/60 s.
    EXPECT_NEAR(animator.deltaPosition().magnitude(), 2.0f / 60, 1e-5f);
}

TEST_F(RootMotion, TheMotionScalesWithPlaybackSpeed) {
    animator.SetFloat("speed", 2);
    animator.speed = 0.5f;  // together: speed 1
    world.StepFrames(30);
    // 2 times 0.5 gives normal speed, so 0.5 s at 2 units per second covers 1 unit.
    EXPECT_NEAR(body.transform().position().x, 1.0f, 1e-3f);
}

TEST_F(RootMotion, AClipThatDoesNotLoopStopsMovingAtItsEnd) {
    animator.Play("Lunge");
    world.StepFrames(60);
    // One second passes, but the clip moves the object only during its 0.5 s: 0.5 times 2 is 1.
    EXPECT_NEAR(body.transform().position().x, 1.0f, 1e-3f);
    EXPECT_EQ(animator.deltaPosition(), Vector3::zero());
}

TEST_F(RootMotion, AngularRootMotionTurnsTheObject) {
    animator.Play("Turn");
    world.StepFrames(30);
    // The starting yaw of 90 plus half a second at 90 degrees per second makes 135.
    EXPECT_NEAR(body.transform().eulerAngles().y, 135.0f, 0.05f);
}

TEST_F(RootMotion, WithRootMotionOffTheMotionIsReportedButNotApplied) {
    animator.applyRootMotion = false;
    world.StepFrames(10);
    EXPECT_EQ(body.transform().position(), Vector3::zero());
    EXPECT_GT(animator.deltaPosition().x, 0.0f);
}

TEST_F(RootMotion, AComponentAnsweringOnAnimatorMoveMovesTheObjectItself) {
    struct Mover : Component {
        ZED_COMPONENT(Mover)
    public:
        Vector3 received;
        int calls = 0;
        void Fields(FieldVisitor& v) override { v.op("OnAnimatorMove", this, &Mover::OnAnimatorMove); }
        void OnAnimatorMove() {
            ++calls;
            // Thirty deltas of 2/60 add up to 1, the distance the animator would otherwise have
            // applied itself.
            received += GetComponent<Animator>()->deltaPosition();
        }
    };
    auto& mover = body.AddComponent<Mover>();
    world.StepFrames(30);
    EXPECT_EQ(mover.calls, 30);
    EXPECT_NEAR(mover.received.x, 1.0f, 1e-3f);
    EXPECT_EQ(body.transform().position(), Vector3::zero());
}

}  // namespace
}  // namespace engine::test
