/*
 * Holds the vector operations that need clamping, branches or trigonometry, built on the inline
 * arithmetic of the two vector types. Each call works from its arguments alone. SmoothDamp is the
 * one that also writes to an argument, the velocity its caller must hand back on the next call.
 */
#include "engine/core/math/Vector3.h"

#include "engine/core/math/Mathf.h"

namespace engine {

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 delta = target - current;
    float distance = delta.magnitude();
    // The zero test matters for a negative maxDelta, where the first test fails and the division
    // below would be by zero. Going from 0 to 10 with maxDelta 3 scales delta by 0.3, a step of 3.
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + delta * (maxDelta / distance);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& ioVelocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) with a polynomial: smoothTime 0.5 and deltaTime 0.1 give x = 0.4 and a
    // decay of about 0.670.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Capping the lag limits the pull of a distant target; an infinite maxSpeed leaves it whole.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector3 clampedTarget = current - change;
    Vector3 temp = (ioVelocity + change * omega) * deltaTime;
    ioVelocity = (ioVelocity - temp * omega) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // Past the target along the approach direction would be an overshoot: stop on it instead.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        ioVelocity = zero();
    }
    return output;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    if (v.sqrMagnitude() <= maxLength * maxLength) return v;
    return v.normalized() * maxLength;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = onNormal.sqrMagnitude();
    if (sqr < 1e-15f) return zero();
    // Dividing by the squared length lets onNormal have any length: (3,4,0) onto (2,0,0) is
    // (2,0,0) * 6/4 = (3,0,0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // atan2 of |cross| and dot stays accurate for nearly parallel directions, where acos does not.
    return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - normal * (2.0f * Dot(direction, normal));
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
    Vector2 delta = target - current;
    float distance = delta.magnitude();
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + delta * (maxDelta / distance);
}

}  // namespace engine
