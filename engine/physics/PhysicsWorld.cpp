/*
 * A thin front over the physics scene, which it owns and which does the simulation and the
 * searching. Queries pass through after their layer mask and trigger choice are packed into one
 * filter. Components reach the same scene through scene(), so steps, queries and components share
 * one state.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/detail/PhysicsScene.h"

namespace engine {

PhysicsWorld::PhysicsWorld(World& world) : scene_(std::make_unique<detail::PhysicsScene>(world)) {}

// Defined here because unique_ptr needs the complete PhysicsScene to delete it, and the header
// only declares that type.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const { return scene_->gravity(); }
void PhysicsWorld::setGravity(const Vector3& g) { scene_->setGravity(g); }

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The scene stores whether layers collide, the opposite of ignore, so the flag is inverted
    // here and again in the getter.
    scene_->setLayerCollision(layerA, layerB, !ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !scene_->layersCollide(layerA, layerB);
}

namespace {
// Settles the trigger choice: UseGlobal takes the default passed in, Collide gives true and Ignore
// gives false, whatever the default is.
detail::QueryFilter filterOf(int layerMask, QueryTriggerInteraction triggers, bool hitTriggersByDefault) {
    const bool hit = triggers == QueryTriggerInteraction::UseGlobal ? hitTriggersByDefault
                                                                    : triggers == QueryTriggerInteraction::Collide;
    return {layerMask, hit};
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                int layerMask, QueryTriggerInteraction triggers) {
    // queriesHitTriggers is read on each call, so changing it affects the very next query that
    // uses UseGlobal.
    return scene_->raycast(origin, direction, maxDistance, filterOf(layerMask, triggers, queriesHitTriggers));
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
    return scene_->raycastAll(origin, direction, maxDistance, filterOf(layerMask, triggers, queriesHitTriggers));
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                   float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return scene_->sphereCast(origin, radius, direction, maxDistance,
                              filterOf(layerMask, triggers, queriesHitTriggers));
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    return scene_->overlapSphere(center, radius, filterOf(layerMask, triggers, queriesHitTriggers));
}

long PhysicsWorld::stepCount() const { return scene_->steps(); }

void PhysicsWorld::fixedStep(float dt) { scene_->step(dt); }

}  // namespace engine
