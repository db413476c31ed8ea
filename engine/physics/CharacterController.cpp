/*
 * Hands each move to the physics scene and keeps the flags and velocity that result for the
 * header's accessors to read.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine {

int CharacterController::Move(const Vector3& motion) {
    // Returning here leaves the stored flags and velocity as they were.
    if (!inSimulation()) return CollisionFlags::None;
    Vector3 moved;
    collisionFlags_ = world().system<PhysicsWorld>().scene().moveCharacter(*this, motion, moved);
    const float dt = time().deltaTime;
    // With deltaTime 0 the velocity is zero, not a division by zero; 0.1 m in 0.02 s gives 5 m/s.
    velocity_ = dt > 0 ? moved / dt : Vector3();
    return collisionFlags_;
}

void CharacterController::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.field("radius", radius);
    v.field("height", height);
    v.field("slopeLimit", slopeLimit);
    v.field("stepOffset", stepOffset);
    v.field("skinWidth", skinWidth);
}

}  // namespace engine
