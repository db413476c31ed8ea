#pragma once
// One live particle of a ParticleSystem.
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace engine {

struct Particle {
    /// In the system's simulation space: its own local frame, or world space.
    Vector3 position;
    /// Metres per second, in the same space.
    Vector3 velocity;
    /// Seconds left; a particle with none left is removed at the next simulation step.
    float remainingLifetime = 0;
    float startLifetime = 0;
    float size = 1;
    Color color = Color::white();
};

}  // namespace engine
