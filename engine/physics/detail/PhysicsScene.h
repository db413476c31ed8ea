#pragma once
// The Bullet side of PhysicsWorld (engine internal; game code never includes this).
//
// Contents: membership (components enter and leave), synchronisation (structure, settings,
// poses: transforms to Bullet), the step (forces, simulation, write-back), contact events,
// queries, the character motor and joints. Each part lives in its own .cpp of this folder.
//
// Synchronisation is lazy: entering the simulation only records a slot; the Bullet objects
// are made at the next sync, which every step and every query runs first. Leaving is
// immediate, so no Bullet object outlives its component.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Handle.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/Slots.h"

namespace engine {
class CharacterController;
class GameObject;
class Joint;
class World;
}  // namespace engine

namespace engine::detail {

class PhysicsScene;

// Bullet keeps the predictive contacts of fast (continuous) bodies until the start of the next
// step, and removing a body does not release them: a contact left naming a deleted body would
// be read by the next removal's wake-up walk. Removals release them at once (they are made
// afresh every step).
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    using btDiscreteDynamicsWorld::releasePredictiveContacts;
};

/// Decides which Bullet object pairs are worth tracking (see Collider.h for the rules).
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsScene& scene) : scene_(scene) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    const PhysicsScene& scene_;
};

struct QueryFilter {
    int layerMask = -1;
    bool triggers = true;
};

class PhysicsScene {
public:
    explicit PhysicsScene(World& world);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // ---- membership (component hooks) ---------------------------------------------------
    void add(Collider& c);
    /// Raises the exits of the triggers it was touching before it goes.
    void remove(Collider& c);
    void add(Rigidbody& rb);
    void remove(Rigidbody& rb);
    void add(Joint& j);
    void remove(Joint& j);
    bool jointConnected(const Joint& j) const;

    // ---- frame ----------------------------------------------------------------------------
    void step(float dt);
    /// Makes the Bullet world match the components before a query or a character move.
    void prepareQuery();
    long steps() const { return steps_; }
    /// Bullet objects in the world after a sync (bodies and lone colliders): what the
    /// broadphase tracks.
    int worldObjects();

    // ---- queries --------------------------------------------------------------------------
    std::optional<RaycastHit> raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      QueryFilter filter);
    std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       QueryFilter filter);
    std::optional<RaycastHit> sphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance, QueryFilter filter);
    std::vector<Collider*> overlapSphere(const Vector3& center, float radius, QueryFilter filter);
    Bounds bounds(const Collider& c);
    /// Union of the bounds of the colliders belonging to the body; none when it has none.
    std::optional<Bounds> bodyBounds(const Rigidbody& rb);
    /// CharacterController::Move. Returns CollisionFlags; outDisplacement is the feet's motion.
    int moveCharacter(CharacterController& cc, const Vector3& motion, Vector3& outDisplacement);

    // ---- settings -------------------------------------------------------------------------
    Vector3 gravity() const { return gravity_; }
    void setGravity(const Vector3& g);
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;
    /// Whether any layer of `a` meets any layer of `b`.
    bool layerBitsCollide(uint32_t a, uint32_t b) const;
    bool pairAllowed(const ProxyInfo& a, const ProxyInfo& b) const;

    /// The collider a Bullet hit refers to: the object's own, or the compound child at `child`.
    static ColliderSlot* colliderAt(const btCollisionObject* object, int child);
    static const ProxyInfo* infoOf(const btCollisionObject* object);
    /// The objects whose components hear a collider's events: its own and its body's.
    static std::array<GameObject*, 2> listeners(const ColliderSlot& c);

