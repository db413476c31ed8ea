/*
 * Checks gradient noise by its observable properties instead of stored sample values: its range,
 * its fixed value at integer coordinates, and how smoothly it changes between them. The tests
 * share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"

namespace engine {
namespace {

TEST(PerlinNoise, StaysWithinZeroAndOneAndUsesMostOfThatRange) {
    // Starting at opposite ends lets the first sample replace both.
    float lo = 1, hi = 0;
    for (int i = -400; i < 400; ++i)
        for (int j = -400; j < 400; ++j) {
            float n = Mathf::PerlinNoise(i * 0.0371f, j * 0.0413f);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        }
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
}

TEST(PerlinNoise, IsOneHalfOnEveryLatticePoint) {
    // The offset to the lattice point is zero, so the gradient contributes nothing and exact
    // equality holds.
    for (int i = -300; i <= 300; i += 7)
        for (int j = -300; j <= 300; j += 5) ASSERT_EQ(Mathf::PerlinNoise(float(i), float(j)), 0.5f) << i << "," << j;
}

TEST(PerlinNoise, VariesBetweenLatticePoints) {
    int differing = 0;
    for (int i = 0; i < 100; ++i)
        if (std::fabs(Mathf::PerlinNoise(i + 0.5f, 0.3f * i + 0.5f) - 0.5f) > 0.01f) ++differing;
    EXPECT_GT(differing, 50);
}

TEST(PerlinNoise, IsContinuousAcrossCellBorders) {
    // A bounded slope: small steps give small changes, including steps across a lattice line.
    const float step = 1e-3f;
    for (int i = 0; i < 2000; ++i) {
        float x = -20.0f + i * 0.0203f, y = 7.0f - i * 0.0117f;
        float n = Mathf::PerlinNoise(x, y);
        ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + step, y) - n), step * 4) << x << "," << y;
        ASSERT_LT(std::fabs(Mathf::PerlinNoise(x, y + step) - n), step * 4) << x << "," << y;
    }
    for (int cell = -5; cell <= 5; ++cell) {
        float border = static_cast<float>(cell);
        // The two samples lie 2e-4 apart, so a tolerance of 1e-3 allows an ordinary slope but not
        // a jump.
        float below = Mathf::PerlinNoise(border - 1e-4f, 0.37f);
        float above = Mathf::PerlinNoise(border + 1e-4f, 0.37f);
        EXPECT_NEAR(below, above, 1e-3f) << "border x = " << border;
    }
}

TEST(PerlinNoise, ReturnsOneHalfForNonFiniteInput) {
    EXPECT_EQ(Mathf::PerlinNoise(NAN, 1), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(1, INFINITY), 0.5f);
    // Finite, but beyond the 32-bit integer range, so only the bounds are required.
    float far = Mathf::PerlinNoise(3e9f + 0.25f, -7e12f);
    EXPECT_GE(far, 0.0f);
    EXPECT_LE(far, 1.0f);
}

}  // namespace
}  // namespace engine
