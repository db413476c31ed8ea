// The bot's single actions on the real gameplay scene: each situation is set up directly in the
// world, then only the bot acts (through the input layer) and the game's own response is checked.
#include "E2eLevel.h"
#include "engine/core/FieldVisitor.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/explosive.h"
#include "game/gameplay/playercontroller.h"
#include "game/weapons/weaponselector.h"
#include "tests/FrameTime.h"

namespace app::e2e {
namespace {

// Writes an int field of every component under `object` that lists it.
void SetIntField(engine::GameObject& object, std::string_view name, int value) {
    struct Setter : engine::FieldVisitor {
        std::string_view name;
        int value;
        void visitField(std::string_view field, const engine::FieldRef& ref) override {
            if (field == name) (void)ref.set(engine::Value(value));
        }
    } setter;
    setter.name = name;
    setter.value = value;
    object.visitDepthFirst(true, [&](const engine::GameObject& o) {
        for (const auto& c : o.components()) c->Fields(setter);
        return true;
    });
}

class BotActions : public ::testing::Test {
protected:
    std::unique_ptr<engine::World> world = FreshWorld(21);
    AutoplayBot bot{*world};

    void SetUp() override {
        for (int i = 0; i < 1200 && world->activeScene() != 1; ++i) world->Step(kFrame);
        StartLevel(*world, AutoplayLevel::Stage, 0);
        // The wave system and the weapons are up, and the cover screen is gone.
        world->StepSeconds(3.0f);
        ASSERT_NE(game::WaveSystem::instance.get(), nullptr);
        ASSERT_NE(selector(), nullptr);
    }
    game::playercontroller& player() { return *game::playercontroller::instance; }
    game::weaponselector* selector() {
        auto* p = game::playercontroller::instance.get();
        return p ? p->GetComponent<game::weaponselector>() : nullptr;
    }
    /// Frames with the bot playing, until `done` or `frames` have passed; whether `done` came.
    bool BotPlays(int frames, const std::function<bool()>& done) {
        for (int i = 0; i < frames; ++i) {
            bot.beforeFrame(*world);
            world->Step(kFrame);
            if (done()) return true;
        }
        return false;
    }
    std::vector<engine::GameObject*> WaitForZombies(std::size_t count) {
        std::vector<engine::GameObject*> alive;
        for (int i = 0; i < 60 * 30 && alive.size() < count; ++i) {
            player().hitpoints = 1000;
            world->Step(kFrame);
            alive = BotSight(*world).livingZombies();
        }
        return alive;
    }
};

TEST_F(BotActions, LowHealthRaisesTheShield) {
    world->store().setInt("shield", 2);
    player().hitpoints = player().maxHP * 0.2f;
    const bool raised = BotPlays(30, [&] { return world->store().getInt("shield") == 1; });
    EXPECT_TRUE(raised);
    auto* hud = game::ZombieUIManager::instance.get();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->shieldImage && hud->shieldImage->activeInHierarchy());
    // One shield at a time: the next frames do not spend the second.
    BotPlays(60, [] { return false; });
    EXPECT_EQ(world->store().getInt("shield"), 1);
}

TEST_F(BotActions, HealthyItKeepsItsShields) {
    world->store().setInt("shield", 2);
    BotPlays(120, [] { return false; });
    EXPECT_EQ(world->store().getInt("shield"), 2);
}

TEST_F(BotActions, AnEmptyWeaponIsSwitchedForTheOther) {
    game::weaponselector& s = *selector();
    const int before = s.weaponIndex;
    ASSERT_GT(s.currentWeapons.size(), 1u);
    engine::GameObject& weapon = *s.currentWeapons[before];
    SetIntField(weapon, "currentammo", 0);
    SetIntField(weapon, "ammo", 0);
    s.WeaponsAmmo.assign(s.WeaponsAmmo.size(), 0);
    EXPECT_TRUE(BotPlays(60, [&] { return s.weaponIndex != before; }));
}

TEST_F(BotActions, ACrowdAtTheGrenadeBarrelIsBlownUp) {
    game::WaveSystem& waves = *game::WaveSystem::instance;
    engine::GameObject* barrel = waves.zoneInfo[0].explosiveBarrel.get();
    ASSERT_NE(barrel, nullptr);
    const int grenades = world->store().getInt("grenade");
    ASSERT_GE(grenades, 1);
    std::vector<engine::GameObject*> crowd = WaitForZombies(3);
    ASSERT_GE(crowd.size(), 3u);
    const engine::Vector3 at = barrel->transform().position();
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::Vector3 spot = at + engine::Vector3(i * 0.6f - 0.6f, 0, 1.0f);
        if (auto* agent = crowd[i]->GetComponent<engine::NavMeshAgent>()) agent->Warp(spot);
        crowd[i]->transform().setPosition(spot);
    }
    const int killsBefore = waves.zombiesKilled;
    EXPECT_TRUE(BotPlays(30, [&] { return world->store().getInt("grenade") == grenades - 1; }));
    BotPlays(10, [] { return false; });
    EXPECT_GE(waves.zombiesKilled - killsBefore, 3);
}

}  // namespace
}  // namespace app::e2e
