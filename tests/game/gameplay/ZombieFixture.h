#pragma once
// A small gameplay scene for the zombie tests: a wave system in the chosen level type (its own
// spawning cancelled, counters set by the test), an inactive HUD holding the texts and badge the
// kill writes, a sound manager, a player with a camera child, a pool manager with the four drop
// pools, and zombies built from named parts with a matching ragdoll.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/economy/EnemyProfile.h"

namespace engine {
class Text;
}

namespace game {
class DamageManager;
class Enemy;
class EnemyRewards;
class PoolingManager;
class SoundManager;
class WaveSystem;
class ZombieUIManager;
class playercontroller;
}  // namespace game

namespace game::test {

struct ZombieOptions {
    engine::Vector3 position;
    float yawDegrees = 0;
    bool brute = false;
    bool pilot = false;
    bool walkingZombie = false;
    bool runningZombie = false;
    /// With a navigation agent on the root (needs a navigation mesh for paths).
    bool agent = false;
    /// Give the Brute component (boss blows) instead of SimpleZombie.
    bool bossBlows = false;
};

class ZombieScene : public ::testing::Test {
protected:
    engine::World world{engine::WorldConfig{.seed = 11}};
    EnemyProfile profile;
    WaveSystem* waves = nullptr;
    ZombieUIManager* hud = nullptr;
    SoundManager* sound = nullptr;
    playercontroller* player = nullptr;
    PoolingManager* pools = nullptr;
    engine::Text* enemyHealth = nullptr;
    engine::Text* killsText = nullptr;
    engine::Text* countText = nullptr;
    engine::GameObject* badge = nullptr;

    /// Health 100, attack 5, level 1, 4 experience per kill, drops 1/2/3 of every kind.
    ZombieScene();
    /// Builds the scene for `levelType` (written to "LevelType") and steps one frame.
    void BuildScene(int levelType);
    engine::GameObject& AddZombie(const ZombieOptions& options = {});

    static DamageManager& Damage(engine::GameObject& zombie);
    static Enemy& Behaviour(engine::GameObject& zombie);
    /// Active objects under the named pool's group.
    int ActiveDrops(const std::string& pool) const;
    int Key(const std::string& key);
    /// Warning and error lines written since `mark`, one per line.
    std::string Problems(std::size_t mark);
};

}  // namespace game::test
