/*
 * Fixes the rotation conventions that callers of Quaternion depend on: axis signs, Euler order,
 * angle ranges, and the results for degenerate input. Most tests build a rotation from Euler
 * angles in degrees, then either apply it to axis vectors or compare it with another rotation
 * within a tolerance. Components are seldom compared directly, because a quaternion and its
 * negation describe the same rotation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "math_expect.h"

namespace engine {
namespace {

using testing::SameRotation;
using testing::VectorNear;

// Quarter turns carry one axis exactly onto another, so a flipped sign shows up as the opposite
// axis: yaw 90 with the wrong sign would give left instead of right.
TEST(QuaternionAxes, PositiveAnglesFollowTheLeftHandedConventions) {
    struct Case {
        const char* what;
        Vector3 euler, in, out;
    } cases[] = {
        {"yaw 90 turns forward into right", {0, 90, 0}, Vector3::forward(), Vector3::right()},
        {"yaw 90 turns right into back", {0, 90, 0}, Vector3::right(), Vector3::back()},
        {"pitch 90 turns forward into down", {90, 0, 0}, Vector3::forward(), Vector3::down()},
        {"pitch 90 turns up into forward", {90, 0, 0}, Vector3::up(), Vector3::forward()},
        {"roll 90 turns right into up", {0, 0, 90}, Vector3::right(), Vector3::up()},
        {"yaw -90 turns forward into left", {0, -90, 0}, Vector3::forward(), Vector3::left()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(VectorNear(Quaternion::Euler(c.euler) * c.in, c.out));
    }
}

TEST(QuaternionEuler, AppliesRollThenPitchThenYaw) {
    // Stored as pitch, yaw, roll, so index 1 belongs to the up axis and index 0 to the right axis.
    const float angles[][3] = {{30, 45, 60}, {-20, 170, 10}, {80, -30, -120}};
    for (const auto& a : angles) {
        // In a product the rightmost factor acts on the vector first, so roll stands last and yaw
        // first.
        Quaternion expected = Quaternion::AngleAxis(a[1], Vector3::up()) *
                              Quaternion::AngleAxis(a[0], Vector3::right()) *
                              Quaternion::AngleAxis(a[2], Vector3::forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(a[0], a[1], a[2]), expected));
        // Applying the steps one by one to a vector gives the same result.
        Vector3 v{0.3f, -0.5f, 0.8f};
        Vector3 stepwise = Quaternion::AngleAxis(a[1], Vector3::up()) *
                           (Quaternion::AngleAxis(a[0], Vector3::right()) *
                            (Quaternion::AngleAxis(a[2], Vector3::forward()) * v));
        EXPECT_TRUE(VectorNear(Quaternion::Euler(a[0], a[1], a[2]) * v, stepwise));
    }
    // Yaw about the world up after pitching: a pitched-down view turned right looks right and down.
    Vector3 f = Quaternion::Euler(45, 90, 0) * Vector3::forward();
    // Pitch 45 turns (0, 0, 1) into (0, -0.71, 0.71); yaw 90 then carries the forward part over to
    // the right, giving (0.71, -0.71, 0).
    EXPECT_TRUE(VectorNear(f, Vector3(1, -1, 0).normalized()));
}

// Pitch stops at 89 degrees because at 90 yaw and roll turn about the same line, and the separate
// angles can no longer be recovered.
TEST(QuaternionEuler, EulerAnglesRoundTripForPitchInsideTheOpenQuarterTurn) {
    for (float pitch : {-89.0f, -60.0f, -1.0f, 0.0f, 0.5f, 33.0f, 89.0f})
        for (float yaw : {0.0f, 45.0f, 179.0f, 180.0f, 270.0f, 359.5f})
            for (float roll : {0.0f, 10.0f, 135.0f, 300.0f}) {
                SCOPED_TRACE(::testing::Message() << pitch << ", " << yaw << ", " << roll);
                Vector3 e = Quaternion::Euler(pitch, yaw, roll).eulerAngles();
                for (int i = 0; i < 3; ++i) {
                    EXPECT_GE(e[i], 0.0f);
                    EXPECT_LT(e[i], 360.0f);
                }
                // Compared around the circle, since a pitch of -60 comes back as 300 and a plain
                // difference would be 360 degrees off.
                EXPECT_NEAR(Mathf::DeltaAngle(e.x, pitch), 0, 0.02f);
                EXPECT_NEAR(Mathf::DeltaAngle(e.y, yaw), 0, 0.02f);
                EXPECT_NEAR(Mathf::DeltaAngle(e.z, roll), 0, 0.02f);
            }
}

TEST(QuaternionEuler, EulerAnglesAreInTheZeroTo360Range) {
    Vector3 e = Quaternion::Euler(-10, -20, -30).eulerAngles();
    EXPECT_NEAR(e.x, 350, 1e-3f);
    EXPECT_NEAR(e.y, 340, 1e-3f);
    EXPECT_NEAR(e.z, 330, 1e-3f);
    Vector3 none = Quaternion::identity().eulerAngles();
    EXPECT_EQ(none, Vector3::zero());
}

TEST(QuaternionEuler, StraightUpOrDownStillDescribesTheSameRotation) {
    for (float pitch : {90.0f, -90.0f})
        for (float yaw : {0.0f, 30.0f, 200.0f}) {
            SCOPED_TRACE(::testing::Message() << pitch << ", " << yaw);
            Quaternion q = Quaternion::Euler(pitch, yaw, 25);
            // At a vertical pitch many yaw and roll pairs give one rotation, so the angles may
            // differ from those put in. Rebuilding a quaternion from them checks what must
            // survive.
            EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.05f));
        }
}

TEST(QuaternionLookRotation, PointsForwardAlongTheDirectionWithUpInThePlaneOfUp) {
    // None of these is exactly vertical, because the default up would then leave the roll
    // undetermined; the last one comes close, pointing almost straight down.
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-2, -0.5f, 3}, {0.1f, -5, 0.2f}};
    for (const Vector3& d : directions) {
        SCOPED_TRACE(::testing::Message() << d.x << ", " << d.y << ", " << d.z);
        Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(VectorNear(q * Vector3::forward(), d.normalized()));
        Vector3 up = q * Vector3::up();
        EXPECT_GT(up.y, 0.0f);                               // not upside down
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);  // no roll
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
    // The direction lies 45 degrees below forward, and positive pitch turns downwards, so the
    // angle is +45.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0, -1, 1}), Quaternion::Euler(45, 0, 0)));
}

TEST(QuaternionLookRotation, HonoursACustomUpAndDegenerateInput) {
    // Keeping forward while up moves onto right amounts to a roll of -90 degrees.
    Quaternion q = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    EXPECT_TRUE(VectorNear(q * Vector3::up(), Vector3::right()));
    EXPECT_TRUE(VectorNear(q * Vector3::forward(), Vector3::forward()));
    // Up parallel to forward: forward is still honoured.
    EXPECT_TRUE(VectorNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    // A zero vector has no direction to look along, so the result falls back to no rotation.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionFromTo, TurnsOneDirectionOntoTheOther) {
    // The second and third pairs are opposite directions, whose cross product is zero, so the
    // turning axis has to come from elsewhere. The last pair is identical and needs no turn.
    struct Case {
        Vector3 from, to;
    } cases[] = {{{1, 0, 0}, {0, 1, 0}},
                 {{0, 0, 1}, {0, 0, -1}},
                 {{1, 0, 0}, {-1, 0, 0}},
                 {{1, 2, 3}, {-3, 1, 0.5f}},
                 {{0, 1, 0}, {0, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.to.x << ", " << c.to.y << ", " << c.to.z);
        // A rotation keeps length, so both sides are normalized; the fourth pair has vectors of
        // different lengths.
        EXPECT_TRUE(VectorNear(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized()));
    }
}

TEST(QuaternionSlerp, HalfwayIsHalfTheAngleAlongTheShorterArc) {
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 120, 0);
    Quaternion half = Quaternion::Slerp(a, b, 0.5f);
    EXPECT_TRUE(SameRotation(half, Quaternion::Euler(0, 60, 0)));
    EXPECT_NEAR(Quaternion::Angle(a, half), 60, 0.01f);
    // The same rotation written with the opposite sign must not take the long way round.
    Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    // With b.w = cos 60 = 0.5, the dot product of a and the negated value is -0.5. Interpolation
    // has to flip one sign there, or it would travel 240 degrees instead of 120.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 60, 0)));
    // At one half, normalized linear interpolation meets the spherical result by symmetry, so both
    // can expect 60 degrees. At other parameters they may differ.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negated, 0.5f), Quaternion::Euler(0, 60, 0)));
    // Beyond 180 degrees of yaw the shorter arc goes the other way.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 270, 0), 0.5f), Quaternion::Euler(0, -45, 0)));
}

TEST(QuaternionSlerp, ClampsItsParameterButSlerpUnclampedExtrapolates) {
    Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 50, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1), a));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 3), b));
    // The ends are 40 degrees apart, so 1.5 gives 10 + 1.5 * 40 = 70.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 70, 0)));
    // Slerp moves at constant angular speed.
    for (float t : {0.1f, 0.25f, 0.8f}) EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, t)), 40 * t, 0.01f);
}

TEST(QuaternionRotateTowards, StepsByAtMostTheGivenAngle) {
    Quaternion from = Quaternion::identity(), to = Quaternion::Euler(0, 0, 100);
    Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30, 0.01f);
    EXPECT_NEAR(Quaternion::Angle(step, to), 70, 0.01f);
    // A step larger than the 100 degrees remaining ends on the target instead of swinging past it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 500), to));
}

TEST(QuaternionAngle, IsPreciseForTinyAndLargeDifferences) {
    // The cosine of half this angle rounds to 1 in float, so an arccosine of w alone would return
    // 0 and miss the tolerance.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.01f, 0, 0)), 0.01f, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 180, 0)), 180, 1e-3f);
    // A yaw of 350 is 10 degrees the other way, and the smaller angle is reported.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 350, 0)), 10, 1e-3f);
}

TEST(QuaternionAlgebra, InverseUndoesARotationAndNormalizedHasUnitLength) {
    Quaternion q = Quaternion::Euler(12, -70, 33);
    Vector3 v{1, 2, 3};
    EXPECT_TRUE(VectorNear(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    Quaternion scaled{q.x * 3, q.y * 3, q.z * 3, q.w * 3};
    // Scaling by 3 makes the squared length 9, which normalizing has to bring back to 1.
    EXPECT_NEAR(Quaternion::Dot(scaled.normalized(), scaled.normalized()), 1, 1e-6f);
    // Neither a zero quaternion nor a zero axis can be scaled to unit length, so identity is the
    // defined result for both.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

}  // namespace
}  // namespace engine
