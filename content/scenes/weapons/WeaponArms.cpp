/*
 * Builds the prefabs that go with a gun: a throwing arm, a blade arm, the thrown grenade and the
 * ejected case. Each function returns a Prefab whose lambda makes a fresh root object on
 * instantiation, hangs shown-only parts below it and then adds components. Both arms go through
 * Forearm and ArmClips, which is how the shared arm poses reach them, and the throwing arm gets
 * the Grenade prefab as its projectile. Clips and audio sources are made before the controller,
 * because its initialiser stores references to them.
 */
#include <string>

#include "content/scenes/weapons/WeaponParts.h"
#include "content/scenes/weapons/WeaponTemplates.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/PoseRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/weapons/grenade.h"
#include "game/weapons/meleeWeapon.h"
#include "game/weapons/throwgrenade.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vector3;
using engine::World;
using namespace weaponparts;

namespace {

const Color kSleeve(0.2f, 0.24f, 0.18f, 1);
const Color kSkin(0.75f, 0.58f, 0.45f, 1);
const Color kGrenadeGreen(0.22f, 0.3f, 0.16f, 1);

// A forearm reaching forward from the shoulder point, with a hand at its end; what the hand
// holds hangs under "arm" so the swing and throw poses carry it.
GameObject& Forearm(World& world, GameObject& root) {
    // The name "arm" is the part name that the poses in ArmPoses set, so renaming one without the
    // other stops the swing. The sleeve is 0.24 long and centred at 0.12, so it runs from the
    // shoulder at 0 to 0.24, and the hand at 0.26 overlaps its end.
    GameObject& arm = Frame(world, root, "arm", Vector3::zero());
    Part(world, arm, "Sleeve", PrimitiveShape::Box, Vector3(0, 0, 0.12f), Vector3(0.07f, 0.07f, 0.24f), kSleeve);
    Part(world, arm, "Hand", PrimitiveShape::Sphere, Vector3(0, 0, 0.26f), Vector3(0.07f, 0.06f, 0.08f), kSkin);
    return arm;
}

// The arm's clip player: no clip on enable (the weapon's broadcast starts it), `first` the
// default clip whose length the weapon waits for.
engine::LegacyAnimation& ArmClips(GameObject& root, engine::AnimationClipRef first) {
    // The initialiser makes `first` the default clip and also adds it to the player; further
    // clips, such as the second swing, are added by the caller through the returned reference.
    auto& clips = root.AddComponent<engine::LegacyAnimation>([&](engine::LegacyAnimation& a) {
        a.playAutomatically = false;
        a.clip = first;
        a.AddClip(first);
    });
    // The rig sits on the same root as the player and gets the library in which the clip names
    // throwAnim, swing_left and swing_right are found.
    root.AddComponent<engine::PoseRig>([](engine::PoseRig& r) { r.library = ArmPoses(); });
    return clips;
}

}  // namespace

engine::Prefab GrenadeArm(const WeaponRigLinks& rig) {
    // The links are captured by value, so the prefab can be instantiated after the caller's rig
    // variable is gone; what the links point to must still exist then.
    return engine::Prefab{"GrenadeArm", [rig](World& world) -> GameObject& {
                              GameObject& root = world.CreateObject("GrenadeArm");
                              root.transform().setLocalPosition(Vector3(-0.12f, -0.05f, 0.05f));
                              GameObject& arm = Forearm(world, root);
                              // Hung under the arm, at the hand, so it follows the throw. It is a
                              // separate object from the projectile, which comes from the Grenade
                              // prefab and shares just the colour.
                              Part(world, arm, "GrenadeInHand", PrimitiveShape::Sphere, Vector3(0, 0.03f, 0.28f),
                                   Vector3(0.07f, 0.08f, 0.07f), kGrenadeGreen);
                              // The release comes at the top of the swing, well before the clip ends.
                              ArmClips(root, Clip("throwAnim", 1.2f));
                              // Created ahead of the controller because the initialiser below
                              // stores its address. Both sit on the same root, so they share a
                              // lifetime.
                              engine::AudioSource& voice = Source(root);
                              root.AddComponent<game::throwgrenade>([&](game::throwgrenade& t) {
                                  t.ejectdelay = 0.55f;
                                  t.projectile = Grenade();
                                  t.throwSound = Sound("grenade_throw");
                                  t.myAudioSource = &voice;
                                  t.player = rig.player;
                              });
                              return root;
                          }};
}

