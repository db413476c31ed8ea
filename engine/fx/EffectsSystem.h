#pragma once
// Simulates every enabled ParticleSystem of the world once per frame (in animate, after
// LateUpdate), in the order they were enabled. Emission draws from the system's own generator,
// seeded once from the world's generator when the system is created: deterministic, and adding
// an effect to a scene does not shift the random draws of the game itself.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/core/WorldSystem.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class World;
class ParticleSystem;

class EffectsSystem : public WorldSystem {
public:
    explicit EffectsSystem(World& world);

    /// Acceleration that a particle system's gravityModifier scales.
    Vector3 gravity{0, -9.81f, 0};

    void animate(float dt) override;
    void add(ParticleSystem& system);
    void remove(ParticleSystem& system);
    Random& random() { return random_; }

private:
    World& world_;
    Random random_;
    std::vector<Handle<ParticleSystem>> systems_;
};

}  // namespace engine
