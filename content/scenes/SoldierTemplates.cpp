/*
 * Builds the prefabs of both soldier sides from one table: a row of it gives the root's name and
 * tag, the colours of the body and the type of the bullet. A template first builds the body, then
 * looks up the renamed chest to hang the rifle on it, and at the end hands the eyes, muzzle,
 * bullet and ragdoll to AIController. The rocket soldier is an enemy soldier built the same way
 * and then altered, so it depends on the object names used here. SetUpBulletLayer belongs with the
 * templates, because bullets pass a root capsule only once the world has its layer rules.
 */
#include "content/scenes/SoldierTemplates.h"

#include <string>

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SoldierPoses.h"
#include "content/scenes/ZombieAnimators.h"
#include "content/scenes/ZombieBody.h"
#include "content/scenes/ZombieTemplates.h"
#include "content/scenes/weapons/WeaponTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PoseRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/fx/BlobShadow.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ai/AIController.h"
#include "game/ai/EnemyLocator.h"
#include "game/ai/RFPS_DamageManager.h"
#include "game/ai/RemoveBody.h"
#include "game/ai/terroristMaterial.h"
#include "game/gameplay/rocket.h"
#include "game/weapons/bulletNormal.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vector3;
using engine::World;

// Shared by the root capsule and the navigation agent, so a soldier collides and finds its way
// with the same width; the shadow is scaled from it too.
constexpr float kBodyRadius = 0.32f;
// Applies to the part named "head" alone; the other parts keep a multiplier of 1.
constexpr float kHeadMultiplier = 2;
// Chest-high in front of the body, clear of its own colliders.
const Vector3 kBulletSpawn(0.12f, 1.3f, 0.85f);
// Measured from the root, whose origin is at the feet. The object placed here becomes the AI's ray
// origin.
const Vector3 kEyes(0, 1.66f, 0.1f);
// The launcher rides on the right shoulder; its mouth is clear of the head and the body.
const Vector3 kLauncherOnChest(0.26f, 0.42f, 0.1f);
// In the root's space, while kLauncherOnChest is in the chest's, so moving the launcher means
// adjusting both by hand.
const Vector3 kLauncherMouth(0.3f, 1.62f, 0.95f);
// Replaces the player damage that the weapons' Rocket is built with.
constexpr float kRocketPlayerDamage = 120;

// What differs between the sides; everything else in a soldier is common to both.
struct Side {
    // Names the soldier's prefab and root object, and with "_bullet" added the prefab of its
    // bullet, as in "soldier_enemy_bullet".
    const char* name;
    const char* tag;
    ZombieLook look;
    game::bulletNormal::BulletType bullet;
};

// The table is static, so the prefab lambdas may keep a reference to a row long after the call
// that made them has returned.
const Side& SideOf(SoldierSide side) {
    // Enemies: olive fatigues and a black balaclava; allies: grey-blue with a green helmet.
    static const Side sides[] = {
        {"soldier_enemy",
         "NPC",
         {1.0f, 1.05f, 1.0f, Color(0.62f, 0.46f, 0.36f), Color(0.3f, 0.33f, 0.2f), Color(0.24f, 0.25f, 0.16f),
          Color(0.07f, 0.07f, 0.08f)},
         game::bulletNormal::BulletType::enemyBullet},
        {"soldier_friend",
         "PlayerFriend",
         {1.0f, 1.05f, 1.0f, Color(0.7f, 0.55f, 0.42f), Color(0.28f, 0.36f, 0.5f), Color(0.2f, 0.24f, 0.32f),
          Color(0.22f, 0.34f, 0.18f)},
         game::bulletNormal::BulletType::friendBullet},
    };
    // The rows must stay in the order of SoldierSide: Enemy is 0 and Friend is 1. The index is not
    // checked, so a new side needs its row here first.
    return sides[static_cast<int>(side)];
}

// Anything that is neither head, hips nor leg falls through to "Body", and that is how the arms
// and the renamed chest get their tag.
const char* PartTag(const std::string& part) {
    if (part == "head") return "Head";
    if (part == "hips" || part == "legL" || part == "legR") return "Legs";
    return "Body";
}

