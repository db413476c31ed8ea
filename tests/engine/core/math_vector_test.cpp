/*
 * Covers vector and colour helpers whose edge behaviour callers rely on: clamped parameters,
 * motion that ends on its target, and defined results for zero vectors. The motion tests feed each
 * result into the next call, as a frame loop would, and check the steps along the way as well as
 * the end.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "math_expect.h"

namespace engine {
namespace {

using testing::VectorNear;

TEST(Vector3Lerp, ClampsItsParameter) {
    Vector3 a{1, 2, 3}, b{3, 6, -1};
    EXPECT_EQ(Vector3::Lerp(a, b, -2), a);
    EXPECT_EQ(Vector3::Lerp(a, b, 5), b);
    EXPECT_TRUE(VectorNear(Vector3::Lerp(a, b, 0.5f), {2, 4, 1}));
    // Unclamped, a parameter of 2 goes as far again past b: 1 + 2 * 2 = 5, 2 + 2 * 4 = 10, 3 - 2 *
    // 4 = -5.
    EXPECT_TRUE(VectorNear(Vector3::LerpUnclamped(a, b, 2), {5, 10, -5}));
}

TEST(Vector3MoveTowards, StepsAlongTheLineAndStopsOnTheTarget) {
    // The target is 5 units away, so a unit step lands on (0.6, 0.8, 0). The loop's later steps,
    // after arrival, check that the point stays put.
    Vector3 target{3, 4, 0};
    Vector3 p = Vector3::MoveTowards(Vector3::zero(), target, 1);
    EXPECT_TRUE(VectorNear(p, {0.6f, 0.8f, 0}));
    for (int i = 0; i < 10; ++i) {
        Vector3 next = Vector3::MoveTowards(p, target, 1);
        EXPECT_LE(Vector3::Distance(next, target), Vector3::Distance(p, target));
        p = next;
    }
    EXPECT_EQ(p, target);
    EXPECT_EQ(Vector3::MoveTowards(target, target, 1), target);
}

TEST(Vector3SmoothDamp, ReachesTheTargetWithoutPassingIt) {
    const Vector3 target{10, -4, 2};
    const Vector3 approach = target.normalized();
    struct Case {
        // The second case starts at 120 units per second towards a target about 11 units away; the
        // third uses a time step four times the smoothing time. Both invite overshoot.
        Vector3 velocity;
        float smoothTime, dt;
    } cases[] = {{{}, 0.25f, 1.0f / 60}, {approach * 120, 0.3f, 1.0f / 60}, {{}, 0.05f, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.smoothTime << "/" << c.dt);
        Vector3 p{}, velocity = c.velocity;
        for (int frame = 0; frame * c.dt < 10; ++frame) {
            p = Vector3::SmoothDamp(p, target, velocity, c.smoothTime, c.dt);
            // The dot product is negative short of the target and positive beyond it, because the
            // motion starts at the origin.
            ASSERT_LE(Vector3::Dot(p - target, approach), 1e-5f) << "overshot at frame " << frame;
        }
        EXPECT_TRUE(VectorNear(p, target, 1e-3f));
    }
}

TEST(Vector3SmoothDamp, HonoursMaxSpeed) {
    Vector3 p{}, velocity{};
    for (int frame = 0; frame < 30; ++frame) {
        Vector3 next = Vector3::SmoothDamp(p, {100, 0, 100}, velocity, 0.1f, 1.0f / 30.0f, 3.0f);
        // 3 units per second over 1/30 second allows 0.1 units a frame, plus one percent for
        // rounding.
        EXPECT_LE(Vector3::Distance(next, p), 3.0f / 30.0f * 1.01f);
        p = next;
    }
}

TEST(Vector3Geometry, ProjectionsSplitAVectorIntoAlongAndAcross) {
    Vector3 v{3, 4, 5}, n{0, 2, 0};
    // The normal has length 2, so the projection must divide by its squared length: 4 * 2 / 4 = 4.
    EXPECT_TRUE(VectorNear(Vector3::Project(v, n), {0, 4, 0}));
    EXPECT_TRUE(VectorNear(Vector3::ProjectOnPlane(v, n), {3, 0, 5}));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_TRUE(VectorNear(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
    EXPECT_TRUE(VectorNear(Vector3::ClampMagnitude({6, 8, 0}, 5), {3, 4, 0}));
    EXPECT_EQ(Vector3::ClampMagnitude({1, 1, 0}, 5), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
}

TEST(Vector3Angle, IsUnsignedInDegreesAndPreciseForNearlyParallelDirections) {
    struct Case {
        Vector3 a, b;
        float degrees;
    } cases[] = {{{1, 0, 0}, {0, 0, 1}, 90},
                 {{1, 0, 0}, {0, 0, -1}, 90},
                 {{1, 0, 0}, {-1, 0, 0}, 180},
                 {{2, 0, 0}, {5, 5, 0}, 45},
                 {{1, 0, 0}, {1, 0.001f, 0}, 0.0572958f},
                 {{0, 0, 0}, {1, 0, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        // For the 0.001 slope the cosine is within 5e-7 of 1, too few float steps for an arccosine
        // to meet this tolerance.
        EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.degrees, 1e-4f);
    }
}

TEST(Vector2Motion, LerpClampsAndMoveTowardsStopsOnTheTarget) {
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 3), Vector2(2, 4));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 0.5f), Vector2(1, 2));
    Vector2 p = Vector2::MoveTowards({0, 0}, {0, 3}, 2);
    EXPECT_EQ(p, Vector2(0, 2));
    EXPECT_EQ(Vector2::MoveTowards(p, {0, 3}, 2), Vector2(0, 3));
}

TEST(ColorLerp, BlendsEveryChannelWithAClampedParameter) {
    Color a{0, 0.5f, 1, 0}, b{1, 0.5f, 0, 1};
    EXPECT_EQ(Color::Lerp(a, b, 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::Lerp(a, b, 2), b);
    EXPECT_EQ(Color::Lerp(a, b, -1), a);
}

}  // namespace
}  // namespace engine
