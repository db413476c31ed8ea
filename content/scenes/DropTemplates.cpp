/*
 * Describes the collectable drops in one table and turns each row into an object pool whose prefab
 * is a glowing mesh with a flight component, a pickup trigger and a spark trail. MakeDropCollector
 * prepares the other end: the point drops fly to, and the counter that hops when one is collected.
 * Both ends use the same layer, and the same trigger radius when the collector has no sphere yet.
 */
#include <string>

#include "content/scenes/ZombieTemplates.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/DisablePoolObject.h"
#include "game/gameplay/DropType.h"
#include "game/gameplay/FollowPlayer.h"
#include "game/gameplay/ParticleAttractor.h"
#include "game/gameplay/TxtAnim.h"
#include "game/gameplay/txtCollider.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vector3;
using engine::World;

// One row of kDrops: `name` is given to the prefab and its object, while `pool` is the name the
// pool is listed under.
struct DropLook {
    const char* name;
    const char* pool;
    game::DropType type;
    PrimitiveShape shape;
    Vector3 size;
    Color color;
    int poolSize;
};

// Shared by the drop's trigger and the collector's, so at unit scale they touch when their centres
// are 0.2 + 0.2 = 0.4 apart.
constexpr float kPickupRadius = 0.2f;
constexpr float kCollectSeconds = 0.4f;

/// Sparks in the drop's colour, shed where it flies and drawn into the player.
void AddSparkTrail(World& w, GameObject& drop, const DropLook& look) {
    GameObject& sparks = w.CreateObject("sparks", &drop);
    sparks.AddComponent<engine::ParticleSystem>([&](engine::ParticleSystem& p) {
        // At 14 sparks a second living 0.6 s, about 8 are alive at once, well under the cap of 16.
        p.rateOverTime = 14;
        p.startLifetime = 0.6f;
        p.startSpeed = 0.5f;
        p.startSize = 0.035f;
        p.startColor = look.color;
        // World space leaves shed sparks behind in the air; in local space they would travel along
        // with the drop and make no trail.
        p.simulationSpace = engine::SimulationSpace::World;
        p.shape = engine::ParticleShape::Sphere;
        p.radius = 0.06f;
        p.maxParticles = 16;
    });
    sparks.AddComponent<game::ParticleAttractor>();
}

const DropLook kDrops[] = {
    {"shard",
     "shards_drop",
     game::DropType::Shards,
     PrimitiveShape::Cone,
     {0.12f, 0.22f, 0.12f},
     Color(0.3f, 0.9f, 1.0f),
     40},
    {"travelpoint",
     "travelpoints_drop",
     game::DropType::TravelPoints,
     PrimitiveShape::Sphere,
     {0.14f, 0.14f, 0.14f},
     Color(0.35f, 1.0f, 0.35f),
     16},
    {"fragment",
     "fragments_drop",
     game::DropType::Fragments,
     PrimitiveShape::Box,
     {0.12f, 0.12f, 0.12f},
     Color(1.0f, 0.6f, 0.15f),
     32},
    {"blueprint",
     "blueprints_drop",
     game::DropType::Blueprints,
     PrimitiveShape::Box,
     {0.2f, 0.02f, 0.14f},
     Color(0.3f, 0.45f, 1.0f),
     12},
};

// The builder keeps a reference to `look`, so the argument must outlive the prefab. The rows of
// kDrops do, being static; a temporary would dangle.
engine::Prefab Drop(const DropLook& look) {
    return {look.name, [&look](World& w) -> GameObject& {
                GameObject& drop = w.CreateObject(look.name);
                drop.setLayer(DropLayer);
                drop.AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& m) {
                    m.shape = look.shape;
                    m.size = look.size;
                    m.color = look.color;
                    m.emission = look.color * 0.8f;
                    m.castShadows = false;
                });
                // Moved by its flight, not by forces; the body lets its pickup trigger fire.
                drop.AddComponent<engine::Rigidbody>([](engine::Rigidbody& b) {
                    b.isKinematic = true;
                    b.useGravity = false;
                });
                drop.AddComponent<game::FollowPlayer>([&](game::FollowPlayer& f) {
                    f.type = look.type;
                    f.minModifier = 12;
                    f.maxModifier = 22;
                });
                // The trigger and its DisablePoolObject sit on a child, apart from the mesh and
                // the flight on the drop itself. The child needs the layer set as well as its
                // parent.
                GameObject& pickup = w.CreateObject("pickup", &drop);
                pickup.setLayer(DropLayer);
                pickup.AddComponent<engine::SphereCollider>([](engine::SphereCollider& c) {
                    c.isTrigger = true;
                    c.radius = kPickupRadius;
                });
                pickup.AddComponent<game::DisablePoolObject>();
                AddSparkTrail(w, drop, look);
                return drop;
            }};
}

}  // namespace

std::vector<game::PoolingManager::Pool> DropPools() {
    std::vector<game::PoolingManager::Pool> pools;
    for (const DropLook& look : kDrops) pools.push_back({look.pool, {Drop(look)}, look.poolSize, {}});
    return pools;
}

// Can be called again on the same objects: the sphere, the text animation and the collector are
// added only where absent. A sphere already there keeps its own radius and trigger setting.
void MakeDropCollector(GameObject& flyToPoint, GameObject& counter) {
    flyToPoint.setTag("Drop");
    flyToPoint.setLayer(DropLayer);
    if (!flyToPoint.GetComponent<engine::SphereCollider>())
        flyToPoint.AddComponent<engine::SphereCollider>([](engine::SphereCollider& c) {
            c.isTrigger = true;
            c.radius = kPickupRadius;
        });
    game::TxtAnim* text = counter.GetComponent<game::TxtAnim>();
    if (!text) {
        // The clip has a name and a length but no curves. The visible motion is in the TxtAnim
        // keys below, and the clip supplies the 0.4 s they span.
        auto& player = counter.AddComponent<engine::LegacyAnimation>([](engine::LegacyAnimation& a) {
            a.playAutomatically = false;
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->name = "collect";
            clip->length = kCollectSeconds;
            a.AddClip(clip);
        });
        text = &counter.AddComponent<game::TxtAnim>([&](game::TxtAnim& t) {
            t.anim = &player;
            // Must match the clip's name above.
            t.anim_Name = "collect";
            // A hop with an overshooting pop, the digits flashing dim and brightening back.
            t.rise = {{0, 0}, {0.12f, 12}, {kCollectSeconds, 0}};
            // Keys are time and value. Like the other two tracks, this one ends at kCollectSeconds
            // on the value it began with, so the counter comes to rest unchanged. Here the scale
            // goes from 1 up to 1.45, dips to 0.92, then settles through 1.05 back to 1.
            t.scale = {{0, 1}, {0.08f, 1.45f}, {0.2f, 0.92f}, {0.3f, 1.05f}, {kCollectSeconds, 1}};
            t.alpha = {{0, 1}, {0.1f, 0.45f}, {kCollectSeconds, 1}};
        });
    }
    auto& collector = flyToPoint.GetComponent<game::txtCollider>() ? *flyToPoint.GetComponent<game::txtCollider>()
                                                                   : flyToPoint.AddComponent<game::txtCollider>();
    // Set on every call, so calling again with another counter moves the collector over to it.
    collector.thisText = text;
}

}  // namespace content
