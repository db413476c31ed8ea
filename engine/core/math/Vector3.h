/*
 * Provides the float vectors that positions, directions and velocities are held in, as plain
 * values with inline arithmetic. Length-based helpers build on magnitude and sqrMagnitude, and
 * normalized gives a zero vector for input too short to have a usable direction, so callers that
 * need a direction must handle that result. Operations that need Mathf or several steps are only
 * declared here. The static functions return new values and leave their operands alone, except for
 * the velocity that SmoothDamp updates.
 */
#pragma once
// Three-component float vector; left-handed, y up, z forward.
#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float inX, float inY, float inZ) : x(inX), y(inY), z(inZ) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    // Exact comparison of each component with no tolerance, so results that differ only by
    // rounding are unequal, and a vector holding a NaN does not even equal itself.
    constexpr bool operator==(const Vector3& o) const = default;

    // There is no range check: 0 selects x, 1 selects y and every other index selects z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Avoids the square root, so it suits comparisons against a squared limit, as ClampMagnitude
    // does.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        // The cutoff keeps a near-zero length from being divided by, which would blow rounding
        // noise up into a direction. A NaN length also fails the test and gives zero. (0,3,4) has
        // length 5 and becomes (0,0.6,0.8).
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Operand order sets the sign: Cross(up, forward) is right (1,0,0), and swapping the two gives
    // left. Parallel inputs give zero, and otherwise the length grows with the sine of the angle,
    // which Angle relies on.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Component-wise product; operator* takes only a scalar, so this is the way to scale each axis
    // differently.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    /// Unclamped parameter t is clamped to [0, 1].
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    // A t outside [0, 1] extrapolates along the line: from 0 to 10, t = 1.5 gives 15. Lerp clamps
    // t and then calls this.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    // Steps at most maxDelta along the straight line and returns target itself once within reach,
    // so callers may test for arrival with ==.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
    /// Critically damped spring towards target; ioVelocity carries state between calls.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& ioVelocity, float smoothTime,
                              float deltaTime, float maxSpeed = INFINITY);
    // Shortens v to maxLength but keeps its direction; a vector already within the limit comes
    // back unchanged.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // Removes the part of v along planeNormal, which need not be unit length. A near-zero normal
    // projects to zero, so v comes back whole.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    /// Unsigned angle in degrees between two directions.
    static float Angle(const Vector3& from, const Vector3& to);
    // Requires a unit normal, since its length is not divided out: (1,-1,0) on normal (0,1,0) has
    // a dot of -1 and becomes (1,1,0).
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    // Picks each component separately, so the result can differ from both inputs: (1,5,0) and
    // (2,3,0) give (1,3,0).
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
};

// A free function, because a member operator cannot have the scalar on its left.
constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float inX, float inY) : x(inX), y(inY) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vector2& o) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Same cutoff as Vector3: a length of 1e-5 or less gives zero.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta);
};

}  // namespace engine
