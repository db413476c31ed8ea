/*
 * Assembles the first-person rig in two stages. The constructor makes what each test needs: the
 * player with its selector and crosshair, the camera below it, and the hit scan below the camera.
 * BuildWeaponObject then hangs a weapon with its clips, sources, magazine and two arms under that
 * camera, and stores them in the fixture's pointers for a controller to be wired to. The order is
 * fixed, since the arms refer to the player and the hit scan.
 */
#include "tests/game/weapons/WeaponFixture.h"

#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "game/weapons/meleeWeapon.h"
#include "game/weapons/throwgrenade.h"

namespace game::test {

using engine::GameObject;
using engine::Vector3;

WeaponRange::WeaponRange() {
    world.system<engine::PhysicsWorld>();
    engine::World::BuildScope scope(world);
    player = &world.CreateObject("playerController");
    player->setTag("Player");
    // Created before the selector, whose set-up copies this pointer on the spot.
    crosshair = &world.CreateObject("Crosshair");
    body = &player->AddComponent<playercontroller>();
    selector = &player->AddComponent<weaponselector>([&](weaponselector& s) { s.AIM = crosshair; });
    cameraObject = &world.CreateObject("MainCamera", player);
    cameraObject->setTag("MainCamera");
    cameraObject->transform().setLocalPosition(Vector3(0, 1.7f, 0));
    mainCamera = &cameraObject->AddComponent<engine::Camera>([](engine::Camera& c) { c.fieldOfView = 65; });
    look = &cameraObject->AddComponent<camerarotate>();
    // A child of the camera, so it moves and turns with the view.
    hitScan = &world.CreateObject("HitScan", cameraObject).AddComponent<raycastfire>();
}

GameObject& WeaponRange::BuildWeaponObject() {
    engine::World::BuildScope scope(world);
    weapon = &world.CreateObject("Weapon", cameraObject);
    clips = &weapon->AddComponent<engine::LegacyAnimation>(
        [](engine::LegacyAnimation& a) { a.playAutomatically = false; });
    // Loops over the addresses of the three fields, so each new source is stored straight into its
    // own pointer.
    for (auto** source : {&handling, &fireSource, &fireSource2})
        *source = &weapon->AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
    magazineModel = &world.CreateObject("magazine", weapon);
    grenadeArm = &Arm("GrenadeArm", false);
    meleeArm = &Arm("MeleeArm", true);
    return *weapon;
}

// An arm whose default clip is its action; off until the weapon uses it.
GameObject& WeaponRange::Arm(const char* name, bool melee) {
    GameObject& arm = world.CreateObject(name, weapon);
    const float length = melee ? TestClips::swing : TestClips::throwArm;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = melee ? "swing" : "throwAnim";
    clip->length = length;
    arm.AddComponent<engine::LegacyAnimation>([&](engine::LegacyAnimation& a) {
        a.playAutomatically = false;
        a.clip = clip;
        a.AddClip(clip);
    });
    if (melee) {
        arm.AddComponent<meleeWeapon>([&](meleeWeapon& m) {
            // The same clip object that the arm's animation plays, so both agree on its name and
            // its 0.5 s length.
            m.attackAnims = {clip};
            m.rayfirer = &hitScan->gameObject();
        });
    } else {
        arm.AddComponent<throwgrenade>([&](throwgrenade& t) {
            t.player = player;
            // Half of the 1.0 s throw clip, so the delay ends while the arm is still moving.
            t.ejectdelay = 0.5f;
            // The object made is called "ThrownGrenade", not "Grenade" like the prefab, and that
            // is the name to pass to Count.
            t.projectile = engine::Prefab{
                "Grenade", [](engine::World& w) -> GameObject& { return w.CreateObject("ThrownGrenade"); }};
        });
    }
    // Switched off last, once its components are set up.
    arm.SetActive(false);
    return arm;
}

// Needs BuildWeaponObject to have run, since that sets `clips`. The returned reference shares the
// registered clip, so a controller field given it matches what Playing finds by name.
engine::AnimationClipRef WeaponRange::TestClip(const char* name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clips->AddClip(clip);
    return clip;
}

int WeaponRange::Count(const std::string& name) const {
    int n = 0;
    for (const auto& o : world.objects())
        if (o->name() == name && !o->isDestroyed()) ++n;
    return n;
}

}  // namespace game::test
