#pragma once
// A mission set-up: the bonus level's player start and spawn points (stage missions are only
// counted). Only player_spawn_point and zombie_spawnPoints are read by the game.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vector3.h"

namespace game {

struct MissionItems {
    engine::Handle<engine::GameObject> player_spawn_point;
    std::vector<engine::Handle<engine::GameObject>> zombie_spawnPoints;
    engine::Vector3 startRotAngles;
    float min = 0;
    float max = 0;
    engine::Handle<engine::GameObject> barrel;
};

}  // namespace game
