#include "engine/core/math/Quaternion.h"

#include <algorithm>

#include "engine/core/math/Mathf.h"

namespace engine {

namespace {

// Rotation whose columns are the given orthonormal axes (Shepperd's method: divide by the
// largest of the four candidate terms to stay well conditioned).
Quaternion FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward) {
    float m00 = right.x, m10 = right.y, m20 = right.z;
    float m01 = up.x, m11 = up.y, m21 = up.z;
    float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Straight-line blend, renormalised; b must already be on a's side of the sphere.
Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

// Degrees in [0, 360); the check runs after narrowing, where 359.99999 can round up to 360.
float WrapDegrees(double radians) {
    double d = radians * (180.0 / 3.14159265358979323846);
    if (d < 0.0) d += 360.0;
    float f = static_cast<float>(d);
    if (f >= 360.0f) f -= 360.0f;
    return f + 0.0f;  // turns -0 into +0
}

// Outside the class, so the components read by their usual names without hiding its fields.
Vector3 EulerAnglesOfUnit(const Quaternion& n) {
    double x = n.x, y = n.y, z = n.z, w = n.w;
    // Images of the basis vectors under the rotation Ry(yaw) * Rx(pitch) * Rz(roll).
    double fx = 2 * (x * z + w * y), fy = 2 * (y * z - w * x), fz = 1 - 2 * (x * x + y * y);
    double horizontal = std::sqrt(fx * fx + fz * fz);  // cos(pitch)
    double pitch = std::atan2(-fy, horizontal);
    if (horizontal < 1e-4) {
        // Looking straight up or down: yaw and roll turn about the same axis, so give it all to yaw.
        double rx = 1 - 2 * (y * y + z * z), rz = 2 * (x * z - w * y);
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(-rz, rx)), 0.0f};
    }
    double yaw = std::atan2(fx, fz);
    double rightY = 2 * (x * y + w * z), upY = 1 - 2 * (x * x + z * z);
    double roll = std::atan2(rightY, upY);
    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

}  // namespace

Quaternion Quaternion::AngleAxis(float inDegrees, const Vector3& inAxis) {
    Vector3 axis = inAxis.normalized();
    if (axis.sqrMagnitude() == 0.0f) return identity();
    float half = inDegrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float inXDeg, float inYDeg, float inZDeg) {
    return AngleAxis(inYDeg, Vector3::up()) * AngleAxis(inXDeg, Vector3::right()) *
           AngleAxis(inZDeg, Vector3::forward());
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    // An up parallel to forward leaves the roll undefined: take the shortest turn from +z.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    r = r.normalized();
    return FromAxes(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& inB, float t) {
    Quaternion b = inB;
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        b = Negated(b);
        cosTheta = -cosTheta;
    }
    if (cosTheta > 0.9995f) {
        // Nearly equal: the sine ratio loses precision, and a straight line is as good.
        return Nlerp(a, b, t);
    }
    float theta = std::acos(cosTheta);
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& inB, float t) {
    return Nlerp(a, Dot(a, inB) < 0.0f ? Negated(inB) : inB, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // From the relative rotation's vector and scalar parts: accurate for tiny angles too.
    Quaternion r = Inverse(a.normalized()) * b.normalized();
    float s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    return 2.0f * std::atan2(s, std::fabs(r.w)) * Mathf::Rad2Deg;
}

Vector3 Quaternion::eulerAngles() const { return EulerAnglesOfUnit(normalized()); }

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    // v + 2w(u x v) + 2u x (u x v), with u the vector part.
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

}  // namespace engine