engine::Prefab MeleeArm(const WeaponRigLinks& rig) {
    return engine::Prefab{"MeleeArm", [rig](World& world) -> GameObject& {
                              GameObject& root = world.CreateObject("MeleeArm");
                              root.transform().setLocalPosition(Vector3(-0.1f, 0, 0.05f));
                              GameObject& arm = Forearm(world, root);
                              Part(world, arm, "Blade", PrimitiveShape::Box, Vector3(0, 0.02f, 0.38f),
                                   Vector3(0.012f, 0.035f, 0.2f), Color(0.75f, 0.76f, 0.8f, 1));
                              // Held in locals because the same two clips go to the player and to
                              // the controller's attackAnims. Both last 0.5, so the default clip's
                              // length holds for either swing.
                              const engine::AnimationClipRef left = Clip("swing_left", 0.5f);
                              const engine::AnimationClipRef right = Clip("swing_right", 0.5f);
                              engine::LegacyAnimation& clips = ArmClips(root, left);
                              // ArmClips has added just the left swing. Without this line the
                              // controller would list a clip that its player was not given.
                              clips.AddClip(right);
                              engine::AudioSource& voice = Source(root);
                              root.AddComponent<game::meleeWeapon>([&](game::meleeWeapon& m) {
                                  m.attackSound = Sound("melee_swing");
                                  m.myAudioSource = &voice;
                                  m.attackAnims = {left, right};
                                  m.rayfirer = rig.rayfirer;
                              });
                              return root;
                          }};
}

engine::Prefab Grenade() {
    return engine::Prefab{
        "Grenade", [](World& world) -> GameObject& {
            GameObject& root = world.CreateObject("Grenade");
            Part(world, root, "Body", PrimitiveShape::Sphere, Vector3::zero(), Vector3(0.08f, 0.1f, 0.08f),
                 kGrenadeGreen);
            Part(world, root, "Fuse", PrimitiveShape::Box, Vector3(0, 0.06f, 0), Vector3(0.02f, 0.03f, 0.03f),
                 Color(0.5f, 0.5f, 0.52f, 1));
            // The collider sits on the unscaled root, not on the scaled body, so its radius is a
            // plain local size: 0.05 is half of the body's largest scale, 0.1.
            root.AddComponent<engine::SphereCollider>([](engine::SphereCollider& c) { c.radius = 0.05f; });
            root.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) {
                b.mass = 0.5f;
                b.drag = 0.1f;
                b.angularDrag = 1;
            });
            root.AddComponent<game::grenade>([](game::grenade& g) { g.explosion = GrenadeExplosion(); });
            return root;
        }};
}

engine::Prefab SpentCase(bool shotgunShell) {
    return engine::Prefab{
        "SpentCase", [shotgunShell](World& world) -> GameObject& {
            // The flag is captured by value and picks both size and colour, so one builder serves
            // the larger red shell and the small brass case.
            GameObject& root = world.CreateObject("SpentCase");
            const Vector3 size = shotgunShell ? Vector3(0.02f, 0.03f, 0.02f) : Vector3(0.01f, 0.012f, 0.01f);
            const Color colour = shotgunShell ? Color(0.7f, 0.1f, 0.08f, 1) : Color(0.8f, 0.62f, 0.24f, 1);
            Part(world, root, "Case", PrimitiveShape::Cylinder, Vector3::zero(), size, colour);
            root.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& c) {
                // The cylinder mesh is two units tall at scale 1, so the box doubles the Y scale:
                // 0.03 gives a collider 0.06 high for a shell, and 0.012 gives 0.024 for a case.
                c.size = Vector3(size.x, size.y * 2, size.z);
                c.navigationStatic = false;
            });
            root.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) { b.angularDrag = 0.5f; });
            // Shots pass through cases.
            root.setLayerRecursive(engine::LayerMask::IgnoreRaycastLayer);
            // The removal is delayed by 2, so the root is still valid when it is returned. Each
            // instance starts its own countdown as it is built, and whoever spawns a case need not
            // remove it.
            world.Destroy(&root, 2);
            return root;
        }};
}

}  // namespace content