/// The zombie body made a soldier's: the chest renamed, parts tagged by region.
void SoldierBody(World& w, GameObject& root, const ZombieLook& look, BodyKind kind) {
    // The parts must exist before the rename and the tagging below.
    BuildZombieBody(w, root, look, kind);
    if (engine::Transform* torso = root.transform().FindDeep("torso")) torso->gameObject().setName(kSoldierChest);
    // Parts are found by their Rigidbody, so a part built without one gets neither a tag nor a
    // damage manager.
    for (auto* body : root.GetComponentsInChildren<engine::Rigidbody>(true)) {
        GameObject& part = body->gameObject();
        // The search also returns the root when it has a Rigidbody, as a living soldier's does.
        // Its tag is the side and must not be overwritten with a body region.
        if (&part == &root) continue;
        part.setTag(PartTag(part.name()));
        // A ragdoll's parts need the layer but no damage handling, so the loop goes on before the
        // damage manager is added.
        if (kind == BodyKind::Ragdoll) {
            part.setLayer(RagdollLayer);
            continue;
        }
        part.AddComponent<game::RFPS_DamageManager>(
            [&](game::RFPS_DamageManager& d) { d.damageMultiplier = part.name() == "head" ? kHeadMultiplier : 1; });
    }
}

// Makes a child that is only drawn: it gets a renderer and no collider, so weapon parts built with
// it add nothing to the soldier's hit shapes. The position is local to the parent.
GameObject& Shaped(World& w, GameObject& parent, const char* name, PrimitiveShape shape, const Vector3& at,
                   const Vector3& size, Color color) {
    GameObject& go = w.CreateObject(name, &parent);
    go.transform().setLocalPosition(at);
    go.AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& m) {
        m.shape = shape;
        m.size = size;
        m.color = color;
    });
    return go;
}

GameObject& Box(World& w, GameObject& parent, const char* name, const Vector3& at, const Vector3& size, Color color) {
    return Shaped(w, parent, name, PrimitiveShape::Box, at, size, color);
}

/// The rifle across the chest and its hidden muzzle flash; returns the flash.
GameObject& Rifle(World& w, GameObject& chest) {
    // The weapon hangs on the chest and so follows its pose. RocketSoldierTemplate finds the
    // objects named "Rifle" and "Muzzle" again by name, so renaming either breaks it.
    const Color gunmetal(0.12f, 0.12f, 0.13f);
    GameObject& rifle = Box(w, chest, "Rifle", Vector3(0.12f, 0.33f, 0.32f), Vector3(0.07f, 0.1f, 0.8f), gunmetal);
    Box(w, rifle, "Magazine", Vector3(0, -0.11f, 0.1f), Vector3(0.05f, 0.16f, 0.08f), gunmetal);
    Box(w, rifle, "Stock", Vector3(0, -0.03f, -0.4f), Vector3(0.06f, 0.14f, 0.18f), Color(0.3f, 0.2f, 0.12f));
    GameObject& flash = w.CreateObject("Muzzle", &rifle);
    // The rifle's box is 0.8 long, so with the box centred on its object the front is at 0.4 and
    // the flash sits 0.07 beyond it.
    flash.transform().setLocalPosition(Vector3(0, 0.01f, 0.47f));
    flash.AddComponent<engine::MeshRenderer>([](engine::MeshRenderer& m) {
        m.shape = PrimitiveShape::Cone;
        m.size = Vector3(0.16f, 0.26f, 0.16f);
        m.offset = Vector3(0, 0, 0.1f);
        m.color = Color(1, 0.85f, 0.4f);
        m.emission = Color(1, 0.75f, 0.3f);
        m.castShadows = false;
    });
    // The cone stands along its local Y axis; a quarter turn about X points it forward along the
    // barrel.
    flash.transform().setLocalEulerAngles(Vector3(90, 0, 0));
    // Built switched off, because AIController holds it as its Muzzle and a soldier must not
    // appear with the flash burning.
    flash.SetActive(false);
    return flash;
}

