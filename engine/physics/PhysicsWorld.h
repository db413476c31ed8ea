#pragma once
// The world's physics: colliders, rigid bodies, joints and character controllers over Bullet,
// stepped once per fixed step, and the queries. Get it with world.system<PhysicsWorld>().
//
// A step (fixedStep) takes the poses of static colliders and kinematic bodies from their
// transforms, applies the forces collected since the last step, advances the simulation by
// exactly dt, writes the dynamic bodies' poses to their transforms, and then raises the
// trigger and collision events of that step: OnTriggerExit, then OnTriggerEnter, then
// OnTriggerStay (every step while overlapping), and OnCollisionEnter (once per first touch),
// each on the components of both sides' objects (a collider's own object and, when different,
// its body's). Callbacks may move, create, switch off and destroy anything; an event whose
// collider left the simulation meanwhile is dropped.
//
// Components enter the simulation in OnEnable and leave it in OnDisable, which the world calls
// for every object switched off or destroyed (right after objectGone), so leaving is clean.
// Queries see every transform as it is at the moment of the query. Same inputs, same results:
// everything runs single-threaded in the order things were added.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class World;
namespace detail {
class PhysicsScene;
}

class PhysicsWorld : public WorldSystem {
public:
    /// Longest distance a query travels; longer (and infinite) ones are cut to it.
    static constexpr float kMaxQueryDistance = 100000.0f;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    Vector3 gravity() const;
    void setGravity(const Vector3& gravity);
    /// What QueryTriggerInteraction::UseGlobal means.
    bool queriesHitTriggers = true;

    /// Whether colliders on layers a and b touch at all (default: every pair does). Takes
    /// effect at the next step or query. Queries ignore it (they have their own masks).
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    /// The nearest collider along the ray, if any. Rays starting inside a collider do not hit it.
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                      float maxDistance = Mathf::Infinity,
                                      int layerMask = LayerMask::DefaultRaycastLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider along the ray, nearest first, each once.
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance = Mathf::Infinity,
                                       int layerMask = LayerMask::DefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The nearest collider a sphere of `radius` touches when swept along the ray. Colliders
    /// the sphere overlaps at its start are not reported.
    std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance = Mathf::Infinity,
                                         int layerMask = LayerMask::DefaultRaycastLayers,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders touching or inside the sphere, in the order they entered the simulation.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = LayerMask::AllLayers,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Physics steps taken so far.
    long stepCount() const;

    void fixedStep(float dt) override;

    /// The engine side of the components (colliders, bodies, joints, controllers).
    detail::PhysicsScene& scene() { return *scene_; }

private:
    std::unique_ptr<detail::PhysicsScene> scene_;
};

}  // namespace engine
