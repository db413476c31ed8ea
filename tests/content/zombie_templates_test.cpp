/*
 * Checks the zombie content in two ways: by inspecting the animators, zombie and ragdoll
 * templates, drop pools and blood effects, and by running them in a small world. The fixture's
 * Build sets up the surroundings and Start wakes them and quiets the wave system, so a live test
 * calls Build, prepares its objects, calls Start and then steps time. A kill runs from
 * DamageManager to a ragdoll with the same part names, and from there to pooled drops and blood on
 * the head.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/scenes/ZombieAnimators.h"
#include "content/scenes/ZombieBody.h"
#include "content/scenes/ZombieTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/core/PoolingManager.h"
#include "game/core/SoundManager.h"
#include "game/economy/Profiles.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/DisablePoolObject.h"
#include "game/gameplay/Enemy.h"
#include "game/gameplay/FollowPlayer.h"
#include "game/gameplay/TestRagdoll.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/playercontroller.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Prefab;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using engine::World;

// Paths relative to the zombie's root, shared by the living body and its ragdoll. Each part sits
// under the one it hangs from, which the joint check relies on. Renaming a part in the templates
// means changing it here as well.
const char* const kParts[] = {"hips",      "hips/torso", "hips/torso/head", "hips/torso/armL", "hips/torso/armR",
                              "hips/legL", "hips/legR"};

// Puts the ordinary zombies first and the bosses after them, so the structural tests hold every
// template to the same rules.
std::vector<Prefab> AllZombies() {
    std::vector<Prefab> all = OrdinaryZombies();
    for (Prefab& boss : BossZombies()) all.push_back(std::move(boss));
    return all;
}

TEST(ZombieAnimatorAssets, LoadWithTheBlowAndHitEventsAtTheirStates) {
    auto loaded = LoadZombieAnimators();
    ASSERT_TRUE(loaded) << loaded.error();
    // What differs between the animators: the operation called by the attack event, and whether
    // there is a hit reaction to check. The zombie's blow calls PlayerDamage, while the two bosses
    // call MobileShake.
    struct Case {
        const engine::AnimatorController* controller;
        const char* blow;
        bool hit;
    };
    for (const Case& c :
         {Case{(*loaded)->zombie.get(), "PlayerDamage", true}, Case{(*loaded)->brute.get(), "MobileShake", false},
          Case{(*loaded)->pilot.get(), "MobileShake", false}}) {
        ASSERT_NE(c.controller, nullptr);
        const auto& states = c.controller->def().layers.at(0).states;
        // Returns a pointer into the controller's own state list, or null for an unknown name, so
        // the callers assert on the result before they read through it.
        auto state = [&](const char* name) -> const engine::AnimatorStateDef* {
            for (const auto& s : states)
                if (s.name == name) return &s;
            return nullptr;
        };
        ASSERT_NE(state("attack"), nullptr) << c.controller->name();
        ASSERT_EQ(state("attack")->events.size(), 1u);
        EXPECT_EQ(state("attack")->events[0].operation, c.blow);
        for (const char* moving : {"walk", "run", "chase"}) {
            ASSERT_NE(state(moving), nullptr) << moving;
            // The forward speed is stored in the state itself, so a moving state with zero
            // velocity would play its steps without carrying the zombie ahead.
            EXPECT_GT(state(moving)->rootVelocity.z, 0) << c.controller->name() << " " << moving;
        }
        EXPECT_EQ(c.controller->def().layers[0].defaultState, "idle");
        if (c.hit) {
            ASSERT_NE(state("hit"), nullptr);
            ASSERT_EQ(state("hit")->events.size(), 1u);
            EXPECT_EQ(state("hit")->events[0].operation, "HitBoolOff");
            // HitBoolOff has to fire at the very end of the clip; an earlier event would clear the
            // flag while the reaction is still playing.
            EXPECT_FLOAT_EQ(state("hit")->events[0].time, state("hit")->length) << "at the end of the reaction";
        }
    }
}

/// Ground, a player, a sound manager, the drop pools and an idle wave system for the templates.
class ZombieContent : public ::testing::Test {
protected:
    World world{engine::WorldConfig{.seed = 21}};
    // These three pointers are null until Build has run. The objects belong to the world, so the
    // fixture never deletes them.
    game::playercontroller* player = nullptr;
    game::WaveSystem* waves = nullptr;
    game::PoolingManager* pools = nullptr;

    // Must run before Start and before any test that uses the player, pools or waves. The profiles
    // and the level type come first, so the components created below can already read them.
    void Build(int levelType) {
        ASSERT_TRUE(game::Profiles::LoadContent());
        world.store().setInt("LevelType", levelType);
        World::BuildScope scope(world);
        auto& ground = world.CreateObject("ground");
        // The box is 1 thick and centred at -0.5, which puts its top surface at height 0, where
        // the zombies are spawned. It reaches 30 units from the centre on each side.
        ground.transform().setPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>([](auto& b) { b.size = Vector3(60, 1, 60); });

        auto& soundObject = world.CreateObject("SoundManager");
        // The sources are added before SoundManager so that they are already on the object when it
        // looks for them, and they stay silent until something plays them.
        for (int i = 0; i < 2; ++i)
            soundObject.AddComponent<engine::AudioSource>([](auto& s) { s.playOnAwake = false; });
        soundObject.AddComponent<game::SoundManager>();

        auto& body = world.CreateObject("playerController");
        body.setTag("Player");
        world.CreateObject("camera", &body).transform().setLocalPosition({0, 1.7f, 0});
        player = &body.AddComponent<game::playercontroller>([&](game::playercontroller& p) {
            // The shard target is a child of the player, so it moves along with the body that
            // drops fly towards.
            p.drop_Shards = &world.CreateObject("drop_Shards", &body);
            p.drop_Shards->transform().setLocalPosition({0, 1.2f, 0.4f});
        });
        pools = &world.CreateObject("Pools").AddComponent<game::PoolingManager>(
            [](game::PoolingManager& m) { m.Pools = DropPools(); });
        waves = &world.CreateObject("WaveSystem").AddComponent<game::WaveSystem>([](game::WaveSystem& w) {
            // The smallest setup the wave system gets here: one zone with a single level, plus the
            // head blood effect that the headshot test later expects on the ragdoll.
            game::Zones zone;
            zone.levels = {game::Levels{"", 1, 1, 1}};
            w.zoneInfo = {zone};
            w.missions.resize(2);
            w.bloodHead = BloodHead();
        });
    }
    // The step comes first because the wave system's timed calls have to be scheduled before they
    // can be cancelled. Without the cancel, waves could add zombies of their own to the ones a
    // test spawns.
    void Start() {
        world.Step(1.0f / 60);
        waves->CancelInvoke();
    }
    GameObject& Spawn(const Prefab& prefab, Vector3 at, float yaw = 0) {
        return *world.Instantiate(prefab, at, Quaternion::Euler(0, yaw, 0));
    }
};

TEST_F(ZombieContent, EveryZombieIsAnEnemyOfNamedPartsWithAHeadAndFleshColliders) {
    Build(0);
    for (const Prefab& prefab : AllZombies()) {
        GameObject& z = Spawn(prefab, {});
        SCOPED_TRACE(prefab.name);
        EXPECT_EQ(z.tag(), "Enemy");
        ASSERT_NE(z.GetComponent<game::Enemy>(), nullptr);
        ASSERT_NE(z.GetComponent<game::DamageManager>(), nullptr);
        EXPECT_NE(z.GetComponent<game::DamageManager>()->profile, nullptr);
        EXPECT_NE(z.GetComponent<engine::NavMeshAgent>(), nullptr);
        EXPECT_NE(z.GetComponent<engine::AudioSource>(), nullptr);
        ASSERT_NE(z.GetComponent<engine::Animator>(), nullptr);
        EXPECT_NE(z.GetComponent<engine::Animator>()->controller, nullptr);
        // The root and all parts are kinematic while the zombie lives, so animation and navigation
        // move it and physics does not pull it apart. The ragdoll test expects the opposite.
        EXPECT_TRUE(z.GetComponent<engine::Rigidbody>()->isKinematic);
        for (const char* path : kParts) {
            Transform* part = z.transform().Find(path);
            ASSERT_NE(part, nullptr) << path;
            const std::string name = part->gameObject().name();
            // The tag is what tells a headshot from a body shot: only the head part carries its
            // own, and the other parts share flesh.
            EXPECT_EQ(part->gameObject().tag(), name == "head" ? "head" : "flesh") << path;
            EXPECT_NE(part->gameObject().GetComponent<engine::Collider>(), nullptr) << path;
            auto* body = part->gameObject().GetComponent<engine::Rigidbody>();
            ASSERT_NE(body, nullptr) << path;
            EXPECT_TRUE(body->isKinematic) << path;
        }
    }
}

TEST_F(ZombieContent, EveryRagdollRepeatsThePartsWithFreeBodiesTiedByJoints) {
    Build(0);
    for (const Prefab& prefab : AllZombies()) {
        SCOPED_TRACE(prefab.name);
        GameObject& z = Spawn(prefab, {});
        // The ragdoll is created straight from the template that DamageManager holds, without a
        // kill, so only its structure is tested here.
        GameObject* ragdoll = world.Instantiate(z.GetComponent<game::DamageManager>()->deadReplacement);
        ASSERT_NE(ragdoll, nullptr);
        auto* test = ragdoll->GetComponent<game::TestRagdoll>();
        ASSERT_NE(test, nullptr);
        EXPECT_GT(test->force, 0);
        EXPECT_EQ(test->head.get(), &ragdoll->transform().Find("hips/torso/head")->gameObject());
        for (const char* path : kParts) {
            Transform* part = ragdoll->transform().Find(path);
            ASSERT_NE(part, nullptr) << path;
            auto* body = part->gameObject().GetComponent<engine::Rigidbody>();
            ASSERT_NE(body, nullptr) << path;
            EXPECT_FALSE(body->isKinematic) << path;
            auto* joint = part->gameObject().GetComponent<engine::Joint>();
            // The hips are the root of the ragdoll and hang from nothing. Every other part must be
            // tied to the body of its direct parent: the joint on hips/torso/head connects to the
            // Rigidbody on hips/torso.
            if (std::string(path) == "hips") {
                EXPECT_EQ(joint, nullptr);
                continue;
            }
            ASSERT_NE(joint, nullptr) << path;
            EXPECT_EQ(joint->connectedBody.get(), part->parent()->gameObject().GetComponent<engine::Rigidbody>())
                << path;
        }
    }
}

TEST_F(ZombieContent, AShotAtTheHeadReportsTheHeadPartAndAShotAtTheBodyAFleshPart) {
    Build(0);
    GameObject& z = Spawn(OrdinaryZombies()[0], {0, 0, 5});
    Start();
    auto& physics = world.system<engine::PhysicsWorld>();
    const Vector3 head = z.transform().Find("hips/torso/head")->position() + Vector3(0, 0.12f, 0);
    // The ray starts at depth 0, at the head's own height and sideways position, and runs along
    // the forward axis to the zombie 5 units away, well within its length of 20. The small upward
    // offset aims into the head and not at its pivot by the neck.
    auto hit = physics.Raycast(Vector3(head.x, head.y, 0), Vector3::forward(), 20);
    ASSERT_TRUE(hit);
    GameObject& headObject = hit->collider->bodyObject();
    EXPECT_EQ(headObject.name(), "head");
    EXPECT_EQ(headObject.tag(), "head");
    // The hit lands on a part, while the health sits on the root, so the damage target is found by
    // walking up the parents and must be this zombie's own manager.
    EXPECT_EQ(headObject.GetComponentInParent<game::DamageManager>(), z.GetComponent<game::DamageManager>());

    const Vector3 chest = z.transform().Find("hips/torso")->position() + Vector3(0, 0.3f, 0);
    hit = physics.Raycast(Vector3(chest.x, chest.y, 0), Vector3::forward(), 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->bodyObject().tag(), "flesh");
}

// The capsule on the root gives the standing height, which lets templates be compared without
// measuring their meshes.
float Height(GameObject& z) { return z.GetComponent<engine::CapsuleCollider>()->height; }
engine::Color TorsoColour(GameObject& z) {
    return z.transform().Find("hips/torso")->gameObject().GetComponent<engine::MeshRenderer>()->color;
}
float TorsoWidth(GameObject& z) {
    return z.transform().Find("hips/torso")->gameObject().GetComponent<engine::MeshRenderer>()->size.x;
}

TEST_F(ZombieContent, TheTwoOrdinaryLooksDifferAndTheBossesStandTallerThanBoth) {
    Build(0);
    GameObject& walker = Spawn(OrdinaryZombies()[0], {});
    GameObject& runner = Spawn(OrdinaryZombies()[1], {});
    GameObject& brute = Spawn(BossZombies()[0], {});
    GameObject& pilot = Spawn(BossZombies()[1], {});
    EXPECT_FALSE(TorsoColour(walker) == TorsoColour(runner));
    EXPECT_GT(std::abs(TorsoWidth(walker) - TorsoWidth(runner)), 0.05f);
    for (GameObject* boss : {&brute, &pilot})
        EXPECT_GT(Height(*boss), 1.2f * std::max(Height(walker), Height(runner))) << boss->name();
    EXPECT_FALSE(TorsoColour(brute) == TorsoColour(pilot));
    EXPECT_TRUE(walker.GetComponent<game::Enemy>()->walkingZombie);
    EXPECT_TRUE(runner.GetComponent<game::Enemy>()->runningZombie);
    EXPECT_TRUE(brute.GetComponent<game::Enemy>()->bruteBoss);
    EXPECT_TRUE(pilot.GetComponent<game::Enemy>()->pilotBoss);
}

TEST_F(ZombieContent, AStageWalkerComesForThePlayerAndItsBlowsLand) {
    Build(0);
    GameObject& z = Spawn(OrdinaryZombies()[0], {0, 0, 6});
    Start();
    world.StepSeconds(15);
    EXPECT_LT(Vector3::Distance(z.transform().position(), player->transform().position()), 2.0f);
    EXPECT_EQ(z.GetComponent<engine::Animator>()->GetCurrentStateInfo().name, "attack");
    // Proves that at least one blow landed. The next check could not tell on its own, because a
    // player without a scratch also leaves a remainder of zero.
    EXPECT_LT(player->hitpoints, 1000);
    // The player starts at 1000, so the loss must be a whole number of blows. With a damage of 50
    // and 850 hitpoints left, the loss of 150 is three blows and leaves no remainder.
    EXPECT_NEAR(std::fmod(1000 - player->hitpoints, z.GetComponent<game::DamageManager>()->damage), 0, 1e-3f);
}

TEST_F(ZombieContent, AKilledZombieFallsAsARagdollThatHoldsTogetherAndScattersItsDrops) {
    Build(0);
    GameObject& z = Spawn(OrdinaryZombies()[1], {0, 0, 8});
    Start();
    world.StepSeconds(0.5f);
    // The damage is far above any health the zombie should have, so one call kills it. The last
    // argument is false for a body kill; the headshot test below passes true.
    z.GetComponent<game::DamageManager>()->ApplyDamage(10000, Vector3(), false, false);
    // The ragdoll is looked up without a step in between, so it has to be created inside
    // ApplyDamage itself.
    GameObject* ragdoll = world.FindByPath("zombie_runner_ragdoll", true);
    ASSERT_NE(ragdoll, nullptr);
    Transform& hips = *ragdoll->transform().Find("hips");
    Transform& torso = *hips.Find("torso");
    Transform& head = *torso.Find("head");
    // The neck length and hips height are taken before physics has moved the ragdoll, which makes
    // them the reference for the checks after the fall.
    const float neck = Vector3::Distance(head.position(), torso.position());
    const float hipsHeight = hips.position().y;
    world.Step(1.0f / 60);
    int drops = 0;
    for (const char* pool : {"shards_drop", "travelpoints_drop", "fragments_drop", "blueprints_drop"})
        for (Transform* item : pools->transform().Find(pool)->children()) drops += item->gameObject().activeSelf();
    EXPECT_EQ(drops, world.store().getInt("Shards_earned") + world.store().getInt("Travelpoints_earned") +
                         world.store().getInt("Fragments_earned") + world.store().getInt("Blueprints_earned"));
    world.StepSeconds(3);
    EXPECT_LT(hips.position().y, hipsHeight - 0.3f) << "the body fell";
    EXPECT_GT(hips.position().y, -0.2f) << "onto the ground, not through it";
    EXPECT_NEAR(Vector3::Distance(head.position(), torso.position()), neck, 0.1f) << "the neck joint held";
}

TEST_F(ZombieContent, AHeadshotKillPutsTheBloodFountainOnTheRagdollsHead) {
    Build(0);
    GameObject& z = Spawn(OrdinaryZombies()[0], {0, 0, 8});
    Start();
    // True as the last argument marks the kill as a headshot, and that is what brings the blood
    // effect onto the ragdoll.
    z.GetComponent<game::DamageManager>()->ApplyDamage(10000, Vector3(), false, true);
    world.Step(1.0f / 60);
    GameObject* ragdoll = world.FindByPath("zombie_walker_ragdoll", true);
    ASSERT_NE(ragdoll, nullptr);
    // The full path shows that the effect is a child of the head, so it follows the head while the
    // body falls. The step above lets it emit its first particles.
    Transform* blood = ragdoll->transform().Find("hips/torso/head/blood_head");
    ASSERT_NE(blood, nullptr);
    EXPECT_GT(blood->gameObject().GetComponent<engine::ParticleSystem>()->particleCount(), 0);
}

TEST_F(ZombieContent, DropsFlyToTheirCollectorAndAreCollectedThere) {
    Build(0);
    GameObject& counter = world.CreateObject("shardsCounter");
    counter.AddComponent<engine::Text>();
    // The collector is set up on the player's shard target before Start, so it is in place when
    // the drop appears and begins to fly.
    MakeDropCollector(*player->drop_Shards, counter);
    Start();
    GameObject* drop = pools->SpawnObject(Vector3(3, 0, 4), Quaternion::identity(), "shards_drop");
    ASSERT_NE(drop, nullptr);
    EXPECT_NE(drop->tag(), "Drop") << "only collectors carry the tag";
    EXPECT_EQ(drop->GetComponent<game::FollowPlayer>()->type, game::DropType::Shards);
    // The drop has 300 frames, or 5 seconds, to arrive. Being collected switches it off, which
    // ends the loop early.
    for (int frame = 0; frame < 300 && drop->activeSelf(); ++frame) world.Step(1.0f / 60);
    EXPECT_FALSE(drop->activeSelf());
    EXPECT_TRUE(world.log().contains("This is Drop"));
}

TEST_F(ZombieContent, TheFourDropPoolsHoldTheirOwnKind) {
    // The two arrays are matched by index, so the order of DropPools counts: a shard template in
    // the travel point pool would fail even if every kind were present.
    const game::DropType kinds[] = {game::DropType::Shards, game::DropType::TravelPoints, game::DropType::Fragments,
                                    game::DropType::Blueprints};
    const char* names[] = {"shards_drop", "travelpoints_drop", "fragments_drop", "blueprints_drop"};
    auto poolList = DropPools();
    ASSERT_EQ(poolList.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(poolList[i].name, names[i]);
        EXPECT_GT(poolList[i].size, 8);
        ASSERT_EQ(poolList[i].poolObject.size(), 1u);
        GameObject* drop = world.Instantiate(poolList[i].poolObject[0]);
        EXPECT_EQ(drop->GetComponent<game::FollowPlayer>()->type, kinds[i]);
        Transform* pickup = drop->transform().Find("pickup");
        ASSERT_NE(pickup, nullptr);
        // The pickup must be a trigger, so it reports contact without pushing against what it
        // touches.
        EXPECT_TRUE(pickup->gameObject().GetComponent<engine::Collider>()->isTrigger);
        EXPECT_NE(pickup->gameObject().GetComponent<game::DisablePoolObject>(), nullptr);
    }
}

// Needs only the empty world, so Build is not called.
TEST_F(ZombieContent, BloodBurstsRemoveThemselves) {
    for (const Prefab& prefab : {BloodBurst(), BloodHead()}) {
        // The handle turns false once its object is destroyed, which a raw pointer could not show.
        // The burst must have particles after the first step and be gone 2.1 seconds later.
        engine::Handle<GameObject> blood = world.Instantiate(prefab, Vector3(), Quaternion::identity());
        ASSERT_TRUE(blood);
        world.Step(1.0f / 60);
        EXPECT_GT(blood->GetComponent<engine::ParticleSystem>()->particleCount(), 0);
        world.StepSeconds(2.1f);
        EXPECT_FALSE(blood) << prefab.name;
    }
}

}  // namespace
}  // namespace content
