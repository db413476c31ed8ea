/*
 * Drives a component's coroutines and named delayed calls through a World that is stepped by hand,
 * so time passes only when a test asks for it. Routines append markers to a shared list, which
 * shows both how far they got and in what order. Between them the tests cover game time against
 * real time, frame and fixed-step waits, nesting, and what ends a routine early.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

// Runs scripted routines and counts what they reached.
class Runner : public Component {
    ZED_COMPONENT(Runner)
public:
    std::vector<std::string> reached;
    int ticks = 0;
    // Read by the UntilFlag condition; a test raises it between two steps.
    bool flag = false;

    // Registers Tick under the string that the tests pass to Invoke, InvokeRepeating and
    // CancelInvoke.
    void Fields(FieldVisitor& v) override { v.op("Tick", this, &Runner::Tick); }
    void Tick() { ++ticks; }

    Routine WaitScaled(float s) {
        reached.push_back("begin");
        co_await Wait::Seconds(s);
        reached.push_back("scaled");
    }
    // Leaves no marker at the start, so the list stays empty until the wait is over.
    Routine WaitReal(float s) {
        co_await Wait::Realtime(s);
        reached.push_back("real");
    }
    Routine Frames() {
        reached.push_back("f0");
        co_await Wait::NextFrame();
        reached.push_back("f1");
        co_await Wait::NextFrame();
        reached.push_back("f2");
    }
    Routine Inner() {
        reached.push_back("inner-begin");
        co_await Wait::Seconds(0.1f);
        reached.push_back("inner-end");
    }
    Routine Outer() {
        reached.push_back("outer-begin");
        co_await Inner();
        reached.push_back("outer-end");
    }
    Routine UntilFlag() {
        // The lambda reads flag through this, so it sees the current value at each check and needs
        // the component alive while waiting.
        co_await Wait::Until([this] { return flag; });
        reached.push_back("flag");
    }
    Routine Fixed() {
        co_await Wait::FixedStep();
        reached.push_back("fixed");
    }
};

// Each test gets a fresh world. It must be declared before runner, whose initializer creates the
// object in it.
struct RoutineTest : ::testing::Test {
    World world;
    Runner& runner = world.CreateObject("runner").AddComponent<Runner>();
};

TEST_F(RoutineTest, ARoutineRunsSynchronouslyToItsFirstWait) {
    runner.StartCoroutine(runner.WaitScaled(1.0f));
    // No step has been taken, so the marker can only come from the StartCoroutine call itself.
    EXPECT_EQ(runner.reached, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, AScaledWaitEndsAfterItsGameSecondsAndFreezesAtTimeScaleZero) {
    runner.StartCoroutine(runner.WaitScaled(0.5f));
    world.StepSeconds(0.3f, 0.1f);
    world.setTimeScale(0);
    // With 0.3 of the 0.5 seconds used up, two more seconds at scale zero must add nothing; the
    // final 0.2 then completes the wait.
    world.StepSeconds(2.0f, 0.1f);
    EXPECT_EQ(runner.reached.size(), 1u);
    world.setTimeScale(1);
    world.StepSeconds(0.2f, 0.1f);
    EXPECT_EQ(runner.reached.back(), "scaled");
}

TEST_F(RoutineTest, ARealtimeWaitRunsOnAtTimeScaleZero) {
    world.setTimeScale(0);
    runner.StartCoroutine(runner.WaitReal(2.0f));
    // 1.9 seconds fall short of the 2.0 second wait, and the later 0.2 carries it past.
    world.StepSeconds(1.9f, 0.1f);
    EXPECT_TRUE(runner.reached.empty());
    world.StepSeconds(0.2f, 0.1f);
    EXPECT_EQ(runner.reached, (std::vector<std::string>{"real"}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    runner.StartCoroutine(runner.Frames());
    EXPECT_EQ(runner.reached.size(), 1u);
    world.Step(0.01f);
    EXPECT_EQ(runner.reached.size(), 2u);
    world.Step(0.01f);
    EXPECT_EQ(runner.reached.size(), 3u);
}

TEST_F(RoutineTest, ANestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    runner.StartCoroutine(runner.Outer());
    // The inner routine begins within the same call, with no frame between the two markers.
    EXPECT_EQ(runner.reached, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    world.StepSeconds(0.2f, 0.05f);
    EXPECT_EQ(runner.reached, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
    // Finished routines, nested ones included, leave the scheduler.
    EXPECT_EQ(world.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, ConditionAndFixedStepWaitsResumeWhenDue) {
    runner.StartCoroutine(runner.UntilFlag());
    runner.StartCoroutine(runner.Fixed());
    world.Step(0.01f);  // shorter than a physics step
    EXPECT_TRUE(runner.reached.empty());
    runner.flag = true;
    world.Step(0.02f);
    // Fixed comes first although UntilFlag was started earlier: within a frame, fixed-step waits
    // resume ahead of conditions.
    EXPECT_EQ(runner.reached, (std::vector<std::string>{"fixed", "flag"}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutinesForGood) {
    runner.StartCoroutine(runner.WaitScaled(0.1f));
    runner.gameObject().SetActive(false);
    // Deactivation removes the routine at once, without waiting for a step.
    EXPECT_EQ(world.scheduler().routineCount(), 0u);
    runner.gameObject().SetActive(true);
    world.StepSeconds(0.5f, 0.1f);
    // Reactivating does not resume it, so "scaled" never appears.
    EXPECT_EQ(runner.reached, (std::vector<std::string>{"begin"}));

    runner.StartCoroutine(runner.WaitScaled(0.1f));
    world.Destroy(&runner.gameObject());
    world.StepSeconds(0.5f, 0.1f);
    EXPECT_EQ(world.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    runner.gameObject().SetActive(false);
    // The mark limits the log search to messages written after this point.
    auto mark = world.log().mark();
    EXPECT_EQ(runner.StartCoroutine(runner.WaitScaled(0.1f)), 0u);
    // Calling WaitScaled only creates the routine. Its body runs once StartCoroutine accepts it,
    // so a refusal, reported as id 0, leaves even "begin" out.
    EXPECT_TRUE(runner.reached.empty());
    EXPECT_TRUE(world.log().contains("inactive", mark));
}

TEST_F(RoutineTest, StopCoroutineEndsJustThatRoutine) {
    RoutineId a = runner.StartCoroutine(runner.WaitScaled(0.1f));
    runner.StartCoroutine(runner.WaitReal(0.1f));
    runner.StopCoroutine(a);
    world.StepSeconds(0.3f, 0.1f);
    // The stopped routine had already written "begin" when it started; the other one still
    // finishes.
    EXPECT_EQ(runner.reached, (std::vector<std::string>{"begin", "real"}));
}

TEST_F(RoutineTest, InvokeCallsTheOperationAfterItsDelayAndRepeatsAtItsRate) {
    runner.Invoke("Tick", 0.25f);
    runner.InvokeRepeating("Tick", 1.0f, 0.5f);
    EXPECT_TRUE(runner.IsInvoking("Tick"));
    world.StepSeconds(0.2f, 0.1f);
    EXPECT_EQ(runner.ticks, 0);
    // Time reaches 0.3, the first step past the 0.25 second delay.
    world.StepSeconds(0.1f, 0.1f);
    EXPECT_EQ(runner.ticks, 1);
    world.StepSeconds(1.0f, 0.1f);  // t = 1.3: the repeat fired at 1.0
    EXPECT_EQ(runner.ticks, 2);
    world.StepSeconds(1.0f, 0.1f);  // 1.5 and 2.0
    EXPECT_EQ(runner.ticks, 4);
    runner.CancelInvoke("Tick");
    // Without a name this asks about any pending call; the single invoke has already fired and the
    // repeating one was cancelled.
    EXPECT_FALSE(runner.IsInvoking());
    world.StepSeconds(2.0f, 0.1f);
    EXPECT_EQ(runner.ticks, 4);
}

TEST_F(RoutineTest, InvokesFreezeAtTimeScaleZero) {
    runner.Invoke("Tick", 0.2f);
    world.setTimeScale(0);
    world.StepSeconds(3.0f, 0.1f);
    EXPECT_EQ(runner.ticks, 0);
    world.setTimeScale(1);
    world.StepSeconds(0.3f, 0.1f);
    EXPECT_EQ(runner.ticks, 1);
}

TEST_F(RoutineTest, InvokingAnUnknownOperationLogsAndGoesOn) {
    runner.Invoke("Missing", 0);
    // Taken after Invoke, so the message has to come from the step: an unknown name is reported
    // when the call falls due.
    auto mark = world.log().mark();
    world.Step(0.01f);
    EXPECT_TRUE(world.log().contains("Missing", mark));
    // The failed call is dropped, not kept for another try.
    EXPECT_FALSE(runner.IsInvoking());
}

TEST(Time, TheFrameTimeIsCappedAndScaledAndRealTimeIsNot) {
    World world;
    world.setTimeScale(0.5f);
    world.Step(1.0f);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 1.0f);
    // The one-second frame is first capped to 1/3 second and then halved to 1/6. Scaling before
    // capping would give 1/3 instead.
    EXPECT_FLOAT_EQ(world.time().deltaTime, 0.5f / 3.0f);
    EXPECT_FLOAT_EQ(world.time().realtimeSinceStartup, 1.0f);
    EXPECT_FLOAT_EQ(world.time().time, 0.5f / 3.0f);
    EXPECT_EQ(world.time().frameCount, 1);
}

}  // namespace
}  // namespace engine::test
