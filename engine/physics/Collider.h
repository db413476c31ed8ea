#pragma once
// Base of every shape that takes part in physics. A collider belongs to the rigid body on its
// own object or on its nearest ancestor (its attachedRigidbody) and then moves with it; without
// one it is static and follows its transform. Queries and contacts report the body's object as
// the object hit.
//
// A collider is in the simulation while it is enabled and its object active; switching it off
// or destroying it raises OnTriggerExit for the triggers it was touching, at once. Public
// fields are read at every physics step; changes of pose are seen by queries at once.
//
// Trigger and collision events need something that moves: a pair raises trigger events only
// when one side belongs to a rigid body (kinematic counts) or is a character controller, and
// collision events only when one side belongs to a dynamic (non-kinematic) rigid body. The
// colliders of one body never touch each other, a character controller never touches those on
// its own object or below it, and PhysicsWorld's layer matrix can keep layers apart.
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderSlot;
class PhysicsScene;
}  // namespace detail

enum class ColliderKind { Box, Sphere, Capsule, Mesh, Character };

class Collider : public Component {
public:
    /// Reports overlaps through OnTrigger* instead of blocking.
    bool isTrigger = false;
    /// Offset of the shape from the object's origin, in the object's local space.
    Vector3 center;
    /// Box and mesh colliders without a rigid body count as level geometry for navigation
    /// meshes unless this is cleared.
    bool navigationStatic = true;

    ColliderKind kind() const { return kind_; }
    /// The rigid body this collider belongs to, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    /// The object that queries and contacts report: the attached body's object, else this one's.
    GameObject& bodyObject() const;
    /// World-space box around the shape as last placed in the simulation; an empty box at the
    /// object's position while the collider is not in it.
    Bounds bounds() const;
    /// True while the collider takes part in the simulation.
    bool inSimulation() const { return slot_ != nullptr; }

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(ColliderKind kind) : kind_(kind) {}

private:
    friend class detail::PhysicsScene;
    const ColliderKind kind_;
    detail::ColliderSlot* slot_ = nullptr;
};

}  // namespace engine
