/*
 * Builds the short-lived effects of a hit from one shared recipe. Each Impact row holds a name, a
 * mark and a puff; Make turns it into a prefab whose builder runs at every instantiation, creating
 * a root with an optional flat mark and a "puff" child that bursts once. The builder also
 * schedules the destruction of what it made, so the code that places an impact need not track it.
 * AssignImpacts fills the hit scan's slots with these prefabs.
 */
#include "content/scenes/ImpactTemplates.h"

#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "game/weapons/raycastfire.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::World;

// Must outlast the burst, whose particles live 0.5 s; the rest is margin.
constexpr float kPuffSeconds = 1.5f;
constexpr float kMarkSeconds = 12;

// The recipes below fill this by position, so reordering or inserting a field shifts their
// numbers, possibly without a compile error.
struct Impact {
    const char* name;
    /// The mark's colour; alpha 0 leaves no mark.
    Color mark;
    // Width and depth of the mark's plane; not read when the mark's alpha is 0.
    float markSize;
    Color puff;
    int particles;
    float speed;
    /// 1 falls like debris or drops, 0 hangs like dust.
    float gravity;
};

engine::Prefab Make(Impact impact) {
    // The recipe is captured by value because the builder runs long after Make has returned. Its
    // `name` is still a bare pointer, so it has to be a string literal or something that lives as
    // long.
    return {impact.name, [impact](World& w) -> GameObject& {
                GameObject& root = w.CreateObject(impact.name);
                const bool marked = impact.mark.a > 0;
                if (marked) {
                    // Raised a hair off the surface so it never fights with it.
                    root.AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
                        r.shape = engine::PrimitiveShape::Plane;
                        r.color = impact.mark;
                        r.castShadows = false;
                        r.offset = Vector3(0, 0.004f, 0);
                        r.size = Vector3(impact.markSize, 1, impact.markSize);
                    });
                }
                // The emitter's forward (+z) turned onto the impact's up: the puff leaves the
                // surface.
                GameObject& puff = w.CreateObject("puff", &root);
                puff.transform().setLocalEulerAngles(Vector3(-90, 0, 0));
                puff.AddComponent<engine::ParticleSystem>([&](engine::ParticleSystem& p) {
                    p.loop = false;
                    p.duration = 0.1f;
                    // No steady stream: the particles come only from the burst at time 0.
                    p.rateOverTime = 0;
                    p.bursts = {{0, impact.particles}};
                    p.startLifetime = 0.5f;
                    p.startSpeed = impact.speed;
                    p.startSize = 0.05f;
                    p.startColor = impact.puff;
                    p.gravityModifier = impact.gravity;
                    // Particles already in the air stay on their own path when the impact's parent
                    // moves.
                    p.simulationSpace = engine::SimulationSpace::World;
                    p.shape = engine::ParticleShape::Cone;
                    p.radius = 0.02f;
                    p.angle = 35;
                });
                // With a mark, the puff goes at 1.5 s while the root keeps the mark until 12 s.
                // Without one, the root itself goes at 1.5 s and takes the puff with it.
                if (marked) w.Destroy(&puff, kPuffSeconds);
                w.Destroy(&root, marked ? kMarkSeconds : kPuffSeconds);
                return root;
            }};
}

// Alpha 0 is what makes Make skip the mark.
const Color kNone(0, 0, 0, 0);
const Color kDust(0.55f, 0.52f, 0.48f, 1);

}  // namespace

engine::Prefab ImpactNormal() {
    return Make({"impact_normal", Color(0.08f, 0.08f, 0.08f, 1), 0.07f, kDust, 8, 1.2f, 0.3f});
}
engine::Prefab ImpactConcrete() {
    return Make(
        {"impact_concrete", Color(0.16f, 0.15f, 0.14f, 1), 0.09f, Color(0.7f, 0.68f, 0.64f, 1), 14, 1.6f, 0.6f});
}
engine::Prefab ImpactWood() {
    return Make({"impact_wood", Color(0.18f, 0.11f, 0.05f, 1), 0.06f, Color(0.6f, 0.42f, 0.22f, 1), 10, 1.8f, 1});
}
engine::Prefab ImpactMetal() {
    return Make({"impact_metal", Color(0.3f, 0.3f, 0.32f, 1), 0.05f, Color(1, 0.8f, 0.35f, 1), 12, 3.5f, 1});
}
engine::Prefab ImpactGlass() {
    return Make({"impact_glass", Color(0.85f, 0.9f, 0.95f, 1), 0.1f, Color(0.8f, 0.9f, 1, 1), 12, 2, 1});
}
engine::Prefab ImpactWater() { return Make({"impact_water", kNone, 0, Color(0.6f, 0.75f, 0.9f, 1), 16, 2.5f, 1}); }
// The same puff as ImpactNormal, without the mark.
engine::Prefab ImpactNodecal() { return Make({"impact_nodecal", kNone, 0, kDust, 8, 1.2f, 0.3f}); }
engine::Prefab ImpactMelee() {
    return Make({"impact_melee", Color(0.12f, 0.12f, 0.12f, 1), 0.12f, kDust, 6, 0.8f, 0.5f});
}
engine::Prefab ImpactBlood() { return Make({"impact_blood", kNone, 0, Color(0.45f, 0.02f, 0.02f, 1), 14, 1.5f, 1}); }

void AssignImpacts(game::raycastfire& hitScan) {
    hitScan.impactnormal = ImpactNormal();
    hitScan.impactconcrete = ImpactConcrete();
    hitScan.impactwood = ImpactWood();
    hitScan.impactblood = ImpactBlood();
    hitScan.impactwater = ImpactWater();
    hitScan.impactmetal = ImpactMetal();
    hitScan.impactglass = ImpactGlass();
    hitScan.impactmelee = ImpactMelee();
    hitScan.impactnodecal = ImpactNodecal();
}

}  // namespace content
