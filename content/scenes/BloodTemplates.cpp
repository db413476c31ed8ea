/*
 * Makes the two blood effects as prefabs that share one builder, Blood, and differ in their Burst:
 * particle count, speed, size and emitter shape. Every particle leaves at time 0, since the
 * continuous rate is zero.
 */
#include "content/scenes/ZombieTemplates.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"

namespace content {

namespace {

using engine::GameObject;
using engine::World;

struct Burst {
    const char* name;
    int count;
    float speed;
    float size;
    engine::ParticleShape shape;
};

/// A one-off spray of blood that removes itself once its particles have fallen.
engine::Prefab Blood(Burst burst) {
    // Captured by value: the builder runs after Blood has returned, when its parameter is gone.
    return {burst.name, [burst](World& w) -> GameObject& {
                GameObject& go = w.CreateObject(burst.name);
                go.AddComponent<engine::ParticleSystem>([&](engine::ParticleSystem& p) {
                    p.loop = false;
                    p.duration = 0.2f;
                    p.rateOverTime = 0;
                    p.bursts = {{0, burst.count}};
                    p.startLifetime = 0.7f;
                    p.startSpeed = burst.speed;
                    p.startSize = burst.size;
                    p.startColor = engine::Color(0.45f, 0.02f, 0.02f);
                    p.gravityModifier = 1;
                    p.simulationSpace = engine::SimulationSpace::World;
                    p.shape = burst.shape;
                    p.radius = 0.08f;
                    p.angle = 30;
                });
                // Particles live 0.7 s from a burst at time 0, so the 2 s delay outlasts them and
                // the object goes without cutting the spray short.
                w.Destroy(&go, 2);
                return go;
            }};
}

}  // namespace

engine::Prefab BloodBurst() { return Blood({"blood_burst", 30, 2.5f, 0.07f, engine::ParticleShape::Sphere}); }

// Rotated (-90, 0, 0) onto the head, the cone's forward axis points up: a fountain.
engine::Prefab BloodHead() { return Blood({"blood_head", 45, 3.5f, 0.08f, engine::ParticleShape::Cone}); }

}  // namespace content