// One ragdoll serves both sides, which is why it takes no side and is built with the enemy's look.
engine::Prefab Ragdoll() {
    return {"soldier_ragdoll", [](World& w) -> GameObject& {
                GameObject& root = w.CreateObject("soldier_ragdoll");
                root.setLayer(RagdollLayer);
                SoldierBody(w, root, SideOf(SoldierSide::Enemy).look, BodyKind::Ragdoll);
                // Has to follow SoldierBody, since the chest is looked up by its new name. Of the
                // three parts, one that isn't found is left out of the list.
                root.AddComponent<game::terroristMaterial>([&](game::terroristMaterial& m) {
                    for (const char* part : {kSoldierChest, "armL", "armR"})
                        if (engine::Transform* t = root.transform().FindDeep(part))
                            m.AllMat.emplace_back(t->gameObject().GetComponent<engine::MeshRenderer>());
                });
                // Added switched off, so a fresh ragdoll doesn't start its removal until the
                // component is enabled.
                root.AddComponent<game::RemoveBody>([](game::RemoveBody& r) { r.setEnabled(false); });
                return root;
            }};
}

// Looks the names up in the shared library and skips the unknown ones, so the result can be
// shorter than the list or empty. If only "bolt" were known, Clips({"reload", "bolt"}) would hold
// it at index 0: positions don't stand for names.
std::vector<engine::ClipRef> Clips(std::initializer_list<const char*> names) {
    std::vector<engine::ClipRef> out;
    for (const char* name : names)
        if (auto clip = engine::SoundLibrary::shared().find(name)) out.push_back(clip);
    return out;
}

}  // namespace

// The same flying object for both sides; only the prefab's name and the bulletType taken from the
// side's row differ.
engine::Prefab SoldierBullet(SoldierSide side) {
    const Side& s = SideOf(side);
    return {std::string(s.name) + "_bullet", [&s](World& w) -> GameObject& {
                GameObject& go = w.CreateObject("bullet");
                go.setLayer(BulletLayer);
                // Without gravity the bullet flies straight. Continuous detection matters for a
                // sphere this small, which could otherwise step over a thin collider between two
                // physics steps.
                go.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) {
                    b.useGravity = false;
                    b.collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
                });
                go.AddComponent<engine::SphereCollider>([](engine::SphereCollider& c) {
                    c.radius = 0.04f;
                    c.navigationStatic = false;
                });
                // The tracer: a thin glowing streak behind the bullet (the capsule laid along the
                // flight).
                GameObject& tracer = w.CreateObject("Tracer", &go);
                // The quarter turn about X lays the local Y axis along the bullet's forward axis,
                // so the mesh offset of -0.35 in Y ends up 0.35 behind the bullet.
                tracer.transform().setLocalEulerAngles(Vector3(90, 0, 0));
                tracer.AddComponent<engine::MeshRenderer>([](engine::MeshRenderer& m) {
                    m.shape = PrimitiveShape::Capsule;
                    m.size = Vector3(0.03f, 0.35f, 0.03f);
                    m.offset = Vector3(0, -0.35f, 0);
                    m.color = Color(1, 0.9f, 0.5f);
                    m.emission = Color(1, 0.8f, 0.35f);
                    m.castShadows = false;
                });
                go.AddComponent<game::bulletNormal>([&](game::bulletNormal& b) { b.bulletType = s.bullet; });
                return go;
            }};
}

