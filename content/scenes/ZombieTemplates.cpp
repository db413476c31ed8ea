/*
 * Turns four rows of a table into the prefabs of two ordinary zombies and two bosses, each
 * carrying its own ragdoll. OrdinaryZombies and BossZombies pick rows by Role and hand them to
 * Zombie, which wraps each in a build function for later use. That function puts body, movement,
 * animation, sound and game behaviour on one root and gives DamageManager the matching Ragdoll
 * prefab. Table rows, pose libraries and controllers are shared between instances and held as
 * const. LookOf reads the same table by EnemyType.
 */
#include "content/scenes/ZombieTemplates.h"

#include <memory>

#include "content/scenes/ZombieAnimators.h"
#include "content/scenes/ZombieBody.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PoseRig.h"
#include "engine/anim/StandardPoses.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/World.h"
#include "engine/fx/BlobShadow.h"
#include "engine/fx/FloorStain.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/economy/Profiles.h"
#include "game/gameplay/Brute.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/Enemy.h"
#include "game/gameplay/EnemyRewards.h"
#include "game/gameplay/HitOff.h"
#include "game/gameplay/SimpleZombie.h"
#include "game/gameplay/TestRagdoll.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::World;

// The values index the table in Kind and the array in Poses, so their order is part of the code.
enum class Role { Walker, Runner, BruteBoss, PilotBoss };

// One row of the table. `role` picks the controller and the behaviour, while `type` picks the
// damage profile and is what LookOf searches for.
struct ZombieKind {
    const char* name;
    Role role;
    game::EnemyType type;
    // Three rows leave headColor at alpha 0, which paints the head in the skin colour; the pilot
    // alone sets a colour for it.
    ZombieLook look;
    engine::HumanoidPoseStyle poses;
    const char* groan;
    /// Push of the ragdoll at death.
    float force;
};

// Returns a row by position, so the rows must stand in the order of Role: BruteBoss is 2 and finds
// the third. The table is static because the prefabs keep a reference to their row long after this
// call returns.
const ZombieKind& Kind(Role role) {
    static const ZombieKind kinds[] = {
        {"zombie_walker",
         Role::Walker,
         game::EnemyType::Regular,
         {1.0f, 1.0f, 1.0f, Color(0.45f, 0.6f, 0.38f), Color(0.3f, 0.35f, 0.5f), Color(0.35f, 0.25f, 0.15f)},
         {.stride = 22, .armSwing = 8, .armsForward = 75, .runLean = 10, .strike = 90},
         "zombie_groan_1",
         30},
        // Lanky and pale in a red shirt: a different outline from the walker at a glance.
        {"zombie_runner",
         Role::Runner,
         game::EnemyType::Mid,
         {1.05f, 0.78f, 0.9f, Color(0.75f, 0.72f, 0.52f), Color(0.62f, 0.14f, 0.12f), Color(0.14f, 0.14f, 0.2f)},
         {.stride = 40, .armSwing = 30, .armsForward = 55, .runLean = 25, .strike = 110},
         "zombie_groan_2",
         30},
        {"zombie_brute",
         Role::BruteBoss,
         game::EnemyType::Brute,
         {1.6f, 1.45f, 0.75f, Color(0.24f, 0.38f, 0.2f), Color(0.24f, 0.38f, 0.2f), Color(0.08f, 0.08f, 0.08f)},
         {.stride = 18, .armSwing = 12, .armsForward = 30, .runLean = 10, .strike = 140},
         "zombie_groan_3",
         90},
        // Flight suit and a white helmet.
        {"zombie_pilot",
         Role::PilotBoss,
         game::EnemyType::Pilot,
         {1.35f, 1.15f, 1.15f, Color(0.55f, 0.58f, 0.5f), Color(0.38f, 0.42f, 0.22f), Color(0.38f, 0.42f, 0.22f),
          Color(0.92f, 0.92f, 0.9f)},
         {.stride = 26, .armSwing = 10, .armsForward = 85, .runLean = 15, .strike = 100},
         "zombie_groan_3",
         70},
    };
    return kinds[static_cast<int>(role)];
}

/// One shared library per kind: every zombie of the kind poses from it.
std::shared_ptr<const engine::PoseLibrary> Poses(const ZombieKind& kind) {
    // One slot per Role, so a fifth role needs a fifth slot. Each is filled when its kind is first
    // asked for and kept for the life of the process.
    static std::shared_ptr<const engine::PoseLibrary> libraries[4];
    auto& library = libraries[static_cast<int>(kind.role)];
    if (!library) {
        auto made = std::make_shared<engine::PoseLibrary>(engine::HumanoidPoses(kind.poses));
        made->name = kind.name;
        library = std::move(made);
    }
    return library;
}

// The result is null when the assets fail to load: CheckedZombieAnimators then gives an empty set,
// and the zombie is built without a controller.
std::shared_ptr<const engine::AnimatorController> Controller(Role role) {
    const ZombieAnimators& animators = CheckedZombieAnimators();
    switch (role) {
        case Role::Walker:
        case Role::Runner: return animators.zombie;
        case Role::BruteBoss: return animators.brute;
        case Role::PilotBoss: return animators.pilot;
    }
    return animators.zombie;
}

