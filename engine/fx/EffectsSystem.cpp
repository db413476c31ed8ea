/*
 * Keeps a duplicate-free list of particle systems and steps the active ones each frame, each on
 * scaled or unscaled time as it chooses. Handles are tested before use, so an entry that no longer
 * resolves is skipped.
 */
#include "engine/fx/EffectsSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

EffectsSystem::EffectsSystem(World& world) : world_(world), random_(world.random().nextU32()) {}

void EffectsSystem::add(ParticleSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.emplace_back(&system);
}

void EffectsSystem::remove(ParticleSystem& system) {
    // Empty handles are swept out here too, so they do not pile up.
    std::erase_if(systems_, [&](const Handle<ParticleSystem>& h) { return h.get() == &system || !h; });
}

void EffectsSystem::animate(float dt) {
    // Simulation calls no game code, so the list cannot change under the loop.
    const float unscaled = world_.time().unscaledDeltaTime;
    for (const auto& h : systems_)
        if (ParticleSystem* s = h.get(); s && s->isActiveAndEnabled())
            s->simulate(s->useUnscaledTime ? unscaled : dt, gravity);
}

}  // namespace engine