// Starts fully transparent and deaf to taps, so a panel that has just been created neither shows
// nor blocks the controls under it.
engine::Prefab SoldierHealthPanel() {
    return {"soldier_health_panel", [](World& w) -> GameObject& {
                GameObject& panel = w.CreateObject("EnemyHealthBar");
                panel.AddComponent<engine::RectTransform>([](engine::RectTransform& r) { r.sizeDelta = {74, 9}; });
                panel.AddComponent<engine::CanvasGroup>([](engine::CanvasGroup& g) {
                    g.alpha = 0;
                    g.blocksRaycasts = false;
                    g.interactable = false;
                });
                panel.AddComponent<engine::Image>([](engine::Image& i) {
                    i.color = Color(0.05f, 0.05f, 0.06f, 0.8f);
                    i.raycastTarget = false;
                });
                // The bar is 70 by 5 inside a frame of 74 by 9, which leaves a dark border of 2 on
                // every side.
                engine::Image& bar = MakeImage(w, "Bar", panel, Place{{0.5f, 0.5f}, {}, {70, 5}},
                                               Color(0.85f, 0.16f, 0.12f));
                // A horizontally filled image can show health as a fraction without its rectangle
                // being resized.
                bar.type = engine::ImageType::Filled;
                bar.fillMethod = engine::FillMethod::Horizontal;
                bar.raycastTarget = false;
                return panel;
            }};
}

// The order of the steps matters: the body comes first, because the chest is looked up in it, and
// the chest, flash, spawn point and eyes must exist before AIController is given them. Bullet,
// ragdoll and health panel are passed on as prefabs, so none of them is created along with the
// soldier.
engine::Prefab SoldierTemplate(SoldierSide side) {
    const Side& s = SideOf(side);
    return {s.name, [&s, side](World& w) -> GameObject& {
                const float height = BodyHeight(s.look);
                GameObject& root = w.CreateObject(s.name);
                root.setTag(s.tag);
                // Goes together with SetUpBulletLayer: on another layer the capsule would stop
                // bullets before they reach the tagged parts.
                root.setLayer(engine::LayerMask::IgnoreRaycastLayer);
                // Kinematic, so physics forces and gravity don't push the root about while the
                // agent moves it.
                root.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) {
                    b.isKinematic = true;
                    b.useGravity = false;
                });
                root.AddComponent<engine::CapsuleCollider>([&](engine::CapsuleCollider& c) {
                    c.radius = kBodyRadius;
                    c.height = height;
                    // The origin is at the feet, so half the height puts the capsule's bottom on
                    // the ground.
                    c.center = {0, height / 2, 0};
                    c.navigationStatic = false;
                });
                SoldierBody(w, root, s.look, BodyKind::Living);
                root.AddComponent<engine::BlobShadow>([](engine::BlobShadow& b) { b.radius = kBodyRadius * 2.2f; });
                // Relies on SoldierBody having renamed the torso; the result is used without a
                // check.
                GameObject& chest = root.transform().FindDeep(kSoldierChest)->gameObject();
                GameObject& flash = Rifle(w, chest);
                // A child of the root and not of the chest, so a pose that leans the chest doesn't
                // move the point where bullets start.
                GameObject& spawn = w.CreateObject("BulletSpawn", &root);
                spawn.transform().setLocalPosition(kBulletSpawn);
                GameObject& eyes = w.CreateObject("Eyes", &root);
                eyes.transform().setLocalPosition(kEyes);

                root.AddComponent<engine::NavMeshAgent>([&](engine::NavMeshAgent& a) {
                    a.radius = kBodyRadius;
                    a.height = height;
                    a.angularSpeed = 360;
                });
                root.AddComponent<engine::Animator>(
                    [](engine::Animator& a) { a.controller = CheckedZombieAnimators().soldier; });
                root.AddComponent<engine::PoseRig>([](engine::PoseRig& r) { r.library = SoldierPoses(); });
                root.AddComponent<engine::AudioSource>([](engine::AudioSource& a) {
                    a.playOnAwake = false;
                    a.spatialBlend = 1;
                });
                root.AddComponent<game::EnemyLocator>([](game::EnemyLocator& l) {
                    l.healthPanel = SoldierHealthPanel();
                    // Above the helmet (the origin is at the feet).
                    l.healthPanelOffset = 2.05f;
                });
                root.AddComponent<game::AIController>([&](game::AIController& ai) {
                    ai.rayOrigin = &eyes;
                    ai.bulletSpawnPoint = &spawn;
                    ai.Muzzle = &flash;
                    ai.bullet = SoldierBullet(side);
                    ai.deadReplacement = Ragdoll();
                    ai.CurrentMat = chest.GetComponent<engine::MeshRenderer>();
                    // This is a mask and not a layer number: only the bit of layer 13 is set.
                    ai.raymask = engine::LayerMask::Bit(RagdollLayer);
                    ai.walkSpeed = 2;
                    ai.runSpeed = 4.5f;
                    ai.StandingAnim = {0, 0.1f};
                    ai.aimingX = 25;
                    ai.aimingY = 10;
                    ai.FireSound = Clips({"shot_rifle"});
                    ai.ReloadSound = Clips({"reload", "bolt"});
                    ai.AlertSounds = Clips({"ready"});
                    ai.DeadSound = Clips({"player_hurt"});
                });
                return root;
            }};
}