// The lambda captures the row by reference, so `kind` must come from Kind's static table; a
// temporary would be gone by the time the prefab is built.
engine::Prefab Ragdoll(const ZombieKind& kind) {
    return {std::string(kind.name) + "_ragdoll", [&kind](World& w) -> GameObject& {
                GameObject& root = w.CreateObject(std::string(kind.name) + "_ragdoll");
                root.setLayer(ZombieLayer);
                GameObject& head = BuildZombieBody(w, root, kind.look, BodyKind::Ragdoll);
                // Blood spreads under the body where it comes to rest.
                if (engine::Transform* hips = root.transform().Find("hips"))
                    hips->gameObject().AddComponent<engine::FloorStain>(
                        [&](engine::FloorStain& f) { f.radius = 0.75f * kind.look.height; });
                root.AddComponent<game::TestRagdoll>([&](game::TestRagdoll& t) {
                    t.force = kind.force;
                    t.head = &head;
                });
                return root;
            }};
}

engine::Prefab Zombie(const ZombieKind& kind) {
    return {kind.name, [&kind](World& w) -> GameObject& {
                const float height = BodyHeight(kind.look);
                // Shared by the capsule, the agent and, times 2.2, the shadow, so they grow
                // together. The walker gets 0.32, the brute 0.32 * 1.6 * 1.45 = 0.74.
                const float radius = 0.32f * kind.look.height * kind.look.width;
                GameObject& root = w.CreateObject(kind.name);
                root.setTag("Enemy");
                root.setLayer(engine::LayerMask::IgnoreRaycastLayer);
                root.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) {
                    b.isKinematic = true;
                    b.useGravity = false;
                });
                root.AddComponent<engine::CapsuleCollider>([&](engine::CapsuleCollider& c) {
                    c.radius = radius;
                    c.height = height;
                    // Half the height up, so the capsule's foot sits at the root's origin, level
                    // with the zombie's feet.
                    c.center = {0, height / 2, 0};
                });
                BuildZombieBody(w, root, kind.look, BodyKind::Living);
                root.AddComponent<engine::BlobShadow>([&](engine::BlobShadow& b) { b.radius = radius * 2.2f; });

                root.AddComponent<engine::NavMeshAgent>([&](engine::NavMeshAgent& a) {
                    a.radius = radius;
                    a.height = height;
                });
                root.AddComponent<engine::Animator>([&](engine::Animator& a) { a.controller = Controller(kind.role); });
                root.AddComponent<engine::PoseRig>([&](engine::PoseRig& r) { r.library = Poses(kind); });
                root.AddComponent<engine::AudioSource>([&](engine::AudioSource& s) {
                    s.clip = engine::SoundLibrary::shared().find(kind.groan);
                    s.spatialBlend = 1;
                    s.rolloffMode = engine::AudioRolloffMode::Linear;
                    s.maxDistance = 40;
                });
                root.AddComponent<game::Enemy>([&](game::Enemy& e) {
                    // The four flags compare the same role, so exactly one of them is true.
                    e.walkingZombie = kind.role == Role::Walker;
                    e.runningZombie = kind.role == Role::Runner;
                    e.bruteBoss = kind.role == Role::BruteBoss;
                    e.pilotBoss = kind.role == Role::PilotBoss;
                    // Waits in its entry state until the chase order (see Enemy.h).
                    e.walking = false;
                });
                // The pilot runs on Brute as well; the flags on Enemy are what tell the two bosses
                // apart.
                if (kind.role == Role::Walker || kind.role == Role::Runner) root.AddComponent<game::SimpleZombie>();
                else root.AddComponent<game::Brute>();
                root.AddComponent<game::DamageManager>([&](game::DamageManager& d) {
                    d.profile = &game::Profiles::Get().enemy(kind.type);
                    // Made from the same row, so the ragdoll has the size and colours of the
                    // zombie it replaces.
                    d.deadReplacement = Ragdoll(kind);
                });
                root.AddComponent<game::EnemyRewards>();
                root.AddComponent<game::HitOff>();
                return root;
            }};
}

}  // namespace

// Goes through the roles and compares types, so Mid finds the runner's look. A type with no row
// gets the walker's. The reference points into the static table and stays valid.
const ZombieLook& LookOf(game::EnemyType type) {
    for (Role role : {Role::Walker, Role::Runner, Role::BruteBoss, Role::PilotBoss})
        if (Kind(role).type == type) return Kind(role).look;
    return Kind(Role::Walker).look;
}

std::vector<engine::Prefab> OrdinaryZombies() { return {Zombie(Kind(Role::Walker)), Zombie(Kind(Role::Runner))}; }

std::vector<engine::Prefab> BossZombies() { return {Zombie(Kind(Role::BruteBoss)), Zombie(Kind(Role::PilotBoss))}; }

}  // namespace content
