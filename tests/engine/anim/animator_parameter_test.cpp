/*
 * Reads and writes parameters through the animator's typed calls and through its inspector fields,
 * and checks the values and the warnings in the world's log. Many tests never step the world,
 * because a write is visible to the next read at once. The rest cover what resets parameters:
 * disabling the object, rebinding, and assigning another controller.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimTestSupport.h"

namespace engine::test {
namespace {

using AnimatorParameters = ZombieFixture;

TEST_F(AnimatorParameters, ParametersStartAtTheirDefaults) {
    EXPECT_EQ(animator.GetInteger("animState"), 0);
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 1.0f);
    EXPECT_FALSE(animator.GetBool("Hit"));
    EXPECT_FALSE(animator.IsTriggerSet("Taunt"));
}

TEST_F(AnimatorParameters, ADampedSetApproachesTheTargetSmoothlyWithoutOvershoot) {
    animator.SetFloat("speed", 0);
    float previous = 0;
    for (int step = 0; step < 20; ++step) {
        // The arguments after the name are the target, the damp time and the time elapsed in this
        // call. Each call moves the value part of the way, so the strict rise must hold for all 20
        // steps.
        animator.SetFloat("speed", 5, 0.3f, 0.1f);
        float now = animator.GetFloat("speed");
        EXPECT_GT(now, previous) << "step " << step;
        EXPECT_LE(now, 5.0f) << "step " << step;
        previous = now;
    }
    EXPECT_NEAR(previous, 5.0f, 0.01f);  // 2 s is several damp times
}

TEST_F(AnimatorParameters, ALongerDampTimeApproachesMoreSlowly) {
    auto after = [&](float dampTime) {
        // Both runs start from 0, so the damp time is the one difference between them.
        animator.SetFloat("speed", 0);
        for (int i = 0; i < 3; ++i) animator.SetFloat("speed", 1, dampTime, 0.1f);
        return animator.GetFloat("speed");
    };
    float quick = after(0.1f);
    float slow = after(0.5f);
    EXPECT_GT(quick, slow);
    EXPECT_GT(slow, 0.0f);
    // The small margin allows for float rounding when the quick run has practically arrived at 1.
    EXPECT_LT(quick, 1.0f + 1e-6f);
}

TEST_F(AnimatorParameters, ADampTimeOfZeroSetsAtOnce) {
    animator.SetFloat("speed", 3, 0, 0.1f);
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 3.0f);
}

TEST_F(AnimatorParameters, AnUnknownParameterWarnsOnceAndReadsAsZero) {
    // Names are case-sensitive: the asset has "speed", not "Speed".
    animator.SetFloat("Speed", 2);
    animator.SetFloat("Speed", 3);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f);
    // Two writes and one read use the unknown name, yet the log holds a single warning.
    EXPECT_EQ(world.log().count("parameter 'Speed' does not exist in controller 'zombie'"), 1u);
}

TEST_F(AnimatorParameters, UsingAParameterAsTheWrongTypeWarnsAndChangesNothing) {
    animator.SetFloat("Hit", 1);
    animator.SetTrigger("animState");
    EXPECT_FALSE(animator.GetBool("Hit"));
    EXPECT_EQ(animator.GetInteger("animState"), 0);
    EXPECT_TRUE(world.log().contains("parameter 'Hit' is of type bool, not float"));
    EXPECT_TRUE(world.log().contains("parameter 'animState' is of type int, not trigger"));
}

TEST_F(AnimatorParameters, DisablingResetsStatesAndParametersUnlessAskedToKeepThem) {
    for (bool keep : {false, true}) {
        animator.keepStateOnDisable = keep;
        // Returns the animator to its defaults, so the second pass does not inherit what the first
        // left behind.
        animator.Rebind();
        animator.SetInteger("animState", 3);
        animator.Play("Attack");
        zombie.SetActive(false);
        zombie.SetActive(true);
        // With keep false the 3 falls back to the default 0 and "Attack" to the default state
        // "Idle"; with keep true both survive the disabling.
        EXPECT_EQ(animator.GetInteger("animState"), keep ? 3 : 0) << "keep " << keep;
        EXPECT_EQ(state(), keep ? "Attack" : "Idle") << "keep " << keep;
    }
}

TEST_F(AnimatorParameters, AnotherControllerRestartsTheMachineWithItsDefaults) {
    animator.SetInteger("animState", 7);
    animator.controller = ParseController(R"({"parameters": [{"name": "animState", "type": "int", "default": 5}],
        "states": [{"name": "Stand", "length": 1}]})");
    // No frame has run since the assignment, so the new controller has to be in force by the next
    // call: 5 is its default, and the old 7 is gone although the parameter has the same name.
    EXPECT_EQ(animator.GetInteger("animState"), 5);
    EXPECT_EQ(state(), "Stand");
}

TEST_F(AnimatorParameters, WithoutAControllerCallsWarnOnceAndDoNothing) {
    animator.controller = nullptr;
    animator.SetBool("Hit", true);
    EXPECT_FALSE(animator.GetBool("Hit"));
    EXPECT_FALSE(animator.Play("Idle"));
    frames(2);
    // The calls above and two frames of updates together may log this once.
    EXPECT_EQ(world.log().count("has no controller"), 1u);
}

TEST_F(AnimatorParameters, TheInspectorSeesTheControllerByNameAndTheParametersAsFields) {
    struct Reader : FieldVisitor {
        std::map<std::string, FieldRef> fields;
        // The name arrives as a view, so the key is stored as a string of its own.
        void visitField(std::string_view name, const FieldRef& ref) override { fields.emplace(std::string(name), ref); }
    } reader;
    animator.SetInteger("animState", 7);
    animator.Fields(reader);
    ASSERT_TRUE(reader.fields.count("runtimeAnimatorController"));
    EXPECT_EQ(*reader.fields.at("runtimeAnimatorController").get().as<std::string>(), "zombie");
    ASSERT_TRUE(reader.fields.count("parameter/animState"));
    EXPECT_EQ(*reader.fields.at("parameter/animState").get().as<int>(), 7);
    // A field reference works in both directions: setting it changes the animator's parameter, as
    // the next line reads back.
    EXPECT_TRUE(reader.fields.at("parameter/Hit").set(Value(true)));
    EXPECT_TRUE(animator.GetBool("Hit"));
}

}  // namespace
}  // namespace engine::test
