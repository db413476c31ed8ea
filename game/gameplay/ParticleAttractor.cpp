/*
 * Copies a playing system's live particles out after the frame's updates, moves them towards the
 * player and writes them back. Start fetches the system and the player's object; while either
 * handle is empty, LateUpdate does nothing.
 */
#include "game/gameplay/ParticleAttractor.h"

#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "game/gameplay/playercontroller.h"

namespace game {

void ParticleAttractor::Start() {
    _particleSystem = GetComponent<engine::ParticleSystem>();
    if (playercontroller* player = playercontroller::instance.get()) _attractorTransform = &player->gameObject();
}

void ParticleAttractor::LateUpdate() {
    engine::ParticleSystem* system = _particleSystem.get();
    engine::GameObject* attractor = _attractorTransform.get();
    if (!system || !attractor || !system->isPlaying()) return;
    engine::Vector3 target = attractor->transform().position();
    // Locally simulated particles are positioned relative to the system, so the world target is
    // converted before the two are mixed.
    if (system->simulationSpace == engine::SimulationSpace::Local) target = transform().InverseTransformPoint(target);
    const int count = system->GetParticles(_particles, kMaxParticles);
    const float dt = time().deltaTime;
    for (int i = 0; i < count; ++i) {
        engine::Particle& p = _particles[static_cast<std::size_t>(i)];
        // A frame as long as the particle's remaining life takes it all the way, never past.
        const float share = p.remainingLifetime > dt ? dt / p.remainingLifetime : 1.0f;
        // With 0.5 s left and a frame of 0.1 s, the particle covers a fifth of the way.
        p.position = p.position + (target - p.position) * share;
    }
    system->SetParticles(_particles, count);
}

void ParticleAttractor::Fields(engine::FieldVisitor& v) {
    v.field("_attractorTransform", _attractorTransform);
    v.field("_particleSystem", _particleSystem);
}

}  // namespace game
