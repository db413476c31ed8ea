#pragma once
// One zone of the stage levels: its player start and look angles, its grenade barrel, where its
// zombies appear, its soldiers and its levels.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vector3.h"
#include "game/gameplay/Levels.h"

namespace game {

struct Zones {
    std::string zone;
    engine::Handle<engine::GameObject> player_Spawn;
    /// Start look angles in degrees (handed to the look component).
    engine::Vector3 playerRotation;
    float minRotation = 0;
    float maxRotation = 0;
    /// The zone's barrel; it becomes the grenade barrel in a stage level. Held as its object
    /// (the barrel component `explosive` arrives with the explosives); the wave system sets
    /// that component's "grenadeBarrel" field by name.
    engine::Handle<engine::GameObject> explosiveBarrel;
    std::vector<engine::Handle<engine::GameObject>> zombie_Spawns;
    /// Inactive until a stage level of the zone starts; they fight beside the waves and do not
    /// count toward them.
    std::vector<engine::Handle<engine::GameObject>> soldiers;
    std::vector<Levels> levels;
};

}  // namespace game
