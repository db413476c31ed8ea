/*
 * Scalar maths built from a few small pieces: Clamp01 limits the interpolators, and Repeat wraps
 * values for PingPong and DeltaAngle, which in turn serves the angle functions. The integer
 * roundings all pass through one saturating conversion. Nothing is stored between calls;
 * SmoothDamp leaves its velocity with the caller.
 */
#include "engine/core/math/Mathf.h"

#include <algorithm>
#include <climits>

namespace engine::Mathf {

namespace {

// Float-to-int conversion that saturates instead of invoking undefined behaviour on
// out-of-range or NaN input (bad data must not crash).
int SaturateToInt(float v) {
    // NaN fails both comparisons below and would reach the cast, so it is handled first.
    if (std::isnan(v)) return 0;
    // The bound is 2^31 because INT_MAX has no exact float; the next float down, 2147483520, still
    // fits an int.
    if (v >= 2147483648.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

float Repeat(float t, float length) {
    // Written as a negation so that a NaN length is caught along with zero and negative ones.
    if (!(length > 0)) return 0.0f;
    // floor makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp
    // absorbs rounding at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // PingPong(5, 3) wraps 5 within 6, then gives 3 - |5 - 3| = 1.
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    float delta = Repeat(target - current, 360.0f);
    // Repeat may land on 360 through rounding; both that and values past 180 wrap negative.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The goal is current + delta, not target, so the step goes the short way. The result is not
    // wrapped: from 359 towards 10 by 5 gives 364.
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& ioVelocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A cheap approximation of exp(-x), which stays between 0 and 1 for any x >= 0.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance, not the velocity, is how maxSpeed takes effect.
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float temp = (ioVelocity + omega * change) * deltaTime;
    ioVelocity = (ioVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Arriving past the target would be an overshoot: stop on it instead.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        ioVelocity = 0.0f;
    }
    return output;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return to * t + from * (1.0f - t);
}

float Round(float v) {
    // From 2^23 on every float is an integer; NaN and infinities pass through too.
    if (!(std::fabs(v) < 8388608.0f)) return v;
    float lower = std::floor(v);
    float fraction = v - lower;  // exact in this range
    if (fraction > 0.5f) return lower + 1.0f;
    if (fraction < 0.5f) return lower;
    // floor goes down for negatives as well: -2.5 has lower -3, which is odd, so the result is -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int RoundToInt(float v) { return SaturateToInt(Round(v)); }
int FloorToInt(float v) { return SaturateToInt(std::floor(v)); }
int CeilToInt(float v) { return SaturateToInt(std::ceil(v)); }

float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000. The tiny floor matters
    // because the comparison is strict: without it 0 and 0 would not be equal.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

}  // namespace engine::Mathf
