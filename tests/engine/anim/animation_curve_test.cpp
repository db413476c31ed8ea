/*
 * Evaluates small curves at chosen times and compares the values.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"

namespace {

using engine::AnimationCurve;

TEST(AnimationCurve, RunsStraightBetweenKeysAndHoldsFlatOutsideThem) {
    const AnimationCurve curve{{0.4f, 1}, {0, 0}, {0.1f, 2}};  // out of order on purpose
    // 0.05 is halfway from (0, 0) to (0.1, 2), which gives 1; 0.25 is halfway from (0.1, 2) to
    // (0.4, 1), which gives 1.5.
    const std::pair<float, float> cases[] = {{-1, 0}, {0, 0}, {0.05f, 1}, {0.1f, 2}, {0.25f, 1.5f}, {0.4f, 1}, {9, 1}};
    for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
}

TEST(AnimationCurve, WithoutKeysIsZeroAndWithOneIsThatValue) {
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.3f), 0);
    EXPECT_EQ((AnimationCurve{{0.2f, 5}}.Evaluate(0.9f)), 5);
}

}  // namespace
