// The real game from the weapon selection screen into a level: the weapon unlocked and equipped
// there is the one carried, it stays unlocked after a restart on the same save file, and a
// fragment upgrade bought there is the damage a shot deals in the level.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "content/scenes/ZombieTemplates.h"
#include "engine/store/OpenKeyStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Profiles.h"
#include "game/gameplay/DamageManager.h"
#include "game/menu/NewWeaponSelection.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/weaponselector.h"
#include "tests/app/window/RealGameWorld.h"
#include "tests/engine/store/TempDir.h"

namespace zedtest {
namespace {

using engine::GameObject;
using engine::Vector3;

// Taps inside the screen's body append to this path, so kPanel + "/Action/Equip" is the equip
// button; the back button sits under Header and needs a full path of its own.
constexpr const char* kPanel = "/MainCanvas/WeaponSelection/Body";

::testing::AssertionResult Tap(engine::World& world, const std::string& path) {
    // The outcome is returned rather than asserted here, so a missed tap prints its path and the
    // outcome's name at the caller's own assertion.
    engine::TapResult r = world.system<engine::UISystem>().TapObject(path);
    if (r.delivered()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << ": " << engine::TapOutcomeName(r.outcome);
}

/// From the menu's main screen to the weapon selection screen.
void OpenWeapons(RealGameWorld& game) {
    // A fatal assertion in a helper like this one leaves only the helper; the calling test runs on
    // from its next line.
    ASSERT_TRUE(game.StepUntilScene(1));
    game.world.StepSeconds(1);
    ASSERT_TRUE(Tap(game.world, "NavWeapons"));
    game.world.StepSeconds(1.2f);
}

void BackToMain(RealGameWorld& game) {
    ASSERT_TRUE(Tap(game.world, "/MainCanvas/WeaponSelection/Header/Back"));
    game.world.StepSeconds(1.2f);
}

// Call it only in a running level, since the player object and its selector are dereferenced on
// the way out.
game::weaponselector& Selector(engine::World& world) {
    GameObject* player = world.Find("playerController");
    EXPECT_NE(player, nullptr);
    return *player->GetComponent<game::weaponselector>();
}

TEST(WeaponSelectionOnTheSaveFile, TheRifleUnlockedForCashAndBlueprintsIsCarriedAndStaysUnlockedAfterARestart) {
    engine::test::TempDir dir;
    const std::filesystem::path save = dir.path() / "save.db";
    {
        // Declared before the world so that it is destroyed after it, since the world's store was
        // opened with this log.
        engine::Log log;
        RealGameWorld game(1, engine::OpenKeyStore(save, log).store);
        engine::World& world = game.world;
        OpenWeapons(game);
        // The balances are exactly the price: 1200 - 1200 and 3 - 3 give the two zeros expected
        // after the unlock.
        world.store().setInt("dollars", 1200);
        world.store().setInt("blueprints", 3);
        world.Step(RealGameWorld::kFrame);
        ASSERT_TRUE(Tap(world, std::string(kPanel) + "/Weapons/ASSAULT/Viewport/Content/rifle"));
        world.Step(RealGameWorld::kFrame);
        ASSERT_TRUE(Tap(world, std::string(kPanel) + "/Action/Unlock"));
        world.Step(RealGameWorld::kFrame);
        ASSERT_TRUE(Tap(world, std::string(kPanel) + "/Action/Equip"));
        world.Step(RealGameWorld::kFrame);
        EXPECT_EQ(world.store().getInt("dollars"), 0);
        EXPECT_EQ(world.store().getInt("blueprints"), 0);
        BackToMain(game);

        ASSERT_TRUE(game.PlayFirstStage());
        world.StepSeconds(1.5f);
        game::weaponselector& selector = Selector(world);
        ASSERT_TRUE(selector.currentWeapons[0]);
        auto* carried = selector.currentWeapons[0]->GetComponent<game::genericShooter>();
        ASSERT_NE(carried, nullptr);
        EXPECT_EQ(carried->profile, game::Profiles::Get().weapon("rifle")) << "the primary is the rifle";
        EXPECT_TRUE(selector.currentWeapons[0]->activeInHierarchy());
        // Quitting and then leaving the scope ends the first run before the second one opens the
        // same save file.
        world.Quit();
    }
    engine::Log log;
    RealGameWorld again(2, engine::OpenKeyStore(save, log).store);
    // Nobody selects the rifle in this run, so what the panel shows of it has to come from the
    // save file.
    OpenWeapons(again);
    game::NewWeaponSelection& panel = *game::NewWeaponSelection::instance;
    EXPECT_EQ(panel.nameText->text, "Assault Rifle") << "the screen opens on the equipped primary";
    EXPECT_TRUE(game::Profiles::Get().weapon("rifle")->isUnlocked);
    EXPECT_EQ(panel.btnText->text, "Equipped");
    EXPECT_FALSE(panel.lockedPanel->activeSelf());
}

/// The hit points one smg burst's first hit takes from a walker 5 units ahead, in a level
/// started after `powerUpgrades` fragment upgrades of the smg's power.
float FirstHitDamage(int powerUpgrades, float& outWeaponDamage) {
    // Each call builds its world with the same 7 and plays the same steps, so the number of
    // upgrades is the only input that changes. outWeaponDamage is written only when an smg is
    // found.
    RealGameWorld game(7);
    engine::World& world = game.world;
    OpenWeapons(game);
    world.store().setInt("fragments", 1000);
    world.Step(RealGameWorld::kFrame);
    game::NewWeaponSelection& panel = *game::NewWeaponSelection::instance;
    const std::string upgrade = std::string(kPanel).append("/Weapon/Power/Upgrade");
    for (int i = 0; i < powerUpgrades; ++i) EXPECT_TRUE(Tap(world, upgrade));
    // Each upgrade fills a tenth of the bar: none gives 0, two give 0.2.
    EXPECT_NEAR(panel.upgradeBars[0].baseBar->fillAmount(), 0.1f * static_cast<float>(powerUpgrades), 1e-5f)
        << "the bar shows the upgrade";
    BackToMain(game);
    EXPECT_TRUE(game.PlayFirstStage());
    world.StepSeconds(2.5f);

    game::weaponselector& selector = Selector(world);
    auto* smg = selector.currentWeapons[0] ? selector.currentWeapons[0]->GetComponent<game::genericShooter>() : nullptr;
    if (!smg) {
        ADD_FAILURE() << "no smg carried";
        // With a base of zero the caller stops at its check that the shot hit, before it divides
        // by that base.
        return 0;
    }
    outWeaponDamage = smg->tuning.damage;
    GameObject& player = *world.Find("playerController");
    const Vector3 facing = player.transform().forward();
    // The height is dropped before normalising, so a tilted view still puts the zombie five units
    // away along the ground.
    const Vector3 ahead = Vector3(facing.x, 0, facing.z).normalized();
    GameObject& zombie = *world.Instantiate(content::OrdinaryZombies()[0], player.transform().position() + ahead * 5,
                                            engine::Quaternion::LookRotation(ahead * -1.0f));
    world.Step(RealGameWorld::kFrame);
    auto& health = *zombie.GetComponent<game::DamageManager>();
    const float before = health.hp;
    world.input().SetButton("Fire1", true);
    // The loop ends at the first frame that changes the hit points, so later shots of the burst
    // are not added in; 120 frames without a hit return 0.
    for (int frame = 0; frame < 120 && health.hp == before; ++frame) world.Step(RealGameWorld::kFrame);
    world.input().SetButton("Fire1", false);
    return before - health.hp;
}

TEST(WeaponSelectionInPlay, AFragmentUpgradeOfPowerRaisesTheDamageAShotDealsInTheLevel) {
    float baseWeapon = 0, upgradedWeapon = 0;
    const float base = FirstHitDamage(0, baseWeapon);
    const float upgraded = FirstHitDamage(2, upgradedWeapon);
    EXPECT_FLOAT_EQ(baseWeapon, 60) << "the smg's profile damage";
    EXPECT_FLOAT_EQ(upgradedWeapon, 72) << "60 raised by two steps of 0.1";
    ASSERT_GT(base, 0) << "the shot hit";
    // 72 / 60 is 1.2. Comparing the ratio lets any factor that both hits share cancel out, and the
    // tolerance accepts 1.17 to 1.23.
    EXPECT_NEAR(upgraded / base, 1.2f, 0.03f) << "base " << base << ", upgraded " << upgraded;
}

}  // namespace
}  // namespace zedtest