// Builds the weapons' rocket and changes its damage on the instance, so Rocket itself keeps its
// own value for other users. The rocket component must sit on the root of what Rocket builds.
engine::Prefab SoldierRocket() {
    return {"soldier_rocket", [](World& w) -> GameObject& {
                GameObject& go = Rocket().build(w);
                go.GetComponent<game::rocket>()->playerDamage = kRocketPlayerDamage;
                return go;
            }};
}

// Lets the enemy template build a complete soldier, then swaps the weapon. Whatever isn't
// overwritten here, such as speeds, ragdoll and alert sounds, follows SoldierTemplate when that
// changes.
engine::Prefab RocketSoldierTemplate() {
    return {"soldier_rocket_launcher", [](World& w) -> GameObject& {
                GameObject& root = SoldierTemplate(SoldierSide::Enemy).build(w);
                root.setName("soldier_rocket_launcher");
                GameObject& chest = root.transform().FindDeep(kSoldierChest)->gameObject();
                const Color olive(0.26f, 0.3f, 0.2f);
                GameObject& tube = Shaped(w, chest, "Launcher", PrimitiveShape::Cylinder, kLauncherOnChest,
                                          Vector3(0.14f, 0.55f, 0.14f), olive);
                // Turns the cylinder's long axis forward. From here on the tube's local Y points
                // ahead, so the warhead at Y 0.58 is at the front.
                tube.transform().setLocalEulerAngles(Vector3(90, 0, 0));
                Box(w, tube, "Grip", Vector3(0, 0.1f, -0.1f), Vector3(0.05f, 0.05f, 0.16f), Color(0.12f, 0.12f, 0.13f));
                Shaped(w, tube, "Warhead", PrimitiveShape::Cone, Vector3(0, 0.58f, 0), Vector3(0.13f, 0.16f, 0.13f),
                       Color(0.55f, 0.16f, 0.1f));
                // The launch flash is the rifle's flash moved to the launcher's mouth.
                engine::Transform& flash = *root.transform().FindDeep("Muzzle");
                // The flash has to leave the rifle, which is switched off below: a child of an
                // inactive object stays hidden even when it is active itself.
                flash.SetParent(&tube.transform(), false);
                flash.setLocalPosition(Vector3(0, 0.65f, 0));
                // The tube is already turned by 90 degrees, so the flash drops the turn it needed
                // on the rifle.
                flash.setLocalEulerAngles(Vector3::zero());
                chest.transform().Find("Rifle")->gameObject().SetActive(false);
                // AIController already holds this object as its spawn point, so moving it is
                // enough and the link stays valid.
                root.transform().Find("BulletSpawn")->setLocalPosition(kLauncherMouth);
                auto* ai = root.GetComponent<game::AIController>();
                ai->bullet = SoldierRocket();
                ai->FireSound = Clips({"grenade_throw"});
                return root;
            }};
}

// Works on the physics of the given world, so each world in which soldiers shoot needs the call.
void SetUpBulletLayer(World& world) {
    auto& physics = world.system<engine::PhysicsWorld>();
    physics.IgnoreLayerCollision(BulletLayer, engine::LayerMask::IgnoreRaycastLayer);
    // Keeps bullets that meet in the air from stopping each other.
    physics.IgnoreLayerCollision(BulletLayer, BulletLayer);
    // Bullets pass the fallen: a ragdoll is no cover.
    physics.IgnoreLayerCollision(BulletLayer, RagdollLayer);
}

}  // namespace content
