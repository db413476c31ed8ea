/*
 * Builds the first-person player as a tree of objects, from the body through head and camera down
 * to the weapon holder and the drop points, and ties it to the HUD. Parents are created before
 * their children. The playercontroller component comes last because its setup takes pointers to
 * the camera, head, weapon holder, drop points and both audio sources. One animator controller,
 * loaded on first use, serves both the head and the weapon holder. The result holds plain pointers
 * to objects created in the world.
 */
#include "content/scenes/PlayerRig.h"

#include <memory>

#include "content/scenes/GameplayHud.h"
#include "content/scenes/ZombieTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerJson.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/fx/BlobShadow.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ContentPath.h"
#include "game/gameplay/FPSPlayer.h"
#include "game/gameplay/playercontroller.h"

namespace content {

using engine::GameObject;
using engine::Vector3;
using engine::World;

namespace {

// Loaded once per process; a broken asset is reported in the world's log and the rig runs
// without head bob.
std::shared_ptr<const engine::AnimatorController> RigController(World& world) {
    // The static keeps the outcome of the first load, failed or not, so later calls never read the
    // asset again. The check below it runs on every call, so after a failed load each world that
    // builds a rig gets the error in its own log.
    static const engine::AnimatorControllerResult loaded = engine::LoadAnimatorController(
        game::ContentPath(kPlayerRigAnimator));
    if (!loaded) world.log().error(loaded.error());
    return loaded ? *loaded : nullptr;
}

engine::ClipRef Clip(const char* name) { return engine::SoundLibrary::shared().find(name); }

// Each call adds another component, so two calls on one object give two separate sources, and one
// sound need not cut off the other.
engine::AudioSource& Source(GameObject& go) {
    return go.AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
}

}  // namespace

PlayerRig BuildPlayerRig(World& world, const GameplayHud& hud, Vector3 start) {
    PlayerRig rig;
    GameObject& player = world.CreateObject("playerController");
    player.setTag("Player");
    player.transform().setPosition(start);
    rig.player = &player;
    // Height 2 centred at y 1 makes the capsule span y 0 to 2, which puts the object's origin, and
    // so `start`, at the feet. Change height and centre together to keep it there.
    player.AddComponent<engine::CharacterController>([](engine::CharacterController& c) {
        c.radius = 0.4f;
        c.height = 2;
        c.center = Vector3(0, 1, 0);
    });
    player.AddComponent<engine::BlobShadow>([](engine::BlobShadow& b) { b.radius = 0.7f; });
    engine::AudioSource& steps = Source(player);
    engine::AudioSource& voice = Source(player);

    const auto controller = RigController(world);
    GameObject& head = world.CreateObject("Head", &player);
    head.AddComponent<engine::Animator>([&](engine::Animator& a) { a.controller = controller; });

    GameObject& camera = world.CreateObject("MainCamera", &head);
    camera.setTag("MainCamera");
    // Head gets no offset here, so this is the eye height above the feet: 1.75 within a capsule 2
    // high.
    camera.transform().setLocalPosition(Vector3(0, 1.75f, 0));
    camera.AddComponent<engine::Camera>([](engine::Camera& c) {
        c.fieldOfView = 65;
        c.nearClipPlane = 0.05f;
        c.farClipPlane = 300;
    });
    camera.AddComponent<engine::AudioListener>();
    rig.camera = &camera;

    GameObject& weaponRoot = world.CreateObject("WeaponRoot", &camera);
    weaponRoot.transform().setLocalPosition(Vector3(0.25f, -0.3f, 0.45f));
    weaponRoot.AddComponent<engine::Animator>([&](engine::Animator& a) { a.controller = controller; });
    weaponRoot.SetActive(false);
    rig.weaponRoot = &weaponRoot;

    // Low in front of the camera, one per kind, so drops are seen flying in.
    const char* pointNames[4] = {"DropShards", "DropTravelpoints", "DropFragments", "DropBlueprints"};
    GameObject* points[4] = {};
    for (int i = 0; i < 4; ++i) {
        points[i] = &world.CreateObject(pointNames[i], &camera);
        // Spreads the points evenly from left to right: x is -0.45, -0.15, 0.15 and 0.45 for i
        // from 0 to 3.
        points[i]->transform().setLocalPosition(Vector3(-0.45f + 0.3f * i, -0.55f, 1.1f));
        // Without a HUD counter for this kind the point still exists, but it collects nothing.
        if (hud.dropCounters[i]) MakeDropCollector(*points[i], hud.dropCounters[i]->gameObject());
    }

    player.AddComponent<game::FPSPlayer>();
    player.AddComponent<game::playercontroller>([&](game::playercontroller& p) {
        p.healthSlider = hud.healthBar;
        p.healthtext = hud.healthText;
        p.painflashtexture = hud.painFlash;
        p.claws = hud.claws;
        p.mycamera = &camera;
        p.recoilCamera = &camera;
        p.head = &head;
        p.weaponroot = &weaponRoot;
        // Only level geometry keeps the player from standing up.
        p.mask = engine::LayerMask::Bit(0);
        p.myAudioSource = &steps;
        p.myAudioSource2 = &voice;
        // Two at least, so that the pick that avoids the last one has a choice.
        p.hurtsounds = {Clip("player_hurt"), Clip("player_hurt_2")};
        p.walkloop = Clip("step_walk");
        p.runloop = Clip("step_run");
        p.crouchloop = Clip("step_crouch");
        p.climbloop = Clip("step_climb");
        p.jumpclip = Clip("jump");
        p.landclip = Clip("land");
        // The indices follow the order of pointNames. Reordering one list alone would pair a drop
        // point with another kind's counter.
        p.shardsCounter = hud.dropCounters[0];
        p.travelCounter = hud.dropCounters[1];
        p.fragmentCounter = hud.dropCounters[2];
        p.bleuprintsCounter = hud.dropCounters[3];
        p.drop_Shards = points[0];
        p.drop_Travelpoints = points[1];
        p.drop_Fragments = points[2];
        p.drop_Blueprints = points[3];
    });
    return rig;
}

}  // namespace content
