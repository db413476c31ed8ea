/*
 * Checks how Input turns presses, key states and axis values, set between frames, into what game
 * code reads during a frame. Changes are made first and World::Step then brings them into effect,
 * so each check follows a step. Down and up edges last for one frame, while held states persist
 * until released.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

TEST(Input, AButtonReadsDownForOneFrameThenHeldThenUpForOneFrame) {
    World world;
    Input& in = world.input();
    in.PressButton("Fire1");
    world.Step(0.016f);
    EXPECT_TRUE(in.GetButtonDown("Fire1"));
    EXPECT_TRUE(in.GetButton("Fire1"));
    world.Step(0.016f);
    EXPECT_FALSE(in.GetButtonDown("Fire1"));
    EXPECT_TRUE(in.GetButton("Fire1"));
    in.ReleaseButton("Fire1");
    world.Step(0.016f);
    EXPECT_TRUE(in.GetButtonUp("Fire1"));
    EXPECT_FALSE(in.GetButton("Fire1"));
    world.Step(0.016f);
    EXPECT_FALSE(in.GetButtonUp("Fire1"));
}

TEST(Input, APressAndReleaseBetweenTwoFramesStillReadsAsDownThenUp) {
    World world;
    Input& in = world.input();
    in.PressButton("Jump");
    in.ReleaseButton("Jump");
    world.Step(0.016f);
    EXPECT_TRUE(in.GetButtonDown("Jump"));
    EXPECT_TRUE(in.GetButtonUp("Jump"));
    // Both edges of a tap fall into the same frame, so down, up and held are all true together.
    EXPECT_TRUE(in.GetButton("Jump")) << "a tap counts as held for its frame";
    world.Step(0.016f);
    EXPECT_FALSE(in.GetButton("Jump"));
}

TEST(Input, AxesReadRawAtOnceOrSmoothedAtTheirRate) {
    World world;
    Input& in = world.input();
    in.SetAxis("Mouse X", 0.7f);
    in.SetAxisSmoothing("Horizontal", 3.0f);
    in.SetAxis("Horizontal", 1.0f);
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 0.7f);
    // A smoothed axis moves at its rate of 3 per second, giving 0.3 after 0.1 s. The raw reading
    // is already at the target, as is an axis without smoothing.
    EXPECT_NEAR(in.GetAxis("Horizontal"), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(in.GetAxisRaw("Horizontal"), 1.0f);
    world.StepFrames(5, 0.1f);
    // At that rate 0.6 s would give 1.8; the value stops at the target instead of overshooting.
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(in.GetAxis("Unknown"), 0.0f);
}

TEST(Input, KeysByCodeAndByName) {
    World world;
    Input& in = world.input();
    // An unknown name gives an empty result, so the lookup is tested before it is dereferenced.
    ASSERT_TRUE(KeyCodeFromName("K"));
    in.SetKey(*KeyCodeFromName("K"), true);
    in.SetKey(*KeyCodeFromName("left shift"), true);
    world.Step(0.016f);
    EXPECT_TRUE(in.GetKeyDown(KeyCode::K));
    EXPECT_TRUE(in.GetKey(KeyCode::LeftShift));
    EXPECT_FALSE(KeyCodeFromName("no such key"));
    EXPECT_EQ(KeyCodeName(KeyCode::LeftBracket), "[");
}

TEST(Input, ReleaseAllLetsGoOfEverything) {
    World world;
    Input& in = world.input();
    in.PressButton("Fire1");
    in.SetKey(KeyCode::W, true);
    in.SetAxis("Vertical", 1);
    world.Step(0.016f);
    in.ReleaseAll();
    world.Step(0.016f);
    EXPECT_FALSE(in.GetButton("Fire1"));
    // Letting go of everything still reports the release edge on the next frame, as a single
    // release does.
    EXPECT_TRUE(in.GetButtonUp("Fire1"));
    EXPECT_FALSE(in.GetKey(KeyCode::W));
    EXPECT_EQ(in.GetAxis("Vertical"), 0.0f);
}

}  // namespace
}  // namespace engine
