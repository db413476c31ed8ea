#pragma once
// The simulation's record of each component in it. A slot lives from the component's
// OnEnable to its OnDisable; Bullet objects hang off it and point back through ProxyInfo.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class Joint;
class Transform;
}  // namespace engine

namespace engine::detail {

struct BodySlot;
struct ColliderSlot;

/// What a Bullet collision object stands for (its user pointer), and what the pair filter
/// needs to know about it.
struct ProxyInfo {
    /// The collider of a single-collider object; null for a body's compound.
    ColliderSlot* collider = nullptr;
    /// The body the object belongs to: a compound's own, or a trigger's or mesh's owner.
    BodySlot* body = nullptr;
    /// Layers of the colliders in it.
    uint32_t layerBits = 0;
    bool trigger = false;
    /// Belongs to a body or is a character controller: can raise trigger events.
    bool moving = false;
    /// A non-kinematic body's compound: can raise collision events.
    bool dynamic = false;
    bool controller = false;
};

/// What a collider's shape was built from; any difference rebuilds it.
struct ShapeKey {
    ColliderKind kind = ColliderKind::Box;
    Vector3 dims;  // box size; or (radius, height, direction)
    Vector3 scale;
    bool operator==(const ShapeKey&) const = default;
};

/// Triangle storage a mesh shape reads from; must outlive the shape.
struct MeshData {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
};

struct ColliderSlot {
    Collider* collider = nullptr;
    /// Order of entry into the simulation: pair keys and event order.
    uint64_t serial = 0;
    /// Needs (re)placing: new, or its body, trigger flag, shape or hierarchy changed.
    bool unplaced = true;
    /// Bad data: stays out until re-enabled (its error was logged once).
    bool broken = false;
    BodySlot* body = nullptr;
    /// The body whose Bullet object carries the shape: `body`, or the body hosting it.
    BodySlot* host = nullptr;
    bool trigger = false;
    int layer = 0;
    ShapeKey key;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<MeshData> mesh;
    /// A collider that is not a compound child has its own object.
    std::unique_ptr<btCollisionObject> object;
    ProxyInfo proxy;
    /// Index in the body's compound, or -1.
    int childIndex = -1;
    /// The transforms from the collider's up to its host's (or the root): a change re-places it.
    std::vector<const Transform*> chain;
    /// Transform pose and centre the Bullet pose was last taken from.
    Vector3 placedPosition;
    Quaternion placedRotation;
    Vector3 placedCenter;
    bool placedOnce = false;
    /// Transform::changeStamp() of the chain when last placed (see PhysicsScene::stampOf).
    uint64_t stamp = 0;
};

struct BodySlot {
    Rigidbody* rb = nullptr;
    uint64_t serial = 0;
    std::unique_ptr<btRigidBody> body;
    /// A kinematic body under another kinematic body of its layer lends its colliders to that
    /// one's compound and stays out of the Bullet world: a living zombie's animated parts are
    /// then one broadphase object, not seven. None: the body stands in the world itself.
    BodySlot* host = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    /// Compound children, in index order.
    std::vector<ColliderSlot*> children;
    ProxyInfo proxy;
    bool shapeDirty = true;
    bool inWorld = false;
    int depth = 0;
    // Settings as last applied.
    float mass = 0;
    bool kinematic = false;
    bool gravity = true;
    int constraints = 0;
    CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
    float drag = -1, angularDrag = -1, dampingDt = -1;
    /// Transform pose the body was last placed at or wrote.
    Vector3 placedPosition;
    Quaternion placedRotation;
    bool placedOnce = false;
    uint64_t stamp = 0;
    /// The body object's lossy scale, which its children's offsets are scaled by.
    Vector3 scale = Vector3::one();
    /// A compound child moved during this sync: the compound's box needs recomputing.
    bool childMoved = false;
    Vector3 preStepVelocity;
};

struct JointSlot {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodySlot* a = nullptr;
    BodySlot* b = nullptr;
};

}  // namespace engine::detail
