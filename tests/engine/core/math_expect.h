/*
 * Gives the math tests vector and rotation checks that return an AssertionResult, so that a failed
 * expectation prints the values or the angle instead of a bare false.
 */
#pragma once
// Tolerant comparisons for the math tests.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine::testing {

inline ::testing::AssertionResult VectorNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    // The tolerance limits the length of the difference, not each coordinate. A NaN makes the
    // comparison false and so counts as a failure.
    if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not within " << tolerance << " of (" << expected.x << ", "
                                         << expected.y << ", " << expected.z << ")";
}

/// Same rotation: q and -q both count.
inline ::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b,
                                               float toleranceDegrees = 1e-2f) {
    float angle = Quaternion::Angle(a, b);
    // Written as a pass condition, so a NaN angle also ends up as a failure.
    if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

}  // namespace engine::testing
