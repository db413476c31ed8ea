/*
 * Builds transform, camera and projection matrices and combines, applies and inverts them. Most
 * builders start from the identity and fill in only the entries they need, while Perspective and
 * the product start from zero. TRS and View both build on Rotate, and LookAt reduces to View.
 * Every operation returns a new matrix and leaves its operands unchanged.
 */
#include "engine/core/math/Matrix4x4.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "engine/core/math/Mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
    Matrix4x4 r;
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& inQ) {
    // The formulas below hold only for a unit quaternion; any other length would add scale or
    // skew.
    Quaternion q = inQ.normalized();
    float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4x4 r;
    r(0, 0) = 1 - 2 * (y * y + z * z);
    r(0, 1) = 2 * (x * y - w * z);
    r(0, 2) = 2 * (x * z + w * y);
    r(1, 0) = 2 * (x * y + w * z);
    r(1, 1) = 1 - 2 * (x * x + z * z);
    r(1, 2) = 2 * (y * z - w * x);
    r(2, 0) = 2 * (x * z - w * y);
    r(2, 1) = 2 * (y * z + w * x);
    r(2, 2) = 1 - 2 * (x * x + y * y);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
    Matrix4x4 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scaling the columns equals multiplying by a scale matrix on the right, without a full
    // product. The position is written afterwards, so it is not scaled.
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::View(const Vector3& position, const Quaternion& rotation) {
    // The inverse of a rigid transform: transposed rotation, and the position turned back.
    Matrix4x4 r = Rotate(rotation).transpose();
    // An unrotated camera at (0, 0, -10) gets the translation (0, 0, 10), which puts the world
    // origin 10 units in front of it.
    Vector3 t = r.MultiplyVector(position);
    r(0, 3) = -t.x;
    r(1, 3) = -t.y;
    r(2, 3) = -t.z;
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
    return View(eye, Quaternion::LookRotation(target - eye, up));
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    assert(aspect > 0 && nearPlane > 0 && farPlane > nearPlane);
    // The cotangent of half the field of view: 90 degrees gives 1, and a narrower angle gives
    // more, which magnifies.
    float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    // Starts from zero because the identity's corner 1 would be added to w, which must equal view
    // z alone.
    Matrix4x4 r = zero();
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With near 1 and far 3 these two entries are 2 and -3. At z = 1 that gives -1 / 1 = -1, and
    // at z = 3 it gives 3 / 3 = 1.
    r(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    r(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    assert(left != right && bottom != top && nearPlane != farPlane);
    // The identity's bottom row keeps w at 1, so there is no perspective division.
    Matrix4x4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (farPlane - nearPlane);
    // Shifts the box centre to 0: for left 0 and right 10, x becomes 0.2x - 1, so 0 maps to -1 and
    // 10 to 1.
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Must start at zero because the loops accumulate into it.
    Matrix4x4 r = zero();
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k) {
            float b = o(k, c);
            for (int row = 0; row < 4; ++row) r(row, c) += (*this)(row, k) * b;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector3 v = MultiplyPoint3x4(p);
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    return w != 0.0f ? v / w : v;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const { return MultiplyVector(p) + position(); }

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // The left half holds the matrix and the right half the identity. Row operations that turn the
    // left half into the identity turn the right half into the inverse.
    double a[4][8];
    double largest = 0;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) {
            a[row][c] = (*this)(row, c);
            // Rejected at once, since fmax ignores NaN and would hide it from the tolerance.
            if (!std::isfinite(a[row][c])) return zero();
            a[row][c + 4] = row == c ? 1.0 : 0.0;
            largest = std::fmax(largest, std::fabs(a[row][c]));
        }
    // Pivots this small relative to the entries mean the matrix flattens space.
    double tolerance = largest * 1e-12;
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        // Taking the largest remaining entry in the column handles a zero on the diagonal and
        // limits rounding error.
        for (int row = c + 1; row < 4; ++row)
            if (std::fabs(a[row][c]) > std::fabs(a[pivot][c])) pivot = row;
        // The strict test also rejects the all-zero matrix, whose tolerance is 0.
        if (!(std::fabs(a[pivot][c]) > tolerance)) return zero();
        if (pivot != c)
            for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
        double scale = 1.0 / a[c][c];
        for (int k = 0; k < 8; ++k) a[c][k] *= scale;
        for (int row = 0; row < 4; ++row) {
            if (row == c || a[row][c] == 0.0) continue;
            // Copied first, because the loop overwrites a[row][c] while the factor is still needed
            // for later columns.
            double factor = a[row][c];
            for (int k = 0; k < 8; ++k) a[row][k] -= factor * a[c][k];
        }
    }
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) r(row, c) = static_cast<float>(a[row][c + 4]);
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) r(c, row) = (*this)(row, c);
    return r;
}

}  // namespace engine
