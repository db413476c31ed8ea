#pragma once
// Base of the joints that tie this object's rigid body to another (or to the world). The joint
// is made when both bodies are in the simulation and unmade while either is out; the second
// body's frame is taken from where the bodies stand at that moment. Jointed bodies do not
// collide with each other unless enableCollision.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class Rigidbody;
namespace detail {
struct JointSlot;
class PhysicsScene;
}  // namespace detail

enum class JointKind { Character, Hinge };

class Joint : public Component {
public:
    /// None: the joint holds this body to its place in the world.
    Handle<Rigidbody> connectedBody;
    /// The pivot, in this object's local space.
    Vector3 anchor;
    /// The joint's main axis in this object's local space (twist axis, hinge axis).
    Vector3 axis = Vector3::right();
    bool enableCollision = false;

    JointKind kind() const { return kind_; }
    /// True while the joint is built between bodies in the simulation.
    bool connected() const;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Joint(JointKind kind) : kind_(kind) {}

private:
    friend class detail::PhysicsScene;
    const JointKind kind_;
    detail::JointSlot* slot_ = nullptr;
};

}  // namespace engine
