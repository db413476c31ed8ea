/*
 * Reads the switch from the current world's system, answering false when there is no world or no
 * system.
 */
#include "game/core/DevelopmentControls.h"

#include "engine/core/World.h"

namespace game {

bool DevelopmentControls::Enabled() {
    engine::World* world = engine::World::current();
    const DevelopmentControls* controls = world ? world->FindSystem<DevelopmentControls>() : nullptr;
    return controls && controls->enabled;
}

}  // namespace game
