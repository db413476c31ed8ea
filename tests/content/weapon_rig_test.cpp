/*
 * Loads a gameplay scene with the weapon rig attached and checks it from wiring to effect. The
 * fixture loads the weapon profiles, registers the scene, steps one frame and keeps the player,
 * camera and weapon selector for the tests. The first tests compare references and model lists
 * with the profile catalogue; the later ones let game time pass, switch weapons by key and shoot a
 * zombie through the rig's own ray. Profiles have to be loaded before the scene is built, because
 * the selector's lists are expected to match them entry for entry.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/GameplayScene.h"
#include "content/scenes/PlayerRig.h"
#include "content/scenes/WeaponRig.h"
#include "content/scenes/ZombieTemplates.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Text.h"
#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/Profiles.h"
#include "game/economy/WeaponStoreKeys.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/playercontroller.h"
#include "game/weapons/CameraShake.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/playerrotate.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"
#include "tests/FrameTime.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The gameplay scene with the weapon rig added in the same build, as the scene builder does.
class WeaponRigScene : public ::testing::Test {
protected:
    // A fixed seed keeps the world's random choices the same from run to run.
    engine::World world{engine::WorldConfig{.seed = 12}};
    GameObject* player = nullptr;
    GameObject* camera = nullptr;
    game::weaponselector* selector = nullptr;

    // The profiles and the level type are set before LoadScene, since the scene is built during
    // that call. One frame then runs before the objects are looked up.
    void SetUp() override {
        ASSERT_TRUE(game::Profiles::LoadContent());
        game::GameConfiguration::SetIntegerGameKeyValue("LevelType", 0);
        world.RegisterScene(2, "Gameplay", [](engine::World& w) {
            content::BuildGameplayScene(w);
            GameObject* body = w.Find("playerController");
            GameObject* cam = w.FindWithTag("MainCamera");
            engine::Transform* root = body ? body->transform().FindDeep("WeaponRoot") : nullptr;
            // If any of the three is missing the rig is left out instead of dereferencing null
            // inside the builder, and the tests' own checks then report the gap.
            if (body && cam && root) content::AddWeaponRig(w, *body, *cam, root->gameObject());
        });
        ASSERT_TRUE(world.LoadScene(2));
        world.Step(kFrame);
        player = world.Find("playerController");
        camera = world.FindWithTag("MainCamera");
        ASSERT_NE(player, nullptr);
        ASSERT_NE(camera, nullptr);
        selector = player->GetComponent<game::weaponselector>();
        ASSERT_NE(selector, nullptr);
    }

    // The firing component sits on a child of the camera named HitScan, so it follows where the
    // camera points.
    game::raycastfire& HitScan() {
        return *camera->transform().Find("HitScan")->gameObject().GetComponent<game::raycastfire>();
    }

    // Joins each log line above Info level since the world began, so a failed comparison with the
    // empty string prints the actual warnings.
    std::string Problems() {
        std::string out;
        for (const auto& line : world.log().since(0))
            if (line.level != engine::LogLevel::Info) out += line.text + "\n";
        return out;
    }
};

TEST_F(WeaponRigScene, TheBodyFindsItsLookAndSelectorAndTheCameraCarriesThePitchAndTheHitScan) {
    EXPECT_EQ(Problems(), "");
    auto& body = *player->GetComponent<game::playercontroller>();
    EXPECT_EQ(body.rotatescript.get(), player->GetComponent<game::playerrotate>());
    // Needed beside the comparison above, which would also hold if both sides were null.
    EXPECT_NE(body.rotatescript.get(), nullptr);
    EXPECT_EQ(body.inventory.get(), selector);
    ASSERT_TRUE(body.recoilCamera);
    EXPECT_NE(body.recoilCamera->GetComponent<game::camerarotate>(), nullptr);
    game::raycastfire& hitScan = HitScan();
    EXPECT_TRUE(hitScan.impactnormal && hitScan.impactblood && hitScan.impactmelee && hitScan.impactnodecal);
    // The shake acts on the hit-scan object under the camera and not on the player's body.
    EXPECT_EQ(player->GetComponent<game::CameraShake>()->camTransform.get(), &hitScan.gameObject());
}

// The three lists have to match the catalogue in size, and the combined list starts with the
// assault weapons, so name 0 is the ownership key of the first of them. Two weapons are carried:
// slot 0 is the assault weapon, slot 1 the pistol.
TEST_F(WeaponRigScene, EveryProfileHasAModelInItsListAndTheDefaultsCarryTheFirstAssaultWeaponAndPistol) {
    auto& catalogue = game::Profiles::Get().weapons();
    EXPECT_EQ(selector->assaultWeapons.size(), catalogue.assault.size());
    EXPECT_EQ(selector->sniperWeapons.size(), catalogue.sniper.size());
    EXPECT_EQ(selector->pistols.size(), catalogue.pistols.size());
    EXPECT_EQ(selector->Weapons.size(), catalogue.assault.size() + catalogue.sniper.size() + catalogue.pistols.size());
    ASSERT_EQ(selector->weaponNames.size(), selector->Weapons.size());
    EXPECT_EQ(selector->weaponNames[0], game::WeaponStoreKeys::Owned(catalogue.assault[0].id));
    ASSERT_EQ(selector->currentWeapons.size(), 2u);
    EXPECT_EQ(selector->currentWeapons[0], selector->assaultWeapons[0]);
    EXPECT_EQ(selector->currentWeapons[1], selector->pistols[0]);
    // Adds up the active flags; exactly one model may be switched on, or the player would hold
    // several weapons at once.
    int shown = 0;
    for (const auto& model : selector->Weapons) shown += model->activeSelf();
    EXPECT_EQ(shown, 1);
}

TEST_F(WeaponRigScene, OnceTheLevelStartsTheCarriedWeaponShowsItsAmmoAndTheCrosshair) {
    // Gives the level time to start and the first weapon to be drawn before the HUD is read.
    world.StepSeconds(2.5f);
    EXPECT_TRUE(selector->currentWeapons[0]->activeInHierarchy());
    ASSERT_TRUE(selector->ammotext);
    EXPECT_GT(selector->currentammo, 0);
    // The label is the loaded rounds, then the reserve of the weapon at index 0. It is compared
    // with the live values, so changing a weapon's ammo does not break the test.
    EXPECT_EQ(selector->ammotext->text,
              std::to_string(selector->currentammo) + " / " + std::to_string(selector->WeaponsAmmo[0]));
    ASSERT_TRUE(selector->grenadetext);
    EXPECT_EQ(selector->grenadetext->text, "10");
    ASSERT_TRUE(selector->AIM);
    EXPECT_TRUE(selector->AIM->activeInHierarchy());
}

TEST_F(WeaponRigScene, TheSwitchKeyDrawsThePistol) {
    world.StepSeconds(2.5f);
    // Held for a single frame, so one press asks for one switch. The 1.5 seconds after it cover
    // putting the first weapon away and drawing the second.
    world.input().SetKey(engine::KeyCode::LeftBracket, true);
    world.Step(kFrame);
    world.input().SetKey(engine::KeyCode::LeftBracket, false);
    world.StepSeconds(1.5f);
    EXPECT_FALSE(selector->currentWeapons[0]->activeSelf());
    EXPECT_TRUE(selector->currentWeapons[1]->activeInHierarchy());
}

TEST_F(WeaponRigScene, AHeadshotFromTheRigsHitScanKillsARealZombieAndCountsAsAHeadshot) {
    world.StepSeconds(1);
    const Vector3 facing = player->transform().forward();
    // Drops the vertical part and restores unit length, so the zombie lands exactly 4 units away
    // at the player's height even if the player is tilted. It is turned to face the player.
    const Vector3 ahead = Vector3(facing.x, 0, facing.z).normalized();
    GameObject& zombie = *world.Instantiate(content::OrdinaryZombies()[0], player->transform().position() + ahead * 4,
                                            engine::Quaternion::LookRotation(ahead * -1.0f));
    world.Step(kFrame);
    auto& damage = *zombie.GetComponent<game::DamageManager>();
    ASSERT_GT(damage.hp, 0);
    const Vector3 head = zombie.transform().FindDeep("head")->position();

    game::raycastfire& hitScan = HitScan();
    hitScan.transform().LookAt(head);
    // Checks the aim separately before firing: the first thing hit within 10 units must be the
    // part tagged head. A failure here means the pose or colliders are off and not the damage
    // code.
    const auto seen = world.system<engine::PhysicsWorld>().Raycast(hitScan.transform().position(),
                                                                   hitScan.transform().forward(), 10);
    ASSERT_TRUE(seen);
    ASSERT_EQ(seen->gameObject->tag(), "head") << "the ray reaches the head part: " << seen->gameObject->path();

    const int headshots = game::Achievements::GetIntegerGameKeyValue(game::Achievements::headshotCountKey);
    // With no spread the shot follows the line just checked.
    hitScan.inaccuracy = 0;
    // A body hit with this damage would kill as well, so the rise in the headshot count below is
    // what proves that the head was hit.
    hitScan.damage = damage.hp;  // doubled on the head
    hitScan.firebullet();
    EXPECT_LE(damage.hp, 0);
    EXPECT_FALSE(zombie.activeSelf()) << "replaced by its ragdoll";
    EXPECT_EQ(game::Achievements::GetIntegerGameKeyValue(game::Achievements::headshotCountKey), headshots + 1);
}

}  // namespace
