/*
 * Schedules the component's own delayed removal once, as it wakes.
 */
#include "game/gameplay/autodestroy.h"

#include "engine/core/World.h"

namespace game {

namespace {
constexpr float kLifetime = 1;
}

void autodestroy::Awake() { world().Destroy(this, kLifetime); }

}  // namespace game
