#pragma once
// A small level for the wave system, the player body and the HUD start: a floor, a player
// (CharacterController + playercontroller with a camera child), a HUD with the counter, the
// warning and the cover, a sound manager, and an inactive wave system with one zone of six
// spawn points, a bonus and a survival set-up. Its templates are stand-ins (tagged "Enemy",
// with a kinematic body so triggers see them) that record what spawned where and when.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/gameplay/Levels.h"

namespace engine {
class Text;
}

namespace game {
class WaveSystem;
class ZombieUIManager;
class playercontroller;
}  // namespace game

namespace game::test {

struct Spawned {
    std::string templateName;
    float time = 0;
    engine::Handle<engine::GameObject> object;
};

class WaveScene : public ::testing::Test {
protected:
    engine::World world{engine::WorldConfig{.seed = 7, .store = {}}};
    game::WaveSystem* waves = nullptr;
    game::ZombieUIManager* hud = nullptr;
    game::playercontroller* player = nullptr;
    engine::Text* zombieCount = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* startText = nullptr;
    engine::GameObject* warning = nullptr;
    engine::GameObject* cover = nullptr;
    engine::GameObject* zoneStart = nullptr;
    engine::GameObject* bonusStart = nullptr;
    engine::GameObject* outOfBounds = nullptr;
    /// Everything spawned so far, in order.
    std::vector<Spawned> spawned;

    /// Writes the level type, zone 0 and level index, builds the scene with `levels` as zone
    /// 0's table and the given number of ordinary templates, and steps one frame (the HUD
    /// starts; the wave system comes on 0.5 s later).
    void Build(int levelType, int levelIndex, std::vector<Levels> levels, int ordinaryTemplates = 2, int missions = 3);
    /// Steps until the wave system has started (0.5 s after the scene).
    void StartLevel();
    /// Spawns whose template name starts with `prefix`.
    int CountSpawned(const std::string& prefix) const;
    /// Spawned objects that still exist.
    int Alive() const;
    /// Moves a spawned stand-in into the out-of-bounds trigger and steps a frame.
    void DropOutOfBounds(engine::GameObject& zombie);

private:
    void BuildObjects(std::vector<Levels> levels, int ordinaryTemplates, int missions);
};

}  // namespace game::test
