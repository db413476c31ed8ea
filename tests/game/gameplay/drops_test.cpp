/*
 * Puts a player with four target points into a bare world and steps it to check how drops fly, are
 * collected and are used again. A drop is a root that moves and a child that carries its trigger,
 * so reaching a collector passes from the child's collider to the collector's tag, on to the
 * counter animation, and back to the root, which goes inactive. The particle tests reuse the same
 * player as the goal that sparks are drawn to. Nothing moves between steps, so each check holds
 * for an exact simulated time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/DisablePoolObject.h"
#include "game/gameplay/FollowPlayer.h"
#include "game/gameplay/ParticleAttractor.h"
#include "game/gameplay/TxtAnim.h"
#include "game/gameplay/playercontroller.h"
#include "game/gameplay/txtCollider.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::World;

class Drops : public ::testing::Test {
protected:
    World world{engine::WorldConfig{.seed = 9}};
    playercontroller* player = nullptr;
    GameObject* points[4] = {};

    void SetUp() override {
        World::BuildScope scope(world);
        auto& body = world.CreateObject("playerController");
        player = &body.AddComponent<playercontroller>([&](playercontroller& p) {
            const char* names[] = {"drop_Shards", "drop_Travelpoints", "drop_Fragments", "drop_Blueprints"};
            for (int i = 0; i < 4; ++i) {
                points[i] = &world.CreateObject(names[i]);
                // The points stand at x = 10, 20, 30 and 40, all at height 2. None is at the
                // origin, where Drop leaves its objects, so every drop has a real distance to
                // cover.
                points[i]->transform().setPosition(Vector3(10.0f * (i + 1), 2, 0));
            }
            p.drop_Shards = points[0];
            p.drop_Travelpoints = points[1];
            p.drop_Fragments = points[2];
            p.drop_Blueprints = points[3];
        });
    }

    // Builds a drop in two levels: the root holds the body and FollowPlayer, the child holds the
    // trigger and DisablePoolObject. The tests watch activeSelf on the root, so a collection
    // noticed at the child has to switch off its parent.
    GameObject& Drop(DropType type) {
        World::BuildScope scope(world);
        GameObject& drop = world.CreateObject("drop");
        drop.AddComponent<engine::Rigidbody>([](auto& b) {
            // Without gravity and with a kinematic body the drop hangs still while it waits, which
            // lets the waiting test compare its position with the origin exactly.
            b.isKinematic = true;
            b.useGravity = false;
        });
        drop.AddComponent<FollowPlayer>([&](FollowPlayer& f) {
            f.type = type;
            f.minModifier = 10;
            f.maxModifier = 20;
        });
        GameObject& pickup = world.CreateObject("pickup", &drop);
        pickup.AddComponent<engine::SphereCollider>([](auto& c) {
            c.isTrigger = true;
            c.radius = 0.2f;
        });
        pickup.AddComponent<DisablePoolObject>();
        return drop;
    }
};

TEST_F(Drops, EachKindFliesToItsOwnPoint) {
    const DropType types[] = {DropType::Shards, DropType::TravelPoints, DropType::Fragments, DropType::Blueprints};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Drop(types[i]).GetComponent<FollowPlayer>()->targetPlayer.get(), points[i]);
}

// The two steps bracket the delay: 0.45 s is still waiting, 0.55 s is following. After that the
// distance must shrink in each of five samples, so the drop may not arrive within that half
// second; it starts about 30 units away.
TEST_F(Drops, ADropWaitsHalfASecondThenClosesOnItsPoint) {
    GameObject& drop = Drop(DropType::Fragments);
    world.StepSeconds(0.45f);
    EXPECT_FALSE(drop.GetComponent<FollowPlayer>()->isFollowing);
    EXPECT_EQ(drop.transform().position(), Vector3());
    world.StepSeconds(0.1f);
    EXPECT_TRUE(drop.GetComponent<FollowPlayer>()->isFollowing);
    float last = Vector3::Distance(drop.transform().position(), points[2]->transform().position());
    for (int i = 0; i < 5; ++i) {
        world.StepSeconds(0.1f);
        const float now = Vector3::Distance(drop.transform().position(), points[2]->transform().position());
        EXPECT_LT(now, last);
        last = now;
    }
}

// The first 0.6 s uses up the initial wait. After the switch off and on, only 0.05 s is given, so
// a drop that waited its half second again would still be at (0, 0, 5).
TEST_F(Drops, APooledDropUsedAgainFollowsAtOnce) {
    GameObject& drop = Drop(DropType::Shards);
    world.StepSeconds(0.6f);
    drop.SetActive(false);
    drop.transform().setPosition(Vector3(0, 0, 5));
    drop.SetActive(true);
    world.StepSeconds(0.05f);
    EXPECT_NE(drop.transform().position(), Vector3(0, 0, 5));
}

// Both pointers are only borrowed; the objects belong to the world and must not be used after it.
struct Collector {
    GameObject* object;
    engine::LegacyAnimation* anim;
};

// Links a collector to its counter: txtCollider points to the TxtAnim, which plays the named clip
// on the animation beside it. The tag is a parameter because it is the one thing that differs
// between a collector that takes drops and one that does not.
Collector MakeCollector(World& world, const char* tag, Vector3 at) {
    World::BuildScope scope(world);
    GameObject& counter = world.CreateObject("counter");
    auto& anim = counter.AddComponent<engine::LegacyAnimation>([](engine::LegacyAnimation& a) {
        // With automatic play off, IsPlaying can only turn true because a drop was collected.
        a.playAutomatically = false;
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "collect";
        clip->length = 0.5f;
        a.AddClip(clip);
    });
    auto& text = counter.AddComponent<TxtAnim>([&](TxtAnim& t) {
        t.anim = &anim;
        t.anim_Name = "collect";
    });
    GameObject& collector = world.CreateObject("collector");
    collector.setTag(tag);
    collector.transform().setPosition(at);
    collector.AddComponent<engine::SphereCollider>([](auto& c) {
        c.isTrigger = true;
        // Together with the 0.2 radius of the pickup, the two spheres overlap once their centres
        // are within 0.5 of each other.
        c.radius = 0.3f;
    });
    collector.AddComponent<txtCollider>([&](txtCollider& c) { c.thisText = &text; });
    return {&collector, &anim};
}

TEST_F(Drops, ReachingACollectorTaggedDropPlaysItsCounterAndSwitchesTheDropOff) {
    Collector collector = MakeCollector(world, "Drop", points[0]->transform().position());
    GameObject& drop = Drop(DropType::Shards);
    // Stops in the first frame that finds the drop inactive, so the 0.5 s clip is still running
    // when it is checked. The limit of 180 frames is 3 s, the time the test with the wrong tag
    // also waits.
    for (int frame = 0; frame < 180 && drop.activeSelf(); ++frame) world.Step(1.0f / 60);
    EXPECT_FALSE(drop.activeSelf());
    EXPECT_EQ(world.log().count("This is Drop"), 1u);
    EXPECT_TRUE(collector.anim->IsPlaying("collect"));
}

TEST_F(Drops, OtherCollidersDoNotCollectADrop) {
    Collector collector = MakeCollector(world, "Player", points[0]->transform().position());
    GameObject& drop = Drop(DropType::Shards);
    world.StepSeconds(3);
    EXPECT_TRUE(drop.activeSelf());
    EXPECT_FALSE(world.log().contains("This is Drop"));
    EXPECT_FALSE(collector.anim->IsPlaying("collect"));
}

class Attractor : public Drops {
protected:
    engine::ParticleSystem* system = nullptr;
    // Emits one burst of 20 at time 0 and nothing after it, so the particles share one age and end
    // together after 1 s. That end is what lets the test's loop finish.
    void Build(engine::SimulationSpace space) {
        World::BuildScope scope(world);
        GameObject& go = world.CreateObject("sparks");
        go.transform().setPosition(Vector3(0, 0, -5));
        system = &go.AddComponent<engine::ParticleSystem>([&](engine::ParticleSystem& p) {
            p.loop = false;
            p.duration = 0.1f;
            p.rateOverTime = 0;
            p.bursts = {{0, 20}};
            p.startLifetime = 1;
            p.startSpeed = 2;
            p.simulationSpace = space;
        });
        go.AddComponent<ParticleAttractor>();
    }
};

TEST_F(Attractor, EveryParticleReachesThePlayerAsItsLifeEnds) {
    for (auto space : {engine::SimulationSpace::World, engine::SimulationSpace::Local}) {
        Build(space);
        player->transform().setPosition(Vector3(3, 1, 4));
        // Particle positions are given in the system's own space, so the goal must be too. With
        // the system at (0, 0, -5) and not turned, the player at (3, 1, 4) becomes (3, 1, 9) in
        // local space.
        const Vector3 target = space == engine::SimulationSpace::World
                                   ? Vector3(3, 1, 4)
                                   : system->transform().InverseTransformPoint(Vector3(3, 1, 4));
        world.Step(1.0f / 60);
        ASSERT_GT(system->particleCount(), 0);
        float farthest = 0;
        while (system->particleCount() > 0) {
            // Reset in each frame, so after the loop it holds the distance from the last frame
            // that still had particles.
            farthest = 0;
            for (const auto& p : system->particles()) {
                // A NaN would otherwise go unnoticed: std::max(farthest, NaN) returns farthest,
                // and the final check would pass.
                ASSERT_TRUE(std::isfinite(p.position.x));
                farthest = std::max(farthest, Vector3::Distance(p.position, target));
            }
            world.Step(1.0f / 60);
        }
        EXPECT_LT(farthest, 0.2f) << "at the last frame every particle is at the player";
    }
}

}  // namespace
}  // namespace game
