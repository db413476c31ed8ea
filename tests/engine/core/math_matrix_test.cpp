/*
 * Checks the 4x4 matrix type by comparing its results with the same calculation done another way:
 * vector and quaternion math, products of simpler matrices, or the identity. A set of poses is
 * shared by the TRS and inverse tests. The later tests fix the conventions that rendering code
 * depends on: column-major storage, a camera looking along positive z, and clip depth from -1 at
 * the near plane to 1 at the far one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math/Matrix4x4.h"
#include "math_expect.h"

namespace engine {
namespace {

using testing::VectorNear;

::testing::AssertionResult MatrixNear(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
    // Stops at the first element that differs and reports its row and column, which says more than
    // a plain mismatch.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(a(r, c) - b(r, c)) > tolerance)
                return ::testing::AssertionFailure()
                       << "element (" << r << ", " << c << "): " << a(r, c) << " vs " << b(r, c);
    return ::testing::AssertionSuccess();
}

struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Beyond the identity and a plain pose, these include a steep tilt with uneven scale, a mirrored x
// axis, and scales a million times apart. No scale is zero, so all of them can be inverted.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
    {{-50, 0.5f, 200}, {-80, 190, 5}, {2, 0.5f, 3}},
    {{0.001f, -7, 4}, {45, 45, 45}, {-1, 1, 1}},
    {{3, 3, 3}, {0, 0, 0}, {1e-3f, 1e3f, 1}},
};

TEST(Matrix4x4Trs, ScalesThenRotatesThenMoves) {
    for (const Pose& p : kPoses) {
        Quaternion q = Quaternion::Euler(p.euler);
        Matrix4x4 m = Matrix4x4::TRS(p.position, q, p.scale);
        Vector3 v{0.5f, -2, 1.5f};
        // The expected value follows the definition step by step: scale the point, rotate it, then
        // add the position.
        EXPECT_TRUE(VectorNear(m.MultiplyPoint3x4(v), q * Vector3::Scale(p.scale, v) + p.position, 1e-3f));
        // A TRS matrix leaves w at 1, so the general version with its divide must agree with the
        // shorter 3x4 one.
        EXPECT_TRUE(VectorNear(m.MultiplyPoint(v), m.MultiplyPoint3x4(v), 1e-3f));
        // A direction is scaled and rotated but not moved, so the position is missing here.
        EXPECT_TRUE(VectorNear(m.MultiplyVector(v), q * Vector3::Scale(p.scale, v), 1e-3f));
        // The factors apply from right to left, which puts the scale first and the translation
        // last.
        EXPECT_TRUE(
            MatrixNear(m, Matrix4x4::Translate(p.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(p.scale), 1e-4f));
    }
}

TEST(Matrix4x4Inverse, TimesTheOriginalIsTheIdentityEitherWayRound) {
    for (const Pose& p : kPoses) {
        SCOPED_TRACE(::testing::Message() << p.position.x << ", " << p.scale.x);
        Matrix4x4 m = Matrix4x4::TRS(p.position, Quaternion::Euler(p.euler), p.scale);
        Matrix4x4 inv = m.inverse();
        EXPECT_TRUE(MatrixNear(m * inv, Matrix4x4::identity(), 1e-4f));
        EXPECT_TRUE(MatrixNear(inv * m, Matrix4x4::identity(), 1e-4f));
    }
    // A projection does not have the 0, 0, 0, 1 bottom row of a TRS matrix, so an inverse that
    // took that row for granted would fail here.
    Matrix4x4 projection = Matrix4x4::Perspective(60, 1.5f, 0.3f, 500);
    EXPECT_TRUE(MatrixNear(projection * projection.inverse(), Matrix4x4::identity(), 1e-4f));
}

TEST(Matrix4x4Inverse, OfASingularMatrixIsZero) {
    // A zero x scale flattens space and cannot be undone. The zero matrix is the sign of that, so
    // callers can test for it.
    EXPECT_EQ(Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {0, 1, 1}).inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
    Matrix4x4 nan;
    // One NaN element is enough to leave no usable inverse, and the answer must be zero rather
    // than a matrix full of NaN.
    nan(1, 2) = NAN;
    EXPECT_EQ(nan.inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Product, AppliesTheRightFactorFirst) {
    Matrix4x4 a = Matrix4x4::TRS({1, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::one());
    Matrix4x4 b = Matrix4x4::TRS({0, 0, 5}, Quaternion::Euler(30, 0, 0), {2, 2, 2});
    Vector3 p{1, 2, 3};
    EXPECT_TRUE(VectorNear((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-4f));
    // Transposing a product reverses its factors, which would fail if the multiplication mixed up
    // rows and columns.
    EXPECT_TRUE(MatrixNear((a * b).transpose(), b.transpose() * a.transpose(), 1e-5f));
    EXPECT_EQ(a.transpose().transpose(), a);
}

TEST(Matrix4x4Layout, IsColumnMajorWithTheTranslationInTheLastColumn) {
    Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
    // Points into the matrix and is not a copy: the write to m below shows up through it. The
    // index is column * 4 + row, so the translation in column 3 sits at 12 to 14.
    const float* d = m.data();
    EXPECT_EQ(d[12], 7);
    EXPECT_EQ(d[13], 8);
    EXPECT_EQ(d[14], 9);
    EXPECT_EQ(d[15], 1);
    EXPECT_EQ(d[3], 0);
    m(1, 0) = 4;  // row 1, column 0
    EXPECT_EQ(d[1], 4);
    EXPECT_EQ(m.position(), Vector3(7, 8, 9));
}

TEST(Matrix4x4View, PutsWhatTheCameraLooksAtOnThePositiveZAxis) {
    Vector3 eye{2, 3, -4};
    Quaternion rot = Quaternion::Euler(20, -35, 0);
    Matrix4x4 view = Matrix4x4::View(eye, rot);
    // A point ten units ahead of the camera must land at z = +10, not at -10 as in the usual
    // OpenGL view space.
    EXPECT_TRUE(VectorNear(view.MultiplyPoint(eye + rot * Vector3::forward() * 10), {0, 0, 10}, 1e-4f));
    EXPECT_TRUE(VectorNear(view.MultiplyPoint(eye + rot * Vector3::right()), {1, 0, 0}, 1e-5f));
    // The view matrix undoes the camera's own pose, so it equals the inverse of that pose without
    // scale.
    EXPECT_TRUE(MatrixNear(view, Matrix4x4::TRS(eye, rot, Vector3::one()).inverse(), 1e-5f));

    Vector3 target{10, 1, 5};
    Matrix4x4 look = Matrix4x4::LookAt(eye, target);
    // The target ends up straight ahead, as far along z as it is from the eye.
    EXPECT_TRUE(VectorNear(look.MultiplyPoint(target), {0, 0, Vector3::Distance(eye, target)}, 1e-4f));
    EXPECT_GT(look.MultiplyVector(Vector3::up()).y, 0.0f);  // world up stays up on screen
}

TEST(Matrix4x4Perspective, MapsTheFrustumOntoTheClipCube) {
    const float fov = 60, aspect = 16.0f / 9.0f, nearPlane = 0.5f, farPlane = 100;
    Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, nearPlane, farPlane);
    // Half the visible height at depth 1, here tan(30 degrees) or about 0.577. It grows in step
    // with the depth, and the aspect ratio turns it into half the width, so fov is the vertical
    // angle.
    float halfHeight = std::tan(fov * 0.5f * 3.14159265f / 180.0f);
    // These results hold after the divide by w, which MultiplyPoint includes.
    EXPECT_TRUE(VectorNear(p.MultiplyPoint({0, 0, nearPlane}), {0, 0, -1}, 1e-5f));
    EXPECT_TRUE(VectorNear(p.MultiplyPoint({0, 0, farPlane}), {0, 0, 1}, 1e-4f));
    // The top and right edges of the view at any depth land on the edges of the cube.
    for (float z : {1.0f, 10.0f, 70.0f}) {
        EXPECT_NEAR(p.MultiplyPoint({0, halfHeight * z, z}).y, 1, 1e-5f);
        EXPECT_NEAR(p.MultiplyPoint({halfHeight * aspect * z, 0, z}).x, 1, 1e-5f);
        EXPECT_NEAR(p.MultiplyPoint({-halfHeight * aspect * z, 0, z}).x, -1, 1e-5f);
    }
    // Nearer points get smaller depth: depth testing works with GL_LESS.
    EXPECT_LT(p.MultiplyPoint({0, 0, 2}).z, p.MultiplyPoint({0, 0, 3}).z);
}

TEST(Matrix4x4Ortho, MapsTheBoxCornersOntoTheClipCube) {
    // The arguments are left, right, bottom, top, near and far. The lowest corner goes to -1 on
    // all axes, the highest to 1, and the middle of the box to 0.
    Matrix4x4 o = Matrix4x4::Ortho(0, 1280, 0, 720, -1, 1);
    EXPECT_TRUE(VectorNear(o.MultiplyPoint({0, 0, -1}), {-1, -1, -1}));
    EXPECT_TRUE(VectorNear(o.MultiplyPoint({1280, 720, 1}), {1, 1, 1}));
    EXPECT_TRUE(VectorNear(o.MultiplyPoint({640, 360, 0}), {0, 0, 0}));
}

}  // namespace
}  // namespace engine
