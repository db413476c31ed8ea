#pragma once
// The world's seeded random generator (xoshiro128**, seeded through splitmix64). All mapping
// to ranges is our own, with no standard-library distributions, so one seed gives the same
// sequence bit for bit on every platform: the geometric helpers use rejection sampling and
// sqrt only, no transcendental functions.
#include <array>
#include <cstdint>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class Random {
public:
    /// The whole generator state; save it to resume the sequence exactly where it was.
    using State = std::array<std::uint32_t, 4>;

    explicit Random(std::uint64_t inSeed = 0) { seed(inSeed); }

    /// Restarts the sequence that belongs to this seed.
    void seed(std::uint64_t inSeed);
    State state() const { return s_; }
    /// Resumes from a saved state. The all-zero state is not one the generator can be in (it
    /// would only ever produce zeros): it is refused and the current state kept.
    [[nodiscard]] bool setState(const State& inState);

    std::uint32_t nextU32();
    /// Uniform integer in [min, max); min when max <= min.
    int range(int min, int max);
    /// Uniform float in [min, max], both ends reachable; min and max may come in either order.
    float range(float min, float max);
    /// Uniform float in [0, 1], both ends reachable.
    float value() { return UnitFromBits(nextU32()); }
    /// Uniform point in the ball of radius 1.
    Vector3 insideUnitSphere();
    /// Uniform direction of length 1.
    Vector3 onUnitSphere();
    /// Uniform point in the disc of radius 1.
    Vector2 insideUnitCircle();
    /// Uniform rotation.
    Quaternion rotation();

    /// The mapping value() uses: the top 24 bits over 2^24 - 1, so 0 maps to 0 and all ones to 1.
    static float UnitFromBits(std::uint32_t bits) {
        // A division, not a multiply by the reciprocal: that would round 1 down and 0.49999997 up.
        return static_cast<float>(bits >> 8) / 16777215.0f;
    }

private:
    /// Uniform in [-1, 1].
    float signedUnit() { return value() * 2.0f - 1.0f; }

    State s_{};
};

}  // namespace engine
