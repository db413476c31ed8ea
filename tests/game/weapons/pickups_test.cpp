/*
 * Drops trigger boxes with a pickup component onto a player, or out of its reach, and checks what
 * reaches the weaponselector after a few frames. A pickup looks up the object named
 * "playerController" and its selector at its first frame, then waits for a collider tagged
 * "Player" to touch it. Name and tag are separate conditions, and tests break one while keeping
 * the other. A taken pickup changes the selector's ammo, grenades or ownership flags and is
 * removed from the world.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/weapons/TriggerClip.h"
#include "game/weapons/TriggerWeapon.h"
#include "game/weapons/grenadepickup.h"
#include "game/weapons/weaponselector.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

// A player with a selector carrying two stand-in weapons, and pickups dropped where it stands
// (or out of its reach).
class Pickups : public ::testing::Test {
protected:
    engine::World world{engine::WorldConfig{.seed = 8}};
    GameObject& player = world.CreateObject("playerController");
    engine::AudioSource* source = nullptr;
    weaponselector* selector = nullptr;

    void SetUp() override {
        world.system<engine::PhysicsWorld>();
        player.setTag("Player");
        // The raised center puts the controller's body around (0, 1, 0), where the tests drop
        // their pickups.
        player.AddComponent<engine::CharacterController>(
            [](engine::CharacterController& c) { c.center = Vector3(0, 1, 0); });
        // With playOnAwake off, a playing source can only mean that a pickup played the switch
        // sound.
        source = &player.AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
        GameObject& primary = world.CreateObject("primary", &player);
        GameObject& pistol = world.CreateObject("pistol", &player);
        selector = &player.AddComponent<weaponselector>([&](weaponselector& s) {
            // The order fixes the slot numbers used by the pickups: 0 is the primary and 1 the
            // pistol. Two weapons also mean two ammo slots and two ownership flags.
            s.Weapons = {&primary, &pistol};
            s.assaultWeapons = {&primary};
            s.pistols = {&pistol};
            s.myaudioSource = source;
            // 2205 samples at 22050 Hz last 0.1 s, long enough to be still playing when the tests
            // check after three frames.
            s.switchsound = engine::MakeClip("switch", 22050, std::vector<float>(2205, 0.1f));
        });
    }

    // Creates a pickup of type T with a one-unit trigger box. The init callback fills in T's
    // fields as the component is added, before its first frame. The returned reference must not be
    // used once the pickup has been taken, since the object is then destroyed; use Gone with its
    // name instead.
    template <class T, class Init>
    GameObject& Drop(const char* name, Vector3 position, Init init) {
        GameObject& pickup = world.CreateObject(name);
        pickup.transform().setPosition(position);
        pickup.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) {
            c.isTrigger = true;
            c.size = Vector3(1, 1, 1);
        });
        pickup.AddComponent<T>(init);
        return pickup;
    }
    bool Gone(const char* name) const { return world.Find(name) == nullptr; }
};

TEST_F(Pickups, AnAmmoClipFillsItsSlotOnceWithTheSwitchSoundAndIsRemoved) {
    Drop<TriggerClip>("clip", Vector3(0, 1, 0), [](TriggerClip& t) {
        t.weaponNumber = 1;
        t.ammo = 30;
    });
    world.StepFrames(3);
    EXPECT_EQ(selector->WeaponsAmmo, (std::vector<int>{0, 30}));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(Gone("clip"));
    // The player still stands at the same spot, so a pickup that was not removed would raise the
    // slot to 60 here.
    world.StepFrames(3);
    EXPECT_EQ(selector->WeaponsAmmo[1], 30);
}

TEST_F(Pickups, AGrenadePickupAddsOneGrenade) {
    Drop<grenadepickup>("grenade", Vector3(0, 1, 0), [](grenadepickup&) {});
    world.StepFrames(3);
    // The selector starts with 10 grenades.
    EXPECT_EQ(selector->grenade, 11);
    EXPECT_TRUE(Gone("grenade"));
}

TEST_F(Pickups, AWeaponPickupMarksItsWeaponOwned) {
    Drop<TriggerWeapon>("weapon", Vector3(0, 1, 0), [](TriggerWeapon& t) { t.weaponNumber = 1; });
    world.StepFrames(3);
    EXPECT_EQ(selector->HaveWeapons, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Gone("weapon"));
}

TEST_F(Pickups, AWeaponPickupForAWeaponTheSelectorDoesNotHaveIsTakenWithAWarning) {
    // The selector has only slots 0 and 1, so 5 must change no flag and be reported in the log.
    Drop<TriggerWeapon>("weapon", Vector3(0, 1, 0), [](TriggerWeapon& t) { t.weaponNumber = 5; });
    world.StepFrames(3);
    EXPECT_EQ(selector->HaveWeapons, (std::vector<bool>{false, false}));
    EXPECT_TRUE(world.log().contains("TriggerWeapon: no weapon 5 in the selector"));
}

TEST_F(Pickups, PickupsFindTheSelectorOnThePlayerControllerObjectAtTheirFirstFrame) {
    // At x = 20 the clip is out of reach, so it survives the step and its looked-up handles can be
    // read.
    auto& clip = *Drop<TriggerClip>("clip", Vector3(20, 1, 0), [](TriggerClip&) {}).GetComponent<TriggerClip>();
    world.Step(1.0f / 60);
    EXPECT_EQ(clip.player.get(), &player);
    EXPECT_EQ(clip.inventory.get(), selector);
}

TEST_F(Pickups, OnlyAColliderTaggedPlayerTakesAPickup) {
    // The object keeps its name, so the pickup still finds the selector; only the tag on the
    // touching collider keeps it from being taken.
    player.setTag("Untagged");
    Drop<grenadepickup>("grenade", Vector3(0, 1, 0), [](grenadepickup&) {});
    world.StepFrames(3);
    EXPECT_EQ(selector->grenade, 10);
    EXPECT_FALSE(Gone("grenade"));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Pickups, TwoPickupsInReachAreBothTakenAndEachOnlyOnce) {
    // The boxes span y 0 to 1 and 1 to 2, and both overlap the player's body. Five frames of
    // contact must give 10 + 1 + 1; a pickup counted once per frame would give more.
    Drop<grenadepickup>("grenade", Vector3(0, 0.5f, 0), [](grenadepickup&) {});
    Drop<grenadepickup>("grenade2", Vector3(0, 1.5f, 0), [](grenadepickup&) {});
    world.StepFrames(5);
    EXPECT_EQ(selector->grenade, 12);
}

TEST_F(Pickups, WithoutAPlayerAPickupStaysAndDoesNothing) {
    // Renamed before the clip's first frame, so the lookup finds nobody. The tag is still "Player"
    // and the bodies overlap, so contact alone must not consume the clip.
    player.setName("someone");
    Drop<TriggerClip>("clip", Vector3(0, 1, 0), [](TriggerClip& t) { t.ammo = 5; });
    world.StepFrames(3);
    EXPECT_EQ(selector->WeaponsAmmo, (std::vector<int>{0, 0}));
    EXPECT_FALSE(Gone("clip"));
}

}  // namespace
}  // namespace game::test
