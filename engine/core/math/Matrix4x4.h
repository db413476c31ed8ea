#pragma once
// 4x4 float matrix, column-major: element (row, column) is m[column * 4 + row], the layout
// glUniformMatrix4fv takes with transpose = GL_FALSE. Points are columns multiplied on the
// right (M * p), so A * B applies B first.
//
// View and clip conventions: view space is the camera's own frame, left-handed like the world
// (x right, y up, the camera looks down +z). Perspective and Ortho map it to OpenGL clip space
// (NDC x, y, z in [-1, 1], z = -1 at the near plane, w = view z for perspective). No axis is
// mirrored on the way, so a triangle's winding as the camera sees it is kept.
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

struct Matrix4x4 {
    /// Defaults to identity.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 identity() { return {}; }
    static constexpr Matrix4x4 zero() {
        Matrix4x4 r;
        for (float& v : r.m) v = 0;
        return r;
    }
    static Matrix4x4 Translate(const Vector3& t);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& s);
    /// Translation * rotation * scale: scales, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    /// World-to-view matrix of a camera at `position` turned by `rotation` (the inverse of its
    /// unscaled TRS).
    static Matrix4x4 View(const Vector3& position, const Quaternion& rotation);
    /// World-to-view matrix of a camera at `eye` looking at `target`, rolled so its up is as
    /// close to `up` as possible. An eye on the target keeps the identity orientation.
    static Matrix4x4 LookAt(const Vector3& eye, const Vector3& target, const Vector3& up = Vector3::up());
    /// View-to-clip perspective; fovYDegrees is the vertical field of view, aspect is width /
    /// height. Requires aspect > 0 and 0 < nearPlane < farPlane (asserted).
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    /// View-to-clip orthographic box; requires left != right, bottom != top, near != far.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr const float* data() const { return m; }
    constexpr float* data() { return m; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    /// Full projective transform, divided by the resulting w; a w of 0 (a point on the camera
    /// plane of a perspective matrix) is left undivided.
    Vector3 MultiplyPoint(const Vector3& p) const;
    /// Affine transform of a point: the bottom row is taken to be (0, 0, 0, 1).
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    /// Direction: rotation and scale only, no translation.
    Vector3 MultiplyVector(const Vector3& v) const;

    /// General inverse (Gauss-Jordan with partial pivoting, in double). A singular matrix has
    /// no inverse and gives zero(), as does one with a NaN or infinite entry.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    /// Translation column.
    Vector3 position() const { return {m[12], m[13], m[14]}; }

    bool operator==(const Matrix4x4& o) const = default;
};

}  // namespace engine
