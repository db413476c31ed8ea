#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/GameplayScene.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Text.h"
#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/Ladder1.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/playercontroller.h"
#include "tests/FrameTime.h"

namespace {

using engine::GameObject;
using game::GameConfiguration;

class GameplayScene : public ::testing::Test {
protected:
    engine::World world{engine::WorldConfig{.seed = 5, .store = {}}};

    void Load(int levelType, int zone = 0, int level = 0) {
        GameConfiguration::SetIntegerGameKeyValue("LevelType", levelType);
        GameConfiguration::SetIntegerGameKeyValue("current_zone", zone);
        GameConfiguration::SetIntegerGameKeyValue("zone" + std::to_string(zone), level);
        content::RegisterScenes(world);
        ASSERT_TRUE(world.LoadScene(2));
        world.Step(kFrame);
    }

    game::WaveSystem& Waves() { return *world.FindObjectOfType<game::WaveSystem>(true); }
    game::ZombieUIManager& Hud() { return *world.FindObjectOfType<game::ZombieUIManager>(); }

    // The zombies can hit as they like; the level must not end by the player's death.
    void Invulnerable() { game::playercontroller::instance->hitpoints = 1e9f; }

    std::vector<GameObject*> Zombies() { return world.FindGameObjectsWithTag("Enemy"); }

    /// Kills every zombie alive the way the weapons do; returns how many.
    int KillAll() {
        int killed = 0;
        for (GameObject* z : Zombies())
            if (auto* damage = z->GetComponent<game::DamageManager>()) {
                damage->ApplyDamage(100000, z->transform().position(), false, false);
                ++killed;
            }
        world.Step(kFrame);
        return killed;
    }

    std::string Problems(std::size_t mark = 0) {
        std::string out;
        for (const auto& line : world.log().since(mark))
            if (line.level != engine::LogLevel::Info) out += line.text + "\n";
        return out;
    }
};

TEST_F(GameplayScene, BuildsTheRigTheHudAndFiveArenasWithoutAProblem) {
    Load(0);
    EXPECT_EQ(Problems(), "");

    GameObject* player = world.Find("playerController");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->tag(), "Player");
    EXPECT_NE(player->GetComponent<engine::CharacterController>(), nullptr);
    EXPECT_NE(player->GetComponent<game::playercontroller>(), nullptr);
    ASSERT_NE(world.FindWithTag("MainCamera"), nullptr);
    EXPECT_TRUE(world.FindWithTag("MainCamera")->transform().IsChildOf(player->transform()));
    ASSERT_NE(world.FindWithTag("MainCanvas"), nullptr);
    EXPECT_NE(world.FindWithTag("MainCanvas")->GetComponent<game::ZombieUIManager>(), nullptr);
    EXPECT_FALSE(Waves().gameObject().activeSelf());
    EXPECT_NE(world.system<engine::NavigationSystem>().navMesh(), nullptr);

    const auto& zones = Waves().zoneInfo;
    ASSERT_EQ(zones.size(), 5u);
    std::set<std::string> dressings;
    for (std::size_t z = 0; z < zones.size(); ++z) {
        EXPECT_GE(zones[z].zombie_Spawns.size(), 6u);
        EXPECT_TRUE(zones[z].player_Spawn);
        EXPECT_TRUE(zones[z].explosiveBarrel);
        EXPECT_EQ(zones[z].levels.size(), 5u);
        GameObject* root = world.Find("Zone" + std::to_string(z));
        ASSERT_NE(root, nullptr);
        auto* ladder = root->GetComponentInChildren<game::Ladder1>();
        ASSERT_NE(ladder, nullptr) << "zone " << z;
        EXPECT_GT(ladder->ladderTop->transform().position().y, ladder->ladderBottom->transform().position().y);
        std::string names;
        for (engine::Transform* t : root->transform().Find("Geometry")->children()) names += t->gameObject().name() + ",";
        dressings.insert(names);
    }
    EXPECT_EQ(dressings.size(), 5u) << "every arena is built differently";
    EXPECT_GE(Waves().BonusMission.zombie_spawnPoints.size(), 4u);
    EXPECT_GE(Waves().survMission.player_spawn_point.size(), 2u);
    EXPECT_GE(Waves().missions.size(), 2u);
}

TEST_F(GameplayScene, TheStreetsLadderTakesAJumpingPlayerUpOntoItsPlatform) {
    Load(0);
    Invulnerable();
    world.StepSeconds(0.7f);
    auto* player = game::playercontroller::instance.get();
    // At the ladder's foot, facing it (the camera looks along +z).
    player->transform().setPosition(engine::Vector3(-10, 0.05f, 11.3f));
    // Landing holds the next jump back for its interval.
    world.StepSeconds(2);
    world.input().SetAxis("Vertical", 1);
    world.input().PressButton("Jump");
    world.StepSeconds(0.3f);
    world.input().ReleaseButton("Jump");
    EXPECT_TRUE(player->climbladder);
    world.StepSeconds(4);
    const engine::Vector3 at = player->transform().position();
    EXPECT_NEAR(at.y, 3, 0.2f) << "on the platform";
    EXPECT_GT(at.z, 12.5f);
    EXPECT_FALSE(player->climbladder);
}

