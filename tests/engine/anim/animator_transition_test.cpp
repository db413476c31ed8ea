/*
 * Drives state machines by parameters, triggers, exit times and direct calls, and checks which
 * state is current after a given number of frames. Conditions are evaluated while the world steps,
 * so a parameter change shows its effect on the state after the next frame, whereas Play switches
 * at once. During a crossfade the source stays the current state and the target is reported as the
 * next one, until the fade ends. Some tests use the example asset; others parse a small controller
 * made for one rule.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimTestSupport.h"

namespace engine::test {
namespace {

using AnimatorTransitions = ZombieFixture;

TEST_F(AnimatorTransitions, TheDefaultStatePlaysFirst) {
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(state(1), "Empty");
    frames(30);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Idle"));
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 0.25f, 1e-4f);  // 0.5 s of a 2 s loop
}

TEST_F(AnimatorTransitions, AnIntParameterStartsACrossfadeThatCompletesAfterItsDuration) {
    animator.SetInteger("animState", 7);
    // The condition is seen in this frame, which also starts the fade, so "Idle" is still current.
    frames(1);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(animator.GetNextStateInfo().name, "Chase");
    frames(10);  // 0.18 s of the 0.2 s fade
    EXPECT_TRUE(animator.IsInTransition());
    // 13 frames are 0.217 s, past the 0.2 s fade.
    frames(2);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(state(), "Chase");
    // Outside a transition there is no next state, and its info has an empty name.
    EXPECT_TRUE(animator.GetNextStateInfo().name.empty());
}

TEST_F(AnimatorTransitions, ATriggerIsConsumedByTheTransitionThatUsesItAndFiresItOnce) {
    animator.SetTrigger("Taunt");
    EXPECT_TRUE(animator.IsTriggerSet("Taunt"));
    frames(1);
    // One frame is enough to arrive, so this transition has no fade that would keep "Idle"
    // current.
    EXPECT_EQ(state(), "Taunt");
    EXPECT_FALSE(animator.IsTriggerSet("Taunt"));
    frames(120);
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(listener.count("Roar"), 1);
}

// "A" is listed first and is the default. The "Go" trigger can be used only from "B", while "Hurt"
// leads to "Stagger" from any state.
const char* kDoor = R"({"parameters": [{"name": "Go", "type": "trigger"}, {"name": "Hurt", "type": "bool"}],
    "states": [{"name": "A", "length": 1, "loop": true}, {"name": "B", "length": 1, "loop": true},
               {"name": "Stagger", "length": 1}],
    "transitions": [{"from": "B", "to": "A", "conditions": [{"parameter": "Go", "mode": "if"}]},
                    {"from": "any", "to": "Stagger", "conditions": [{"parameter": "Hurt", "mode": "if"}]}]})";

TEST(AnimatorTriggers, ATriggerNoTransitionCanUseStaysSetUntilOneCan) {
    World world;
    auto& a = world.CreateObject("door").AddComponent<Animator>(
        [](Animator& x) { x.controller = ParseController(kDoor); });
    a.SetTrigger("Go");
    world.StepFrames(30);
    EXPECT_EQ(a.GetCurrentStateInfo().name, "A");
    EXPECT_TRUE(a.IsTriggerSet("Go"));
    // Now the machine is in "B", where a transition waits for "Go", so the trigger set half a
    // second ago is used up in the next frame.
    a.Play("B");
    world.StepFrames(1);
    EXPECT_EQ(a.GetCurrentStateInfo().name, "A");
    EXPECT_FALSE(a.IsTriggerSet("Go"));
}

TEST(AnimatorTriggers, AResetTriggerIsNotUsed) {
    World world;
    auto& a = world.CreateObject("door").AddComponent<Animator>(
        [](Animator& x) { x.controller = ParseController(kDoor); });
    a.Play("B");
    a.SetTrigger("Go");
    // "B" has a transition on "Go" that would fire in the first frame; the reset has to withdraw
    // the trigger before that.
    a.ResetTrigger("Go");
    world.StepFrames(10);
    EXPECT_EQ(a.GetCurrentStateInfo().name, "B");
}

TEST(AnimatorAnyState, AnAnyStateTransitionRestartsItsTargetOnlyWhenAllowedTo) {
    for (bool toSelf : {false, true}) {
        std::string json = kDoor;
        auto pos = json.find(R"({"from": "any")");
        // Inserting just behind the opening brace makes the option the first key of the any-state
        // transition and leaves the rest of the JSON as it was.
        if (toSelf) json.insert(pos + 1, R"("canTransitionToSelf": true, )");
        World world;
        auto& a = world.CreateObject("door").AddComponent<Animator>(
            [&](Animator& x) { x.controller = ParseController(json); });
        a.SetBool("Hurt", true);
        world.StepFrames(31);  // enters Stagger on the first frame, then holds "Hurt" for 0.5 s
        AnimatorStateInfo info = a.GetCurrentStateInfo();
        EXPECT_EQ(info.name, "Stagger");
        // "Hurt" stays true, so the transition fires again in each frame and the time stays within
        // one frame, about 0.017 of the 1 s clip. Without the option, the 30 frames after entry
        // add up to 0.5.
        if (toSelf) EXPECT_LT(info.normalizedTime, 0.02f) << "restarted every frame";
        else EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-3f) << "played on undisturbed";
    }
}

TEST(AnimatorExitTime, InALoopingStateAnExitTimeBelowOneWaitsForTheNextPassOfThatPoint) {
    World world;
    auto& a = world.CreateObject("looper").AddComponent<Animator>([](Animator& x) {
        x.controller = ParseController(R"({"parameters": [{"name": "Ready", "type": "bool"}],
            "states": [{"name": "Loop", "length": 1, "loop": true}, {"name": "End", "length": 1}],
            "transitions": [{"from": "Loop", "to": "End", "hasExitTime": true, "exitTime": 0.5,
                             "conditions": [{"parameter": "Ready", "mode": "if"}]}]})");
    });
    // The flag is set after the exit point at 0.5 has gone by. A plain test for "time above 0.5"
    // would leave right away, which the check at 1.2 rules out.
    world.StepFrames(42);  // 0.7: past this loop's exit point
    a.SetBool("Ready", true);
    world.StepFrames(30);  // 1.2
    EXPECT_EQ(a.GetCurrentStateInfo().name, "Loop");
    // The exit point comes round again at 1.5, and 92 frames are 1.53 s. The flag has been true
    // since 0.7, so both requirements are met there.
    world.StepFrames(20);  // 1.53: the next loop passed 0.5
    EXPECT_EQ(a.GetCurrentStateInfo().name, "End");
}

// One row: the function changes parameters on a fresh animator, and the state named must be
// current one frame later.
struct ConditionCase {
    const char* what;
    std::function<void(Animator&)> set;
    const char* expected;
};

class AnimatorConditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(AnimatorConditions, ATransitionIsTakenWhenAllItsConditionsHold) {
    const ConditionCase& c = GetParam();
    World world;
    auto& a = world.CreateObject("x").AddComponent<Animator>([](Animator& x) {
        // The defaults (f 0.5, n 2, b true) satisfy none of the four transitions, so a row has to
        // change something to leave "Start". Only "Fast" has two conditions, and both must hold.
        x.controller = ParseController(R"({
            "parameters": [{"name": "f", "type": "float", "default": 0.5}, {"name": "n", "type": "int", "default": 2},
                           {"name": "b", "type": "bool", "default": true}],
            "states": [{"name": "Start", "length": 1}, {"name": "Fast", "length": 1}, {"name": "Slow", "length": 1},
                       {"name": "Other", "length": 1}, {"name": "Off", "length": 1}],
            "transitions": [
                {"from": "Start", "to": "Fast", "conditions": [{"parameter": "f", "mode": "greater", "threshold": 1},
                                                               {"parameter": "n", "mode": "equals", "threshold": 2}]},
                {"from": "Start", "to": "Slow", "conditions": [{"parameter": "f", "mode": "less", "threshold": 0.1}]},
                {"from": "Start", "to": "Other", "conditions": [{"parameter": "n", "mode": "notEquals", "threshold": 2}]},
                {"from": "Start", "to": "Off", "conditions": [{"parameter": "b", "mode": "ifNot"}]}]})");
    });
    c.set(a);
    world.StepFrames(1);
    EXPECT_EQ(a.GetCurrentStateInfo().name, c.expected) << c.what;
}

// With f at 1.5 and n at 4, "Fast" fails on its int condition, "Slow" fails because f is not below
// 0.1, and "Other" is taken because n differs from 2. An f of exactly 1 does not leave "Start",
// since "greater" is strict.
INSTANTIATE_TEST_SUITE_P(
    Conditions, AnimatorConditions,
    ::testing::Values(
        ConditionCase{"defaults hold none", [](Animator&) {}, "Start"},
        ConditionCase{"float above threshold and int equal", [](Animator& a) { a.SetFloat("f", 1.5f); }, "Fast"},
        ConditionCase{"float above but int differs",
                      [](Animator& a) {
                          a.SetFloat("f", 1.5f);
                          a.SetInteger("n", 4);
                      },
                      "Other"},
        ConditionCase{"a threshold itself is not above", [](Animator& a) { a.SetFloat("f", 1.0f); }, "Start"},
        ConditionCase{"float below threshold", [](Animator& a) { a.SetFloat("f", 0.05f); }, "Slow"},
        ConditionCase{"bool cleared", [](Animator& a) { a.SetBool("b", false); }, "Off"}));

TEST_F(AnimatorTransitions, PlaySwitchesAtOnceAndCrossFadeBlendsForItsDuration) {
    EXPECT_TRUE(animator.Play("Attack"));
    // No frame has passed since the call, so the switch is immediate.
    EXPECT_EQ(state(), "Attack");
    frames(6);
    EXPECT_TRUE(animator.CrossFade("Chase", 0.5f));
    // 15 frames are 0.25 s, half of the fade. The 16 below bring it to 31 frames, or 0.517 s, just
    // past its end.
    frames(15);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.GetNextStateInfo().name, "Chase");
    frames(16);
    EXPECT_EQ(state(), "Chase");
    EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(AnimatorTransitions, PlayingAnUnknownStateIsRefusedWithOneWarning) {
    EXPECT_FALSE(animator.Play("Dance"));
    EXPECT_FALSE(animator.Play("Dance"));
    EXPECT_EQ(state(), "Idle");
    // The repeated call is refused as well but adds no second warning.
    EXPECT_EQ(world.log().count("state 'Dance' does not exist"), 1u);
}

TEST_F(AnimatorTransitions, NormalizedTimeCountsFinishedLoops) {
    animator.Play("Chase");
    frames(90);
    AnimatorStateInfo info = animator.GetCurrentStateInfo();
    // The whole part counts finished loops and the fraction is the position in the current one:
    // 1.5 s of a 1 s clip is one loop and a half.
    EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_EQ(info.clip, "zombie_walk");
    EXPECT_TRUE(info.loop);
}

TEST_F(AnimatorTransitions, ASpeedParameterScalesTheStatesPlayback) {
    animator.Play("Chase");
    animator.SetFloat("speed", 2);
    frames(30);
    // Half a second at speed 2 plays one full second of the clip.
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo().speed, 2.0f);
}

TEST_F(AnimatorTransitions, EachLayerRunsItsOwnStateMachineOnTheSharedParameters) {
    animator.SetTrigger("Swipe");
    frames(1);
    EXPECT_TRUE(animator.GetCurrentStateInfo(1).IsName("Swipe"));
    EXPECT_EQ(state(0), "Idle");
    // 51 frames in all are 0.85 s, just beyond the swipe. The base layer stays in "Idle" after the
    // trigger, because the transition belongs to layer 1.
    frames(50);  // the 0.8 s swipe ends
    EXPECT_EQ(state(1), "Empty");
    EXPECT_EQ(animator.layerCount(), 2);
}

TEST_F(AnimatorTransitions, ALayerTheControllerLacksReadsAsNoState) {
    // The controller has layers 0 and 1. Asking for layer 3 yields an info without a name and a
    // warning in the log.
    EXPECT_TRUE(animator.GetCurrentStateInfo(3).name.empty());
    EXPECT_FALSE(animator.GetCurrentStateInfo(3).IsName(""));
    EXPECT_TRUE(world.log().contains("layer 3 does not exist"));
}

}  // namespace
}  // namespace engine::test
