#include "content/scenes/WeaponRig.h"

#include <string>

#include "content/scenes/ImpactTemplates.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/weapons/WeaponTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Profiles.h"
#include "game/economy/WeaponStoreKeys.h"
#include "game/weapons/CameraShake.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/playerrotate.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::World;

struct HudWidgets {
    engine::Text* ammo = nullptr;
    engine::Text* grenades = nullptr;
    GameObject* crosshair = nullptr;
};

// A plus of four thin bars with a gap in the middle, catching no taps.
GameObject& Crosshair(World& world, GameObject& canvas) {
    GameObject& cross = MakeElement(world, "Crosshair", canvas, {{0.5f, 0.5f}, {0, 0}, {40, 40}});
    const Vector2 bars[4][2] = {{{0, 12}, {3, 12}}, {{0, -12}, {3, 12}}, {{12, 0}, {12, 3}}, {{-12, 0}, {12, 3}}};
    for (const auto& bar : bars)
        MakeImage(world, "Bar", cross, {{0.5f, 0.5f}, bar[0], bar[1]}, engine::Color(1, 1, 1, 0.85f)).raycastTarget =
            false;
    cross.SetActive(false);
    return cross;
}

// The ammo text, the thrown-grenade count and the crosshair join the HUD's grenade balance,
// drawn just after it, so the screens drawn later (pause, results, loading) cover them. The
// thrown grenades (the selector's own count) sit between the ammo and the balance the grenade
// barrel spends, each with its caption.
HudWidgets HudFor(World& world) {
    HudWidgets hud;
    GameObject* canvas = world.FindWithTag("MainCanvas");
    engine::Transform* balance = canvas ? canvas->transform().FindDeep("GrenadeText") : nullptr;
    if (!balance) return hud;
    GameObject& group = balance->parent() ? balance->parent()->gameObject() : *canvas;
    hud.ammo = &MakeText(world, "AmmoText", group, {{1, 0}, {-90, 120}, {200, 40}}, "", 30,
                         engine::TextAnchor::MiddleRight);
    hud.grenades = &MakeText(world, "ThrownGrenadeText", group, {{1, 0}, {-90, 80}, {140, 36}}, "0", 26,
                             engine::TextAnchor::MiddleRight);
    GameObject& caption = MakeText(world, "ThrownGrenadeCaption", group, {{1, 0}, {-230, 80}, {160, 30}}, "GRENADES",
                                   18, engine::TextAnchor::MiddleRight)
                              .gameObject();
    hud.crosshair = &Crosshair(world, group);
    int after = balance->GetSiblingIndex();
    for (GameObject* drawn : {&hud.ammo->gameObject(), &hud.grenades->gameObject(), &caption, hud.crosshair})
        drawn->transform().SetSiblingIndex(++after);
    return hud;
}

// The weapon models are drawn by a camera of their own, after the world and over a cleared
// depth buffer, so a gun held against a wall never sinks into it. Its field of view eases with
// the weapons' own (WeaponPose); the main camera leaves the models to it.
engine::Camera& AddWeaponCamera(World& world, GameObject& mainCamera) {
    auto* main = mainCamera.GetComponent<engine::Camera>();
    if (main) main->cullingMask &= ~(1 << WeaponLayer);
    GameObject& object = world.CreateObject("WeaponCamera", &mainCamera);
    return object.AddComponent<engine::Camera>([&](engine::Camera& c) {
        c.depth = (main ? main->depth : 0) + 1;
        c.clearFlags = engine::CameraClear::Depth;
        c.cullingMask = 1 << WeaponLayer;
        c.fieldOfView = main ? main->fieldOfView : 65;
        c.nearClipPlane = 0.01f;
        c.farClipPlane = 10;
    });
}

// Colliders keep their layers: physics queries select by them.
void DrawWithTheWeaponCamera(GameObject& object) {
    if (!object.GetComponent<engine::Collider>()) object.setLayer(WeaponLayer);
    for (engine::Transform* child : object.transform().children()) DrawWithTheWeaponCamera(child->gameObject());
}

}  // namespace

void AddWeaponRig(World& world, GameObject& player, GameObject& cameraRig, GameObject& weaponRoot) {
    GameObject& hitScan = world.CreateObject("HitScan", &cameraRig);
    hitScan.AddComponent<game::raycastfire>([](game::raycastfire& r) { AssignImpacts(r); });
    cameraRig.AddComponent<game::camerarotate>();
    player.AddComponent<game::playerrotate>();
    // The shake moves the aim, not the camera the body eases between standing and crouching,
    // so it stays small.
    player.AddComponent<game::CameraShake>([](game::CameraShake& s) {
        s.shakeDuration = 0.12f;
        s.shakeAmount = 0.015f;
    });

    engine::Camera& weaponCamera = AddWeaponCamera(world, cameraRig);
    const WeaponRigLinks links{&player, &hitScan, &cameraRig, &weaponCamera};
    game::WeaponCatalogue& catalogue = game::Profiles::Get().weapons();
    std::vector<engine::Handle<GameObject>> lists[3];
    std::vector<engine::Handle<GameObject>> all;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < game::kWeaponLists.size(); ++i)
        for (const game::WeaponProfile& profile : catalogue.list(game::kWeaponLists[i])) {
            GameObject* model = world.Instantiate(WeaponModel(profile, links), &weaponRoot.transform(), false);
            if (!model) continue;
            DrawWithTheWeaponCamera(*model);
            lists[i].push_back(model);
            all.push_back(model);
            names.push_back(game::WeaponStoreKeys::Owned(profile.id));
        }

    const HudWidgets hud = HudFor(world);
    auto& source = player.AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
    player.AddComponent<game::weaponselector>([&](game::weaponselector& s) {
        s.weaponNames = names;
        s.Weapons = all;
        s.assaultWeapons = lists[0];
        s.sniperWeapons = lists[1];
        s.pistols = lists[2];
        s.switchsound = engine::SoundLibrary::shared().find("switch");
        s.myaudio = &source;
        s.myaudioSource = &source;
        s.ammotext = hud.ammo;
        s.grenadetext = hud.grenades;
        s.AIM = hud.crosshair;
    });
}

}  // namespace content