TEST_F(GameplayScene, AStageLevelIsWonByKillingItsWaveThroughTheDamageEntry) {
    const int killsBefore = game::Achievements::GetIntegerGameKeyValue("zmbiekilled");
    Load(0, 0, 0);
    Invulnerable();
    auto& waves = Waves();
    world.StepSeconds(18);
    ASSERT_EQ(waves.zombies_spawned, 5);
    ASSERT_EQ(static_cast<int>(Zombies().size()), 5);
    EXPECT_EQ(Hud().zombieCount->text, "5/5");

    EXPECT_EQ(KillAll(), 5);
    EXPECT_EQ(waves.zombiesKilled, 5);
    EXPECT_EQ(Hud().zombiesKilled_txt->text, "5");
    EXPECT_EQ(Hud().zombieCount->text, "0/5");
    EXPECT_EQ(game::Achievements::GetIntegerGameKeyValue("zmbiekilled"), killsBefore + 5);
    EXPECT_EQ(world.log().count("MissionComplete"), 1u);
    world.StepSeconds(1.1f);
    EXPECT_TRUE(Hud().IsComplete) << "the loot box waits for the tap that opens it";
    EXPECT_EQ(Problems(), "");
}

TEST_F(GameplayScene, ClearingTheFirstWaveBringsALargerSecondOne) {
    Load(0, 1, 0);
    Invulnerable();
    auto& waves = Waves();
    world.StepSeconds(19);
    ASSERT_EQ(waves.zombies_spawned, 6);
    KillAll();
    EXPECT_EQ(waves.curr_wave, 2);
    const int target = waves.num_zombies_first_wave;
    EXPECT_GE(target, 9);
    EXPECT_LE(target, 11);
    EXPECT_EQ(Hud().zombieCount->text, std::to_string(target) + "/" + std::to_string(target));
    world.StepSeconds(4.9f);
    EXPECT_TRUE(Zombies().empty());
    world.StepSeconds(0.2f);
    EXPECT_EQ(Zombies().size(), 1u);
    EXPECT_EQ(world.log().count("MissionComplete"), 0u);
}

TEST_F(GameplayScene, FromLevelIndexThreeTheBruteJoinsTheFourthSpawn) {
    Load(0, 0, 3);
    Invulnerable();
    auto& waves = Waves();
    while (waves.zombies_spawned < 4) world.Step(kFrame);
    EXPECT_EQ(waves.zombies_spawned, 5);
    int bosses = 0;
    for (GameObject* z : Zombies()) bosses += z->GetComponentByTypeName("Brute") != nullptr;
    EXPECT_EQ(bosses, 1);
}

TEST_F(GameplayScene, TheBonusLevelHoldsSeventeenAtMostAndEndsWithItsCountdown) {
    Load(1);
    Invulnerable();
    auto& waves = Waves();
    world.StepSeconds(24);
    EXPECT_EQ(static_cast<int>(Zombies().size()), 17);
    EXPECT_EQ(waves.bonusZombieSpawned, 17);
    EXPECT_FALSE(Hud().zombieCount->gameObject().activeSelf()) << "the wave counter is a stage level's";

    EXPECT_EQ(KillAll(), 17);
    EXPECT_EQ(waves.total_zombies, 17) << "the bonus level counts its kills";
    world.StepSeconds(7.5f);
    EXPECT_TRUE(waves.bonusGameOver);
    EXPECT_EQ(world.log().count("BonusMissionComplete"), 1u);
    const std::size_t alive = Zombies().size();
    world.StepSeconds(2.5f);
    EXPECT_EQ(Zombies().size(), alive);
    EXPECT_TRUE(Hud().bonusGameCmpltPnl->activeSelf());
}

TEST_F(GameplayScene, TheSurvivalLevelSpawnsThirtyAndIsWonByTheLastKill) {
    Load(2);
    Invulnerable();
    auto& waves = Waves();
    int killed = 0;
    for (int second = 0; second < 110 && killed < 30; ++second) {
        world.StepSeconds(1);
        EXPECT_EQ(world.log().count("MissionComplete"), 0u);
        killed += KillAll();
    }
    EXPECT_EQ(killed, 30);
    EXPECT_EQ(waves.total_zombies, 30);
    EXPECT_EQ(world.log().count("MissionComplete"), 1u);
    world.StepSeconds(5);
    EXPECT_TRUE(Zombies().empty());
}

}  // namespace
