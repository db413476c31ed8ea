// hello, step, scene, load, timescale: the world's clock and scenes.
#include "AutomationFixture.h"

namespace app::test {
namespace {

using WorldCommands = AutomationTest;

// Three frames run first so that the reported frame differs from a fresh world's 0. The scene is
// compared as a whole object, so an extra or missing key fails too.
TEST_F(WorldCommands, HelloReportsTheVersionSceneAndFrame) {
    world.StepFrames(3);
    Json hello = ok({{"cmd", "hello"}});
    EXPECT_EQ(hello["version"], "1");
    EXPECT_EQ(hello["scene"], (Json{{"index", 1}, {"name", "Arena"}}));
    EXPECT_EQ(hello["frame"], 3);
}

// Four frames of 0.05 s give 0.2 s. The tolerance allows for rounding in the summed frame times,
// and Counter confirms that objects were updated once per frame.
TEST_F(WorldCommands, StepAdvancesTheGivenFramesWithTheGivenFrameTime) {
    Json stepped = ok({{"cmd", "step"}, {"frames", 4}, {"dt", 0.05}});
    EXPECT_EQ(stepped["frame"], 4);
    EXPECT_NEAR(stepped["time"].get<double>(), 0.2, 1e-5);
    EXPECT_EQ(stepped["scene"]["name"], "Arena");
    EXPECT_EQ(world.Find("Player")->GetComponent<Counter>()->updates, 4);
}

// Half a second at the default 1/60 s is 30 frames. The reply holds the world's running total, so
// the plain step that follows reports 31, not 1.
TEST_F(WorldCommands, StepBySecondsRunsWholeFramesUntilTheTimeHasPassedAndDefaultsToOneFrame) {
    EXPECT_EQ(ok({{"cmd", "step"}, {"seconds", 0.5}})["frame"], 30);
    EXPECT_EQ(ok({{"cmd", "step"}})["frame"], 31);
    EXPECT_NEAR(world.time().unscaledDeltaTime, 1.0 / 60.0, 1e-7);
}

// Covers wrong types, a fractional count, values out of range at both ends, and frames given
// together with seconds, which is refused even though each is valid alone.
TEST_F(WorldCommands, StepRefusesIllTypedOrOutOfRangeParameters) {
    const Json cases[] = {
        {{"cmd", "step"}, {"frames", -1}},
        {{"cmd", "step"}, {"frames", 2.5}},
        {{"cmd", "step"}, {"frames", "3"}},
        {{"cmd", "step"}, {"frames", 1e12}},
        {{"cmd", "step"}, {"seconds", -0.5}},
        {{"cmd", "step"}, {"seconds", 1e30}},
        {{"cmd", "step"}, {"dt", 0}},
        {{"cmd", "step"}, {"dt", 5}},
        {{"cmd", "step"}, {"frames", 1}, {"seconds", 1.0}},
    };
    for (const Json& c : cases) EXPECT_EQ(fails(c), "bad_params") << c.dump();
    EXPECT_EQ(world.time().frameCount, 0);
}

// In window mode the host runs the frames, so a client there has to use wait, which does work in
// that mode.
TEST_F(WorldCommands, StepIsRefusedInWindowMode) {
    host.isHeadless = false;
    EXPECT_EQ(fails({{"cmd", "step"}, {"frames", 1}}), "bad_params");
    EXPECT_EQ(world.time().frameCount, 0);
}

TEST_F(WorldCommands, SceneReportsIndexNameAndWhetherALoadIsUnderway) {
    EXPECT_EQ(ok({{"cmd", "scene"}}), (Json{{"index", 1}, {"name", "Arena"}, {"loading", false}}));
    (void)world.LoadSceneAsync("Boot");
    // The load counts as underway as soon as it is requested, before any frame has run.
    EXPECT_EQ(ok({{"cmd", "scene"}})["loading"], true);
}

// Each load is followed by one step before the new scene is checked. Player belongs to Arena,
// index 1, so it vanishes with Boot and is back exactly once after the return.
TEST_F(WorldCommands, LoadReplacesTheSceneByNameOrIndex) {
    ok({{"cmd", "load"}, {"scene", "Boot"}});
    ok({{"cmd", "step"}});
    EXPECT_EQ(ok({{"cmd", "scene"}})["name"], "Boot");
    EXPECT_TRUE(ok({{"cmd", "find"}, {"name", "Player"}})["objects"].empty());
    ok({{"cmd", "load"}, {"scene", 1}});
    ok({{"cmd", "step"}});
    EXPECT_EQ(ok({{"cmd", "find"}, {"name", "Player"}})["objects"].size(), 1u);
}

TEST_F(WorldCommands, LoadEndsABackgroundLoadHeldForActivationSoScenesCanBeWaitedFor) {
    auto held = world.LoadSceneAsync("Boot");
    // With activation withheld the load stays pending through the steps below, and a wait for a
    // scene that is no longer loading could not be met.
    held->allowSceneActivation = false;
    ok({{"cmd", "step"}, {"frames", 3}});
    ok({{"cmd", "load"}, {"scene", "Arena"}});
    EXPECT_EQ(ok({{"cmd", "scene"}})["loading"], false);
    EXPECT_EQ(ok({{"cmd", "wait"}, {"until", "scene"}, {"scene", "Arena"}, {"max_frames", 5}})["frames"], 0);
    // Ten more frames would give the abandoned Boot load time to take over if it were still
    // pending.
    ok({{"cmd", "step"}, {"frames", 10}});
    EXPECT_EQ(ok({{"cmd", "scene"}})["name"], "Arena");
}

TEST_F(WorldCommands, LoadOfASceneNotInTheBuildIsNotFoundAndOfAnIllTypedOneBadParams) {
    EXPECT_EQ(fails({{"cmd", "load"}, {"scene", "Moon"}}), "not_found");
    EXPECT_EQ(fails({{"cmd", "load"}, {"scene", 7}}), "not_found");
    // A boolean is refused as the wrong type instead of being converted to index 1, which would be
    // a valid scene.
    EXPECT_EQ(fails({{"cmd", "load"}, {"scene", true}}), "bad_params");
    EXPECT_EQ(fails({{"cmd", "load"}}), "bad_params");
    EXPECT_EQ(world.activeSceneName(), "Arena");
}

// Without a value the command only reports. 0.5 has an exact binary form, so it can be compared
// directly, and it must survive both refused changes.
TEST_F(WorldCommands, TimescaleSetsAndReportsTheScale) {
    EXPECT_EQ(ok({{"cmd", "timescale"}})["value"], 1);
    EXPECT_EQ(ok({{"cmd", "timescale"}, {"value", 0.5}})["value"], 0.5);
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.5f);
    EXPECT_EQ(fails({{"cmd", "timescale"}, {"value", -1}}), "bad_params");
    EXPECT_EQ(fails({{"cmd", "timescale"}, {"value", "fast"}}), "bad_params");
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.5f);
}

}  // namespace
}  // namespace app::test
