#pragma once
// The development-only controls: free chests on keys S and G, experience on X, and the reward
// calendar's reset and day/hour advance. Off unless the front end starts with --dev-controls
// (tests switch them on here); a player's build never reacts to them.
#include "engine/core/WorldSystem.h"

namespace engine {
class World;
}

namespace game {

class DevelopmentControls : public engine::WorldSystem {
public:
    explicit DevelopmentControls(engine::World&) {}

    bool enabled = false;

    /// Whether the current world has them switched on.
    static bool Enabled();
};

}  // namespace game
