/*
 * Maps a curve and a progress value to an eased fraction, and converts between curves and their
 * names. An In curve is usually the written formula and its Out form the mirror 1 - f(1 - t);
 * Bounce and Elastic go the other way, with Out as the base. The InOut forms are all built by
 * InOut from an In curve.
 */
#include "engine/ui/Ease.h"

#include <array>
#include <cmath>

#include "engine/core/math/Mathf.h"

namespace engine {
namespace {

// Must stay in the enum's order, because both lookups cast between index and enumerator: index 17
// is "outBack".
constexpr std::array kNames{"linear",     "inSine",       "outSine",    "inOutSine", "inQuad",
                            "outQuad",    "inOutQuad",    "inCubic",    "outCubic",  "inOutCubic",
                            "inQuart",    "outQuart",     "inOutQuart", "inExpo",    "outExpo",
                            "inOutExpo",  "inBack",       "outBack",    "inOutBack", "inElastic",
                            "outElastic", "inOutElastic", "inBounce",   "outBounce", "inOutBounce"};

constexpr float kBack = 1.70158f;
// Larger than kBack because InOut halves the curve's height, which would also halve the overshoot.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at height 1: at t = 1/d the first gives 7.5625 / 7.5625. The later ones
// dip to 0.75, 0.9375 and 0.984375, so each bounce is smaller.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A sine wave of period 0.3 around 1, shrinking by 2^(-10t). The early return is needed because at
// t = 1 the wave is still slightly off 1.
float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t;
    constexpr float c = 2 * Mathf::PI / 3;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
}

float InElastic(float t) { return 1 - OutElastic(1 - t); }

// Runs the curve at double speed and half height, then mirrors it for the second half: with
// InQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) * 0.5f : 1 - in(2 - 2 * t) * 0.5f; }

float InSine(float t) { return 1 - std::cos(t * Mathf::PI / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
// Negative while t is below about 0.63, which is the pull back before the move forward.
float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float InBackInOut(float t) { return t * t * ((kBackInOut + 1) * t - kBackInOut); }
float InBounce(float t) { return 1 - OutBounce(1 - t); }

}  // namespace

float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    // Exact endpoints, whatever rounding the curves do.
    if (t == 0) return 0;
    if (t == 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return 1 - InSine(1 - t);
        case Ease::InOutSine: return InOut(InSine, t);
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return 1 - InQuad(1 - t);
        case Ease::InOutQuad: return InOut(InQuad, t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return 1 - InCubic(1 - t);
        case Ease::InOutCubic: return InOut(InCubic, t);
        case Ease::InQuart: return InQuart(t);
        case Ease::OutQuart: return 1 - InQuart(1 - t);
        case Ease::InOutQuart: return InOut(InQuart, t);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return 1 - InExpo(1 - t);
        case Ease::InOutExpo: return InOut(InExpo, t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::InOutBack: return InOut(InBackInOut, t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: return InOut(InElastic, t);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(InBounce, t);
    }
    // Reached only by a value cast from outside the enum, which then behaves as linear.
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

const char* EaseName(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    return i < kNames.size() ? kNames[i] : "?";
}

}  // namespace engine
