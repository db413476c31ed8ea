// Joints between bodies: Bullet cone-twist and hinge constraints.
#include <algorithm>
#include <cmath>

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "engine/core/GameObject.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine::detail {

namespace {

// Expects a unit vector. The trial axis switches when v is nearly vertical, as a cross product
// with a parallel axis would vanish: (0, 1, 0) is crossed with right and gives (0, 0, 1).
Vector3 anyPerpendicular(const Vector3& v) {
    const Vector3 trial = std::abs(v.y) < 0.9f ? Vector3::up() : Vector3::right();
    return Vector3::Cross(trial, v).normalized();
}

// A frame whose first column is `primary` and second as close to `secondary` as possible.
btMatrix3x3 frameOf(Vector3 primary, Vector3 secondary) {
    // A zero axis stays zero when normalized and falls back to right, so the frame remains a
    // proper rotation.
    primary = primary.normalized();
    if (primary.sqrMagnitude() == 0) primary = Vector3::right();
    // Removes the part of secondary that lies along primary. If the two are parallel nothing is
    // left, and some perpendicular is taken instead.
    secondary = (secondary - primary * Vector3::Dot(secondary, primary)).normalized();
    if (secondary.sqrMagnitude() == 0) secondary = anyPerpendicular(primary);
    const Vector3 third = Vector3::Cross(primary, secondary);
    // btMatrix3x3 takes its elements row by row, so listing the x components first puts the three
    // vectors into columns.
    return btMatrix3x3(primary.x, secondary.x, third.x, primary.y, secondary.y, third.y, primary.z, secondary.z,
                       third.z);
}

float radians(float degrees) { return degrees * Mathf::Deg2Rad; }

}  // namespace

// Called for joints without a constraint at each structural sync. An early return leaves the joint
// unbuilt, to be tried again at the next one.
void PhysicsScene::tryBuildJoint(JointSlot& j) {
    Joint& joint = *j.joint;
    BodySlot* a = slotOf(joint.GetComponent<Rigidbody>());
    if (!a || !a->inWorld) return;
    // A connected body that was set but is gone, or is out of the simulation, holds the joint back.
    BodySlot* b = nullptr;
    if (joint.connectedBody.stale()) return;
    if (Rigidbody* other = joint.connectedBody.get()) {
        b = slotOf(other);
        if (!b || !b->inWorld || b == a) return;
    }
    // The body's pose carries no scale, so the anchor is scaled here: (0, 1, 0) on an object
    // scaled by 2 becomes a pivot at (0, 2, 0).
    const Vector3 scale = joint.transform().lossyScale();
    const btVector3 pivot = toBt(Vector3::Scale(joint.anchor, scale));
    btTransform frameA;
    if (joint.kind() == JointKind::Character) {
        const auto& cj = static_cast<const CharacterJoint&>(joint);
        frameA = btTransform(frameOf(joint.axis, cj.swingAxis), pivot);
    } else {
        // Bullet hinges turn about the frame's third axis.
        const Vector3 axis = joint.axis.sqrMagnitude() > 0 ? joint.axis.normalized() : Vector3::right();
        const Vector3 side = anyPerpendicular(axis);
        // With axis x side as second column, the columns (side, up, axis) form a right-handed
        // rotation.
        const Vector3 up = Vector3::Cross(axis, side);
        frameA = btTransform(btMatrix3x3(side.x, up.x, axis.x, side.y, up.y, axis.y, side.z, up.z, axis.z), pivot);
    }
    btRigidBody& bodyA = *a->body;
    // The frame in world space at the bodies' present poses. Expressed in b's space below, it
    // makes their current relative pose the joint's zero.
    const btTransform world = bodyA.getWorldTransform() * frameA;
    if (joint.kind() == JointKind::Character) {
        const auto& cj = static_cast<const CharacterJoint&>(joint);
        std::unique_ptr<btConeTwistConstraint> c;
        if (b)
            c = std::make_unique<btConeTwistConstraint>(bodyA, *b->body, frameA,
                                                        b->body->getWorldTransform().inverse() * world);
        else c = std::make_unique<btConeTwistConstraint>(bodyA, frameA);
        // Bullet's first swing span turns about the frame's third axis, the second about its second.
        const float twist = std::max(std::abs(cj.lowTwistLimit), std::abs(cj.highTwistLimit));
        // The twist span is symmetric, so the wider limit serves both ways: limits of -20 and 70
        // allow 70 degrees in either direction.
        c->setLimit(radians(std::abs(cj.swing2Limit)), radians(std::abs(cj.swing1Limit)), radians(twist));
        j.constraint = std::move(c);
    } else {
        const auto& hj = static_cast<const HingeJoint&>(joint);
        std::unique_ptr<btHingeConstraint> c;
        if (b)
            c = std::make_unique<btHingeConstraint>(bodyA, *b->body, frameA,
                                                    b->body->getWorldTransform().inverse() * world);
        else c = std::make_unique<btHingeConstraint>(bodyA, frameA);
        // Without limits the hinge keeps Bullet's default and turns freely.
        if (hj.useLimits) c->setLimit(radians(hj.minLimit), radians(hj.maxLimit));
        j.constraint = std::move(c);
    }
    // Recorded so that unbuildJointsOf can find the joints of a body that leaves.
    j.a = a;
    j.b = b;
    // Bullet's flag means the opposite, to disable collisions between the linked bodies, hence the
    // negation.
    dynamics_->addConstraint(j.constraint.get(), !joint.enableCollision);
}

void PhysicsScene::unbuildJoint(JointSlot& j) {
    if (!j.constraint) return;
    // The world holds a plain pointer, so the constraint must be taken out before it is freed.
    dynamics_->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.a = j.b = nullptr;
}

void PhysicsScene::unbuildJointsOf(BodySlot& b) {
    for (auto& j : joints_)
        if (j->a == &b || j->b == &b) {
            unbuildJoint(*j);
            // Asks the next structural sync to try the joint again; it stays unbuilt until both of
            // its bodies are back in the world.
            structureDirty_ = true;
        }
}

}  // namespace engine::detail