private:
    // PhysicsScene.cpp: membership, synchronisation, the step.
    void syncStructure();
    void syncSettings(float dt);
    void syncPoses();
    void place(ColliderSlot& c);
    void unplace(ColliderSlot& c);
    void placeStandalone(ColliderSlot& c);
    BodySlot* resolveBody(ColliderSlot& c);
    /// Decides every body's host; a body whose host changes has its colliders placed again.
    void rehost();
    /// The body that should carry `b`'s colliders instead of `b`; none when `b` stands alone.
    /// `jointed` (sorted) lists the bodies joints hold, which are never guests.
    BodySlot* hostFor(const BodySlot& b, const std::vector<const BodySlot*>& jointed) const;
    void createBody(BodySlot& b);
    void destroyBody(BodySlot& b);
    void rebuildCompound(BodySlot& b);
    void applyBodySettings(BodySlot& b, float dt);
    void addToWorld(btCollisionObject& object, BodySlot* asBody);
    void removeFromWorld(btCollisionObject& object, BodySlot* asBody);
    void readdAll();
    void refreshProxy(ColliderSlot& c);
    void refreshProxy(BodySlot& b);
    void poseStandalone(ColliderSlot& c);
    /// `rescale`: a lossy scale may have changed since the last sync.
    void poseBody(BodySlot& b, bool force, bool rescale);
    void poseChild(ColliderSlot& c);
    /// Where a compound child's shape sits in its body's frame.
    btTransform poseInBody(const ColliderSlot& c) const;
    /// The largest change stamp from `t` up to `stop` (excluded) or the root.
    static uint64_t stampOf(const Transform& t, const Transform* stop);
    bool chainChanged(const ColliderSlot& c) const;
    void applyForces(BodySlot& b, float dt);
    /// Forgets the forces, impulses and velocity writes asked of the body since the last step.
    static void dropRequests(Rigidbody& rb);
    void writeBack();
    /// A hosted body's share of the write-back: its move requests and velocities.
    void writeBackGuest(BodySlot& b);
    BodySlot* slotOf(Rigidbody* rb) const;

    // Shapes.cpp
    ShapeKey shapeKeyOf(const Collider& c, const Vector3& scale) const;
    /// Builds the slot's shape from its collider; false (and a logged error) for bad data.
    bool buildShape(ColliderSlot& c);
    /// Where the shape sits relative to its object: the centre, scaled (controllers: unscaled).
    Vector3 scaledCenter(const ColliderSlot& c) const;
    btTransform shapePose(const ColliderSlot& c) const;

    // Contacts.cpp
    struct PairKey {
        uint64_t a, b;
        auto operator<=>(const PairKey&) const = default;
    };
    struct ContactSample {
        Vector3 point;
        Vector3 normalTowardA;
        float separation = 0;
    };
    /// A pair of colliders touching after a step; a has the lower serial.
    struct Touch {
        ColliderSlot* a = nullptr;
        ColliderSlot* b = nullptr;
        bool trigger = false;
        std::vector<ContactSample> contacts;  // solid pairs only
    };
    struct PendingExit {
        Handle<Collider> other;
        uint64_t otherSerial = 0;
    };
    /// True (with its slot) while the collider is still the one that entered with `serial`.
    static bool stillIn(const Handle<Collider>& h, uint64_t serial, const ColliderSlot*& outSlot);
    std::map<PairKey, Touch> collectTouches() const;
    void raiseEvents(std::map<PairKey, Touch> now);
    /// Forgets the collider's pairs and returns the trigger pairs that must raise exits.
    std::vector<PendingExit> takeExitsOf(const ColliderSlot& c);
    void raiseExits(Collider& leaving, const std::array<GameObject*, 2>& leavingListeners,
                    const std::vector<PendingExit>& exits);

    // Joints.cpp
    void tryBuildJoint(JointSlot& j);
    void unbuildJoint(JointSlot& j);
    void unbuildJointsOf(BodySlot& b);

    World& world_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<DynamicsWorld> dynamics_;
    PairFilter filter_{*this};

    std::vector<std::unique_ptr<ColliderSlot>> colliders_;  // entry order
    std::vector<std::unique_ptr<BodySlot>> bodies_;
    std::vector<std::unique_ptr<JointSlot>> joints_;
    uint64_t nextSerial_ = 1;
    bool structureDirty_ = false;
    bool posesDirty_ = true;
    bool matrixDirty_ = false;
    uint64_t posesSyncedAt_ = 0;
    uint64_t scalesSyncedAt_ = 0;
    uint64_t posesScaledAt_ = 0;
    std::array<uint32_t, 32> layerRows_;
    Vector3 gravity_{0, -9.81f, 0};
    std::map<PairKey, Touch> touching_;
    long steps_ = 0;
};

}  // namespace engine::detail
