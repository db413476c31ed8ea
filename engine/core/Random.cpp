#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& ioState) {
    std::uint64_t z = (ioState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Random::seed(std::uint64_t inSeed) {
    std::uint64_t sm = inSeed;
    std::uint64_t a = SplitMix64(sm);
    std::uint64_t b = SplitMix64(sm);
    s_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
          static_cast<std::uint32_t>(b >> 32)};
    // splitmix64 never gives two zero outputs in a row, but keep the invariant explicit.
    if (s_ == State{}) s_[0] = 1;
}

bool Random::setState(const State& inState) {
    if (inState == State{}) return false;
    s_ = inState;
    return true;
}

std::uint32_t Random::nextU32() {
    std::uint32_t result = Rotl(s_[1] * 5u, 7) * 9u;
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-and-reject: unbiased, and usually a single draw.
    std::uint64_t product = static_cast<std::uint64_t>(nextU32()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(nextU32()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

float Random::range(float min, float max) {
    double t = value();
    double span = static_cast<double>(max) - min;
    // Measured from the nearer end, so t = 0 gives min and t = 1 gives max exactly.
    double r = t < 0.5 ? min + span * t : max - span * (1.0 - t);
    auto f = static_cast<float>(r);
    return std::clamp(f, std::min(min, max), std::max(min, max));
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p{signedUnit(), signedUnit(), signedUnit()};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        float sqr = p.sqrMagnitude();
        // Points near the centre have no reliable direction.
        if (sqr > 1e-6f) return p / std::sqrt(sqr);
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p{signedUnit(), signedUnit()};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Quaternion Random::rotation() {
    // A uniform point of the 4D ball, pushed onto the sphere, is a uniform rotation.
    for (;;) {
        Quaternion q{signedUnit(), signedUnit(), signedUnit(), signedUnit()};
        float sqr = Quaternion::Dot(q, q);
        if (sqr > 1e-6f && sqr <= 1.0f) {
            float inv = 1.0f / std::sqrt(sqr);
            return {q.x * inv, q.y * inv, q.z * inv, q.w * inv};
        }
    }
}

}  // namespace engine
