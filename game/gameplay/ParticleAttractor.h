#pragma once
// Draws the live particles of its system to the player so that each arrives when its life
// ends: after every frame each particle covers the share of the remaining way that the frame
// takes of its remaining life (all of it when the frame is the rest of its life).
#include <vector>

#include "engine/core/Component.h"
#include "engine/fx/Particle.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticleAttractor : public engine::Component {
    ZED_COMPONENT(ParticleAttractor)
public:
    static constexpr int kMaxParticles = 1000;

    engine::Handle<engine::GameObject> _attractorTransform;
    engine::Handle<engine::ParticleSystem> _particleSystem;
    std::vector<engine::Particle> _particles = std::vector<engine::Particle>(kMaxParticles);

    void Start() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
