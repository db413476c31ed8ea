/*
 * Holds what game code asks of a body until the physics scene, a friend of the class, picks it up.
 * Forces add up in one accumulator per mode, while velocity writes, move targets and sleep or wake
 * requests overwrite the earlier value. The public force methods end in addLinear and addAngular,
 * which drop the call for a kinematic body or one outside the simulation.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine {

void Rigidbody::setVelocity(const Vector3& v) {
    velocity_ = v;
    // Marks the value as written by the caller, apart from the stored velocity itself.
    velocityWritten_ = true;
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
    angularVelocity_ = w;
    angularVelocityWritten_ = true;
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::addLinear(const Vector3& amount, ForceMode mode) {
    // Forces only count for a body in the simulation.
    if (!slot_ || isKinematic) return;
    // Modes are kept apart because they differ in their use of mass and time; calls in the same
    // mode sum.
    switch (mode) {
        case ForceMode::Force: force_ += amount; break;
        case ForceMode::Acceleration: acceleration_ += amount; break;
        case ForceMode::Impulse: impulse_ += amount; break;
        case ForceMode::VelocityChange: velocityChange_ += amount; break;
    }
}

void Rigidbody::addAngular(const Vector3& amount, ForceMode mode) {
    if (!slot_ || isKinematic) return;
    switch (mode) {
        case ForceMode::Force: torque_ += amount; break;
        case ForceMode::Acceleration: angularAcceleration_ += amount; break;
        case ForceMode::Impulse: angularImpulse_ += amount; break;
        case ForceMode::VelocityChange: angularVelocityChange_ += amount; break;
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) { addLinear(force, mode); }

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { addLinear(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& point, ForceMode mode) {
    addLinear(force, mode);
    // The lever arm crossed with the force gives the turning part: 10 along z applied 1 m out
    // along x gives -10 about y. A point at the centre gives none.
    addAngular(Vector3::Cross(point - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) { addAngular(torque, mode); }

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { addAngular(rotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!slot_ || isKinematic) return;
    const Vector3 centre = worldCenterOfMass();
    const auto box = world().system<PhysicsWorld>().scene().bodyBounds(*this);
    // With no bounds the centre of mass stands in, so distance and push direction are both taken
    // from it.
    const Vector3 nearest = box ? box->ClosestPoint(explosionPosition) : centre;
    const float distance = Vector3::Distance(explosionPosition, nearest);
    // Leaving here keeps the falloff below from turning negative. A radius of 0 or less skips the
    // test and gives full force.
    if (explosionRadius > 0 && distance >= explosionRadius) return;
    // Linear: a blast 4 m away with radius 10 pushes with 0.6 of the force.
    const float falloff = explosionRadius > 0 ? 1.0f - distance / explosionRadius : 1.0f;
    const bool inside = box && box->Contains(explosionPosition);
    const Vector3 through = inside ? centre : nearest;
    // Only the direction uses the lowered centre; the falloff keeps the real distance. A blast 3 m
    // to the side with modifier 2 pushes along (3, 2), so partly upwards.
    const Vector3 apparent = explosionPosition - Vector3::up() * upwardsModifier;
    Vector3 direction = (through - apparent).normalized();
    // When the two points coincide there is no direction to normalise, so the push goes straight
    // up.
    if (direction.sqrMagnitude() == 0) direction = Vector3::up();
    AddForceAtPosition(direction * (explosionForce * falloff), through, mode);
}

// A second call before the target is taken replaces the first.
void Rigidbody::MovePosition(const Vector3& position) { movePosition_ = position; }
void Rigidbody::MoveRotation(const Quaternion& rotation) { moveRotation_ = rotation; }

void Rigidbody::WakeUp() {
    // Wake and sleep requests cancel each other, so the last call wins. WakeUp also clears
    // sleeping_ at once, whereas Sleep leaves IsSleeping() unchanged for now.
    wakeRequest_ = true;
    sleepRequest_ = false;
    sleeping_ = false;
}

void Rigidbody::Sleep() {
    sleepRequest_ = true;
    wakeRequest_ = false;
}

void Rigidbody::Fields(FieldVisitor& v) {
    v.field("mass", mass);
    v.field("drag", drag);
    v.field("angularDrag", angularDrag);
    v.field("useGravity", useGravity);
    v.field("isKinematic", isKinematic);
    v.field("constraints", constraints);
    v.field("collisionDetectionMode", collisionDetectionMode);
    v.field("maxAngularVelocity", maxAngularVelocity);
    v.op("WakeUp", this, &Rigidbody::WakeUp);
    v.op("Sleep", this, &Rigidbody::Sleep);
}

void Rigidbody::OnEnable() { world().system<PhysicsWorld>().scene().add(*this); }

void Rigidbody::OnDisable() {
    // Skips the removal when there is no physics system to remove the body from.
    if (auto* physics = world().FindSystem<PhysicsWorld>()) physics->scene().remove(*this);
}

}  // namespace engine
