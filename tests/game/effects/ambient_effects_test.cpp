/*
 * Runs the light and rotation effects in a fresh World per test and compares the light or
 * transform they change with an expected result. Effects get their fields in the callback given to
 * AddComponent, and stepping the world then drives them. The two flicker effects are held to
 * counts, bounds and step sizes, while the dimmer and the rotation are held to worked numbers. The
 * dimmer tests share a fixture whose Make must run before its light or dimmer pointer is used.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/fx/Light.h"
#include "game/effects/FlickeringLights.h"
#include "game/effects/FlickeringLightsDimer.h"
#include "game/effects/Lightflicker.h"
#include "game/effects/RotateCube.h"

namespace game {
namespace {

using engine::Color;
using engine::Light;
using engine::World;

TEST(FlickeringLights, FullSpeedKeepsTheLightOnEveryFrameAfterTheFirst) {
    World world;
    auto& go = world.CreateObject("lamp");
    auto& light = go.AddComponent<Light>();
    auto& flicker = go.AddComponent<FlickeringLights>([&](FlickeringLights& f) {
        f.flashingLight = &light;
        f.speed = 1;
    });
    for (int i = 0; i < 50; ++i) {
        world.Step(0.016f);
        EXPECT_TRUE(light.enabled());
    }
    // The field is changed on the live component, so the same lamp covers both ends of the range.
    flicker.speed = 0;
    int on = 0;
    for (int i = 0; i < 200; ++i) {
        world.Step(0.016f);
        on += light.enabled();
    }
    EXPECT_EQ(on, 0) << "with speed 0 only an exact 0 draw lights it";
}

TEST(FlickeringLights, TheLightIsOnInAboutSpeedOfTheFrames) {
    World world;
    auto& go = world.CreateObject("lamp");
    auto& light = go.AddComponent<Light>();
    go.AddComponent<FlickeringLights>([&](FlickeringLights& f) {
        f.flashingLight = &light;
        f.speed = 0.7f;
    });
    int on = 0;
    for (int i = 0; i < 2000; ++i) {
        world.Step(0.016f);
        on += light.enabled();
    }
    // About 1400 lit frames are expected, and 1300 to 1500 pass. For independent draws the
    // standard deviation of the share is about 0.01, so the tolerance is nearly five deviations
    // wide.
    EXPECT_NEAR(on / 2000.0, 0.7, 0.05);
}

TEST(Lightflicker, IntensityStaysBetweenItsBoundsAndChangesSmoothly) {
    World world;
    auto& go = world.CreateObject("lamp");
    auto& light = go.AddComponent<Light>();
    go.AddComponent<Lightflicker>();
    // One step comes before the baseline is read, so the first difference compares two values of
    // the running effect and not the light's initial intensity.
    world.Step(0.016f);
    float previous = light.intensity;
    // Both start on the wrong side of the allowed 0.5 to 2.5, so the first sample replaces them.
    float lo = 10, hi = -10;
    for (int i = 0; i < 600; ++i) {
        world.Step(0.016f);
        EXPECT_GE(light.intensity, 0.5f);
        EXPECT_LE(light.intensity, 2.5f);
        EXPECT_LT(std::abs(light.intensity - previous), 0.2f);
        previous = light.intensity;
        lo = std::min(lo, light.intensity);
        hi = std::max(hi, light.intensity);
    }
    // A light stuck at one value would pass the bounds and smoothness checks; this one demands
    // real movement.
    EXPECT_GT(hi - lo, 0.3f);
}

struct DimmerTest : ::testing::Test {
    World world;
    Light* light = nullptr;
    FlickeringLightsDimer* dimmer = nullptr;
    // The three colour channels start at different values, so a test can tell which one was
    // scaled. A frequency of 0.5 makes a full wave last 2 s of world time.
    void Make(enWaveFunctions wave, enColorchannels channel, float offset = 0, float amplitude = 1) {
        auto& go = world.CreateObject("lamp");
        light = &go.AddComponent<Light>([](Light& l) {
            l.color = Color(0.8f, 0.6f, 0.4f, 1);
            l.intensity = 2;
        });
        dimmer = &go.AddComponent<FlickeringLightsDimer>([&](FlickeringLightsDimer& d) {
            d.waveFunction = wave;
            d.colorChannel = channel;
            d.offset = offset;
            d.amplitude = amplitude;
            d.frequency = 0.5f;
        });
    }
};

TEST_F(DimmerTest, EachWaveFunctionHasItsShape) {
    struct Case {
        enWaveFunctions wave;
        float x;  // phase position within the period
        float expected;
    };
    // With offset 0 and amplitude 1 the result is the bare wave. The triangle climbs from -1 at 0
    // to 1 at half a period and falls back, and the inverted saw at 0.3 is 1 - 0.3 = 0.7. The
    // value 9 is no listed wave and yields 1.
    const Case cases[] = {
        {enWaveFunctions::sinus, 0.25f, 1},         {enWaveFunctions::sinus, 0.75f, -1},
        {enWaveFunctions::triangle, 0.0f, -1},      {enWaveFunctions::triangle, 0.25f, 0},
        {enWaveFunctions::triangle, 0.5f, 1},       {enWaveFunctions::triangle, 0.75f, 0},
        {enWaveFunctions::square, 0.25f, 1},        {enWaveFunctions::square, 0.75f, -1},
        {enWaveFunctions::sawtooth, 0.3f, 0.3f},    {enWaveFunctions::inverted_saw, 0.3f, 0.7f},
        {static_cast<enWaveFunctions>(9), 0.3f, 1},
    };
    Make(enWaveFunctions::sinus, enColorchannels::all);
    for (const auto& c : cases) {
        dimmer->waveFunction = c.wave;
        // time 0 in a fresh world: (0 + phase) * 0.5 = x
        dimmer->phase = c.x / 0.5f;
        EXPECT_NEAR(dimmer->EvalWave(), c.expected, 1e-4f) << static_cast<int>(c.wave) << " at " << c.x;
    }
}

TEST_F(DimmerTest, AnUnknownWaveGivesTheConstantOffsetPlusAmplitude) {
    Make(static_cast<enWaveFunctions>(42), enColorchannels::red, 0.25f, 2);
    // Three frames also show that the wave scales the starting values and not the last result:
    // intensity stays 2 * 2.25 = 4.5, where compounding would reach about 22.8.
    world.StepFrames(3);
    EXPECT_NEAR(light->intensity, 2 * 2.25f, 1e-4f);
    EXPECT_NEAR(light->color.r, 0.8f * 2.25f, 1e-4f);
    EXPECT_NEAR(light->color.g, 0.6f, 1e-6f) << "other channels keep their values";
}

TEST_F(DimmerTest, ASquareWaveOnAllChannelsAlternatesTheColourWithItsNegation) {
    Make(enWaveFunctions::square, enColorchannels::all);
    bool sawPositive = false, sawNegative = false;
    // 240 frames of 1/60 s make 4 s, two full periods, so both halves of the square wave come up.
    // Alpha is negated with the other channels.
    for (int i = 0; i < 240; ++i) {
        world.Step(1.0f / 60);
        if (light->color.r > 0) {
            EXPECT_EQ(light->color, Color(0.8f, 0.6f, 0.4f, 1));
            sawPositive = true;
        } else {
            EXPECT_EQ(light->color, Color(-0.8f, -0.6f, -0.4f, -1));
            sawNegative = true;
        }
    }
    EXPECT_TRUE(sawPositive && sawNegative);
}

TEST_F(DimmerTest, TheGreenChannelFollowsTheWaveAndIntensityCanBeLeftAlone) {
    Make(enWaveFunctions::sawtooth, enColorchannels::green);
    dimmer->affectsIntensity = false;
    world.StepFrames(30);
    // The phase is worked out from the world's own clock, so the check holds for whatever frame
    // length StepFrames uses. Subtracting the floor keeps the fraction within the period.
    float x = world.time().time * 0.5f;
    x -= std::floor(x);
    EXPECT_NEAR(light->color.g, 0.6f * x, 1e-4f);
    EXPECT_EQ(light->intensity, 2);
}

TEST(RotateObjects, SpinsAboutLocalAxesByDegreesPerSecondAndZeroNeverMoves) {
    World world;
    auto& cube = world.CreateObject("cube").AddComponent<RotateCube>();
    auto& still = world.CreateObject("still").AddComponent<RotateObjects>();
    world.StepFrames(30, 0.1f);  // 3 s at 10 degrees per second
    EXPECT_NEAR(cube.transform().eulerAngles().y, 30, 1e-2);
    EXPECT_EQ(still.transform().rotation(), engine::Quaternion::identity());
    engine::Value args[] = {engine::Value(-20.0f)};
    EXPECT_EQ(cube.callOperation("AdjustSpeed", args), engine::CallStatus::Ok);
    // One more second separates replacing the speed from adding to it: at -20 degrees per second
    // 30 becomes 10, while 10 - 20 = -10 would leave 20.
    world.StepFrames(10, 0.1f);
    EXPECT_NEAR(cube.transform().eulerAngles().y, 10, 1e-2);
}

}  // namespace
}  // namespace game
