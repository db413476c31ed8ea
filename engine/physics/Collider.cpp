/*
 * Enters a collider into the physics scene on enable and takes it out on disable; in between, body
 * and bounds lookups go through its scene slot, with the transform as fallback.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    // A controller belongs to no body, even with a Rigidbody on its own object or a parent.
    if (kind_ == ColliderKind::Character) return nullptr;
    // Once placed, the slot's body is the answer and the hierarchy is not searched; no body means
    // static.
    if (slot_ && !slot_->unplaced) return slot_->body ? slot_->body->rb : nullptr;
    // Not placed yet (this frame's additions are placed at the next step or query).
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

GameObject& Collider::bodyObject() const {
    Rigidbody* rb = attachedRigidbody();
    return rb ? rb->gameObject() : gameObject();
}

Bounds Collider::bounds() const {
    if (!slot_) return Bounds(transform().position(), Vector3());
    return world().system<PhysicsWorld>().scene().bounds(*this);
}

void Collider::Fields(FieldVisitor& v) {
    v.field("isTrigger", isTrigger);
    v.field("center", center);
    v.field("navigationStatic", navigationStatic);
}

void Collider::OnEnable() { world().system<PhysicsWorld>().scene().add(*this); }

void Collider::OnDisable() {
    // Teardown uses FindSystem and skips the removal when there is no physics system.
    if (auto* physics = world().FindSystem<PhysicsWorld>()) physics->scene().remove(*this);
}

}  // namespace engine
