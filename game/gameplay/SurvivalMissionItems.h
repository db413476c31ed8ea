#pragma once
// The survival level's set-up: alternative player starts (one is drawn per level, never the
// previous one) and the zombie spawn points.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

struct SurvivalMissionItems {
    std::vector<engine::Handle<engine::GameObject>> player_spawn_point;
    std::vector<engine::Handle<engine::GameObject>> zombie_spawnPoints;
};

}  // namespace game
