/*
 * Checks the scalar math helpers against tables of inputs and expected results, with weight on the
 * edges: ties in rounding, out-of-range conversions, angles that wrap, zero lengths and zero time.
 * The SmoothDamp tests instead simulate many frames, feeding the value and velocity of one call
 * into the next, because its promises concern the whole movement. SCOPED_TRACE names the failing
 * row in most table tests.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/math/Mathf.h"

namespace engine {
namespace {

TEST(MathfRound, HalvesGoToTheEvenNeighbour) {
    // The odd-looking inputs catch common shortcuts. 0.49999997 is the largest float below one
    // half, and adding 0.5 to it rounds up to 1, so a floor(x + 0.5) would give the wrong answer.
    // 8388607.5 is the largest float that still has a fraction.
    struct Case {
        float in, out;
    } cases[] = {
        {0.5f, 0},           {1.5f, 2},        {2.5f, 2}, {3.5f, 4}, {-0.5f, 0},  {-1.5f, -2}, {-2.5f, -2},
        {0.49999997f, 0},    {0.50000006f, 1}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {7, 7},      {8388607.5f, 8388608},
        {16777216, 16777216}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Mathf::Round(c.in), c.out);
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out));
    }
}

TEST(MathfRound, IntegerConversionsSaturateOnBadInput) {
    // In C++ converting NaN or a float beyond the int range is undefined, so the helpers must
    // settle these cases first: NaN gives 0 and the others the nearest limit.
    EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(INFINITY), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(MathfInterpolation, LerpClampsItsParameterButLerpUnclampedDoesNot) {
    EXPECT_EQ(Mathf::Lerp(2, 4, -1), 2);
    EXPECT_EQ(Mathf::Lerp(2, 4, 0.5f), 3);
    EXPECT_EQ(Mathf::Lerp(2, 4, 7), 4);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 2), 6);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 9), 1);
    // A range of zero length has no position inside it; the result is 0 and not a division by
    // zero.
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 3), 0);
    EXPECT_EQ(Mathf::SmoothStep(10, 20, 0), 10);
    EXPECT_EQ(Mathf::SmoothStep(10, 20, 1), 20);
    EXPECT_EQ(Mathf::SmoothStep(10, 20, 0.5f), 15);
    EXPECT_LT(Mathf::SmoothStep(0, 1, 0.25f), 0.25f);  // eases in
}

TEST(MathfAngles, DeltaAngleIsTheShortestSignedTurn) {
    // Results lie above -180 and up to +180, so a half turn is +180 in both directions. 0 to 270
    // is shorter backwards, hence -90, and 0 to 540 leaves a half turn once the full one is
    // removed.
    struct Case {
        float from, to, delta;
    } cases[] = {{0, 90, 90},   {0, 270, -90},  {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                 {180, 0, 180}, {-720, 45, 45}, {0, 540, 180}, {30, 30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        EXPECT_NEAR(Mathf::DeltaAngle(c.from, c.to), c.delta, 1e-4f);
    }
}

TEST(MathfAngles, LerpAngleAndMoveTowardsAngleGoTheShortWayRound) {
    // The short way from 350 to 10 is +20, and half of it gives 360. The result continues from the
    // start angle and is not wrapped to 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    // The step of 30 exceeds the gap of 20, so the target comes back as it was given: 10, not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
}

TEST(MathfMoveTowards, StepsByMaxDeltaAndNeverOvershoots) {
    // maxDelta is a positive size in both directions; the target decides the sign, so 10 towards 0
    // by 4 gives 6.
    struct Case {
        float current, target, maxDelta, expected;
    } cases[] = {{0, 10, 3, 3}, {0, 10, 10, 10}, {0, 10, 25, 10}, {10, 0, 4, 6}, {-5, -8, 1, -6}, {2, 2, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.current << " -> " << c.target << " by " << c.maxDelta);
        EXPECT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
    }
}

TEST(MathfSmoothDamp, ReachesTheTargetWithoutOvershooting) {
    // Fast incoming velocities and coarse frames would carry an undamped step past the target.
    struct Case {
        float start, velocity, smoothTime, dt;
    } cases[] = {{0, 0, 0.3f, 1.0f / 60},    {20, 0, 0.3f, 1.0f / 60}, {0, 80, 0.3f, 1.0f / 60},
                 {20, -80, 0.5f, 1.0f / 30}, {0, 0, 0.05f, 0.2f},      {0, 30, 0.1f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " at " << c.velocity << ", " << c.smoothTime << "/" << c.dt);
        float value = c.start, velocity = c.velocity;
        // The target is 10, so starts at 0 must only rise and starts at 20 must only fall.
        bool rising = c.start < 10.0f;
        // Runs for ten simulated seconds whatever the frame length: about 600 frames at 1/60 s,
        // but only 50 at 0.2 s.
        for (int frame = 0; frame * c.dt < 10; ++frame) {
            float previous = value;
            // velocity is updated by the call and must be kept between frames, as it holds the
            // state of the movement.
            value = Mathf::SmoothDamp(value, 10.0f, velocity, c.smoothTime, c.dt);
            ASSERT_TRUE(rising ? value <= 10.0f && value >= previous : value >= 10.0f && value <= previous)
                << "frame " << frame << ": " << value;
        }
        EXPECT_NEAR(value, 10.0f, 1e-3f);
        EXPECT_NEAR(velocity, 0.0f, 1e-2f);
    }
}

TEST(MathfSmoothDamp, CoversAboutHalfTheGapInOneSmoothTimeRegardlessOfFrameRate) {
    // The critically damped spring leaves (1 + 2) * e^-2 ~ 0.41 of the gap after one smoothTime.
    for (int fps : {30, 60, 240}) {
        SCOPED_TRACE(fps);
        float value = 0, velocity = 0;
        // fps / 2 frames of 1 / fps seconds always add up to 0.5 s, which is one smoothTime: 15,
        // 30 or 120 frames.
        for (int i = 0; i < fps / 2; ++i) value = Mathf::SmoothDamp(value, 1, velocity, 0.5f, 1.0f / fps);
        EXPECT_NEAR(1.0f - value, 3.0f * std::exp(-2.0f), 0.02f);
    }
}

TEST(MathfSmoothDamp, MaxSpeedLimitsHowFastTheValueMoves) {
    float value = 0, velocity = 0;
    for (int i = 0; i < 60; ++i) {
        float previous = value;
        value = Mathf::SmoothDamp(value, 1000, velocity, 0.1f, 1.0f / 60.0f, 5.0f);
        // 5 units per second allow about 0.083 per frame; the extra one percent is for rounding.
        EXPECT_LE(value - previous, 5.0f / 60.0f * 1.01f);
    }
    // One second at the limit covers at most about 5 units, so more than 4 shows that the value
    // really travels near that speed.
    EXPECT_GT(value, 4.0f);
}

TEST(MathfSmoothDamp, AZeroFrameLeavesTheValueAndVelocityAlone) {
    float velocity = 2;
    // With no time passed there is no speed to work out, so both the value and the velocity must
    // come back unchanged.
    EXPECT_EQ(Mathf::SmoothDamp(3, 10, velocity, 0.5f, 0), 3);
    EXPECT_EQ(velocity, 2);
}

TEST(MathfRepeat, WrapsIntoTheLengthAndPingPongBouncesBack) {
    // PingPong has a period of twice the length: with length 2, 3.5 is 1.5 past the turn and gives
    // 0.5, while 5 starts a new round and gives 1. Repeat wraps negative input upwards, so -0.5
    // becomes 1.5.
    struct Case {
        float t, length, repeat, pingPong;
    } cases[] = {{0.5f, 2, 0.5f, 0.5f},  {2.5f, 2, 0.5f, 1.5f}, {3.5f, 2, 1.5f, 0.5f},
                 {-0.5f, 2, 1.5f, 0.5f}, {4, 2, 0, 0},          {5, 2, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-6f);
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-6f);
    }
    EXPECT_EQ(Mathf::Repeat(3, 0), 0);  // no length: no NaN
}

TEST(MathfCompare, ApproximatelyToleratesRoundingButNotRealDifferences) {
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    // The two numbers are neighbouring floats at this size, so the tolerance has to grow with the
    // values.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.06f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // Near zero the tolerance shrinks so far that even 1e-30 counts as different.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    // Zero counts as positive, so the result is never 0 here.
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-3), -1);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.5f, -1.0f, 1.0f), -1.0f);
}

}  // namespace
}  // namespace engine
