/*
 * Enters a joint into the physics scene on enable and takes it out on disable; whether it is
 * actually built is asked of the scene each time.
 */
#include "engine/physics/Joint.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine {

bool Joint::connected() const {
    auto* physics = world().FindSystem<PhysicsWorld>();
    // Without a physics system the answer is simply false.
    return physics && physics->scene().jointConnected(*this);
}

void Joint::Fields(FieldVisitor& v) {
    v.field("connectedBody", connectedBody);
    v.field("anchor", anchor);
    v.field("axis", axis);
    v.field("enableCollision", enableCollision);
}

void Joint::OnEnable() { world().system<PhysicsWorld>().scene().add(*this); }

void Joint::OnDisable() {
    if (auto* physics = world().FindSystem<PhysicsWorld>()) physics->scene().remove(*this);
}

}  // namespace engine
