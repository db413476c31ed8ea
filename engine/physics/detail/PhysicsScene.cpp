// Membership, synchronisation (components to Bullet) and the step.
#include "engine/physics/detail/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine::detail {

namespace {

// Given to bodies and standalone objects alike. Bullet multiplies the two sides' values, so a
// contact ends up with 0.6 * 0.6 = 0.36.
constexpr float kFriction = 0.6f;
// Bullet reads a mass of zero as immovable, so a mass of zero or less is raised to this and the
// body stays dynamic.
constexpr float kMinMass = 1e-4f;
// A compound child's pose is recomputed when its transforms change; differences below this
// are rounding, not worth updating the compound for.
constexpr float kChildPoseTolerance = 1e-5f;
// Compounds with more children than this keep them in an AABB tree.
constexpr std::size_t kCompoundTreeChildren = 24;
// How far (m) a broadphase box reaches past its object's. A moved object whose box still fits
// costs nothing; one that leaves it is re-inserted and searched for new pairs. Bullet's 5 cm
// made every walking zombie's parts do that nearly every step.
constexpr float kBroadphaseMargin = 0.2f;

uint32_t layerBit(int layer) { return static_cast<uint32_t>(LayerMask::Bit(layer)); }

int depthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

bool closeTo(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > kChildPoseTolerance * kChildPoseTolerance) return false;
    btQuaternion qa = a.getRotation(), qb = b.getRotation();
    // A quaternion and its negation are the same rotation, so a dot product of -1 counts as equal
    // just like 1.
    return std::abs(std::abs(qa.dot(qb)) - 1.0f) < kChildPoseTolerance;
}

bool isIdentity(const btTransform& t) { return closeTo(t, btTransform::getIdentity()); }

// Sized from the current shape, so it is applied again whenever the shape is rebuilt.
void applyContinuousDetection(BodySlot& b) {
    // A bounding radius of 0.5 gives a threshold of 0.25: a body moving further than that in one
    // step is swept as a sphere of radius 0.25. A threshold of zero turns the sweep off.
    btVector3 center;
    btScalar radius = 0;
    b.body->getCollisionShape()->getBoundingSphere(center, radius);
    const bool ccd = b.detection == CollisionDetectionMode::Continuous;
    b.body->setCcdMotionThreshold(ccd ? radius * 0.5f : 0.0f);
    b.body->setCcdSweptSphereRadius(ccd ? radius * 0.5f : 0.0f);
}

GameObject& objectOf(const ProxyInfo& info) {
    return info.collider ? info.collider->collider->gameObject() : info.body->rb->gameObject();
}

}  // namespace

// Replaces Bullet's own group and mask test. Bullet asks when a pair of boxes begins to overlap
// and then keeps the answer, so a change to what pairAllowed reads needs the objects re-added.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const ProxyInfo* ia = PhysicsScene::infoOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const ProxyInfo* ib = PhysicsScene::infoOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    return ia && ib && scene_.pairAllowed(*ia, *ib);
}

// The dynamics world takes plain pointers to the other four Bullet objects, so they have to exist
// before it.
PhysicsScene::PhysicsScene(World& world)
    : world_(world),
      config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get())) {
    // Every layer meets every other until setLayerCollision says otherwise.
    layerRows_.fill(~0u);
    dynamics_->setGravity(toBt(gravity_));
    // Static colliders only move when their transforms do, and then we update them ourselves.
    dynamics_->setForceUpdateAllAabbs(false);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    // Bullet keeps the margin in one process-wide variable; every scene sets the same value.
    gDbvtMargin = kBroadphaseMargin;
}

// Constraints go first because they refer to the bodies. The slot_ pointers are cleared so that
// components outliving the scene do not point at freed slots.
PhysicsScene::~PhysicsScene() {
    for (auto& j : joints_) unbuildJoint(*j);
    for (auto& c : colliders_) {
        if (c->object) removeFromWorld(*c->object, nullptr);
        c->collider->slot_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->inWorld) removeFromWorld(*b->body, b.get());
        b->rb->slot_ = nullptr;
    }
    for (auto& j : joints_) j->joint->slot_ = nullptr;
}

// ---- membership -----------------------------------------------------------------------------

void PhysicsScene::add(Collider& c) {
    // Adding a collider again changes nothing. Registration only makes the slot; Bullet hears of
    // it at the next structural sync.
    if (c.slot_) return;
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = &c;
    // Colliders and bodies draw on one rising counter, so a serial is not reused when a component
    // is added again.
    slot->serial = nextSerial_++;
    c.slot_ = slot.get();
    colliders_.push_back(std::move(slot));
    structureDirty_ = true;
}

void PhysicsScene::remove(Collider& c) {
    ColliderSlot* slot = c.slot_;
    if (!slot) return;
    // Listeners and exits are gathered first, because unplace clears the links to the body that
    // they are found through.
    auto listenersOfLeaving = listeners(*slot);
    auto exits = takeExitsOf(*slot);
    unplace(*slot);
    c.slot_ = nullptr;
    std::erase_if(colliders_, [&](const auto& s) { return s.get() == slot; });
    // Comes last: its hooks may add or remove colliders themselves, and by now this one is
    // completely out.
    raiseExits(c, listenersOfLeaving, exits);
}

void PhysicsScene::add(Rigidbody& rb) {
    if (rb.slot_) return;
    auto slot = std::make_unique<BodySlot>();
    slot->rb = &rb;
    slot->serial = nextSerial_++;
    rb.slot_ = slot.get();
    bodies_.push_back(std::move(slot));
    // Colliders below it may now belong to it rather than to an ancestor or to nothing.
    for (auto& c : colliders_)
        if (c->collider->kind() != ColliderKind::Character && c->collider->transform().IsChildOf(rb.transform()))
            c->unplaced = true;
    structureDirty_ = true;
}

void PhysicsScene::remove(Rigidbody& rb) {
    BodySlot* b = rb.slot_;
    if (!b) return;
    // Constraints refer to the Bullet body, so they must be gone before the slot that owns it is
    // erased.
    unbuildJointsOf(*b);
    // Covers the body's own colliders and those of guests it carried; they are placed afresh with
    // whatever body they resolve to next.
    for (auto& c : colliders_)
        if (c->body == b || c->host == b) {
            unplace(*c);
            c->unplaced = true;
        }
    // The guests stand alone again. Their shape is marked dirty here because rehost would see no
    // change if they find no new host.
    for (auto& other : bodies_)
        if (other->host == b) {
            other->host = nullptr;
            other->shapeDirty = true;
        }
    if (b->inWorld) removeFromWorld(*b->body, b);
    rb.slot_ = nullptr;
    std::erase_if(bodies_, [&](const auto& s) { return s.get() == b; });
    structureDirty_ = true;
}

void PhysicsScene::add(Joint& j) {
    if (j.slot_) return;
    auto slot = std::make_unique<JointSlot>();
    slot->joint = &j;
    j.slot_ = slot.get();
    joints_.push_back(std::move(slot));
    structureDirty_ = true;
}

void PhysicsScene::remove(Joint& j) {
    JointSlot* slot = j.slot_;
    if (!slot) return;
    unbuildJoint(*slot);
    j.slot_ = nullptr;
    std::erase_if(joints_, [&](const auto& s) { return s.get() == slot; });
}

// False while the joint waits for a body to enter the simulation, not just when it is
// unregistered.
bool PhysicsScene::jointConnected(const Joint& j) const { return j.slot_ && j.slot_->constraint; }

BodySlot* PhysicsScene::slotOf(Rigidbody* rb) const { return rb ? rb->slot_ : nullptr; }

// ---- pair rules ----------------------------------------------------------------------------

void PhysicsScene::setLayerCollision(int a, int b, bool collide) {
    // Layers outside 0 to 31 have no row or bit, so the call is ignored.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    if (collide) {
        // Both rows are written to keep the matrix symmetric; the lookups read just one of them.
        layerRows_[a] |= layerBit(b);
        layerRows_[b] |= layerBit(a);
    } else {
        layerRows_[a] &= ~layerBit(b);
        layerRows_[b] &= ~layerBit(a);
    }
    // Bullet has already filtered the present pairs, so the next structural sync re-adds the
    // objects.
    matrixDirty_ = true;
}

bool PhysicsScene::layersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (layerRows_[a] & layerBit(b)) != 0;
}

// True when some layer in a meets some layer in b. For a = 5 (binary 101) it tests rows 0 and 2
// against b, then stops as no bits are left. An empty mask meets nothing.
bool PhysicsScene::layerBitsCollide(uint32_t a, uint32_t b) const {
    for (int layer = 0; a; ++layer, a >>= 1)
        if ((a & 1) && (layerRows_[layer] & b)) return true;
    return false;
}

// A solid pair needs a dynamic side, since nothing else responds to contact, while a trigger pair
// needs just a moving one. Thus a trigger on a kinematic body notices static colliders, but a
// solid kinematic part does not pair with them.
bool PhysicsScene::pairAllowed(const ProxyInfo& a, const ProxyInfo& b) const {
    // The cheapest rule first: a crowd's kinematic parts overlap each other by the thousand.
    if (a.trigger || b.trigger ? !(a.moving || b.moving) : !(a.dynamic || b.dynamic)) return false;
    // A body's triggers and meshes are separate objects that name it as their body, so they do not
    // pair with its own shape.
    if (a.body && a.body == b.body) return false;
    if (!layerBitsCollide(a.layerBits, b.layerBits)) return false;
    // A character ignores what sits below it in its hierarchy, such as something it carries.
    if (a.controller || b.controller) {
        const ProxyInfo& cc = a.controller ? a : b;
        const ProxyInfo& other = a.controller ? b : a;
        if (objectOf(other).transform().IsChildOf(objectOf(cc).transform())) return false;
    }
    return true;
}

const ProxyInfo* PhysicsScene::infoOf(const btCollisionObject* object) {
    return object ? static_cast<const ProxyInfo*>(object->getUserPointer()) : nullptr;
}

// A standalone object names its collider directly. For a body, child is a position in children,
// which rebuildCompound keeps in the same order as the compound.
ColliderSlot* PhysicsScene::colliderAt(const btCollisionObject* object, int child) {
    const ProxyInfo* info = infoOf(object);
    if (!info) return nullptr;
    if (info->collider) return info->collider;
    const BodySlot* b = info->body;
    if (!b || b->children.empty()) return nullptr;
    if (child >= 0 && child < static_cast<int>(b->children.size())) return b->children[static_cast<std::size_t>(child)];
    // A body that uses its single shape directly reports no usable child index, but there is just
    // one answer.
    return b->children.size() == 1 ? b->children.front() : nullptr;
}

std::array<GameObject*, 2> PhysicsScene::listeners(const ColliderSlot& c) {
    GameObject* own = &c.collider->gameObject();
    GameObject* body = c.body ? &c.body->rb->gameObject() : nullptr;
    // The second entry is null when the collider sits on its body's own object, so that object is
    // not told twice.
    return {own, body == own ? nullptr : body};
}

// ---- synchronisation --------------------------------------------------------------------------

void PhysicsScene::prepareQuery() {
    // Structure comes first because syncPoses skips colliders that are not placed yet.
    syncStructure();
    syncPoses();
}

int PhysicsScene::worldObjects() {
    prepareQuery();
    return dynamics_->getNumCollisionObjects();
}

void PhysicsScene::syncStructure() {
    // Handled apart from structureDirty_: a changed layer matrix needs new pairs but no new
    // shapes.
    if (matrixDirty_) {
        matrixDirty_ = false;
        readdAll();
    }
    if (!structureDirty_) return;
    // The order of these passes matters. Hosts and colliders resolve only to bodies already
    // created, place needs the hosts settled, compounds need their children listed, and joints
    // need both bodies in the world.
    for (auto& b : bodies_)
        if (!b->body) createBody(*b);
    rehost();
    for (auto& c : colliders_)
        if (c->unplaced && !c->broken) place(*c);
    // Guests are skipped, as their shapes are part of the host's compound.
    for (auto& b : bodies_)
        if (b->shapeDirty && !b->host) rebuildCompound(*b);
    for (auto& j : joints_)
        if (!j->constraint) tryBuildJoint(*j);
    // Cleared at the end because place and unplace set it on the way, for work the passes above
    // have just finished.
    structureDirty_ = false;
    posesDirty_ = true;
}

void PhysicsScene::syncSettings(float dt) {
    // Reading a scale walks the hierarchy; most steps nothing changed one.
    const bool scalesChanged = Transform::scaleChangeCount() != scalesSyncedAt_;
    scalesSyncedAt_ = Transform::scaleChangeCount();
    for (auto& slot : colliders_) {
        ColliderSlot& c = *slot;
        if (c.unplaced || c.broken) continue;
        const Collider& col = *c.collider;
        const bool character = col.kind() == ColliderKind::Character;
        // A character controller is solid whatever its isTrigger says.
        const bool trigger = !character && col.isTrigger;
        const Vector3 scale = character || !scalesChanged ? c.key.scale : col.transform().lossyScale();
        // A new trigger state needs a full re-placement, not just a flag: a solid convex shape
        // goes into its body's compound, while a trigger has an object of its own.
        if (trigger != c.trigger || !(shapeKeyOf(col, scale) == c.key)) {
            c.unplaced = true;
            structureDirty_ = true;
            continue;
        }
        const int layer = col.gameObject().layer();
        if (layer != c.layer) {
            // An object of its own is re-added with the new layer. A compound child changes the
            // combined layers of its host, which are worked out when the compound is rebuilt.
            c.layer = layer;
            if (c.object) refreshProxy(c);
            else if (c.host) c.host->shapeDirty = structureDirty_ = true;
        }
    }
    for (auto& b : bodies_) {
        if (!b->body) continue;
        applyBodySettings(*b, dt);
        // A host or its guest no longer kinematic: both stand alone again.
        if (b->host && !(b->rb->isKinematic && b->host->rb->isKinematic)) structureDirty_ = true;
    }
}

void PhysicsScene::syncPoses() {
    // If no transform has changed since the last sync, the whole pass is skipped; repeated queries
    // between steps then cost next to nothing.
    if (!posesDirty_ && Transform::changeCount() == posesSyncedAt_) return;
    // After a structural change every pose is checked; otherwise only those whose stamps moved.
    const bool all = posesDirty_;
    posesDirty_ = false;
    const bool rescale = all || Transform::scaleChangeCount() != posesScaledAt_;
    posesScaledAt_ = Transform::scaleChangeCount();
    bool rechained = false;
    // Bodies go first: they refresh the scale that poseInBody applies to their children.
    for (auto& b : bodies_)
        if (b->inWorld) poseBody(*b, all, rescale);
    for (auto& slot : colliders_) {
        ColliderSlot& c = *slot;
        if (c.unplaced || c.broken) continue;
        const Transform& t = c.collider->transform();
        const bool child = c.childIndex >= 0;
        const Transform* body = child ? &c.host->rb->transform() : nullptr;
        // A child on its body's own object sits still relative to it, whatever moves.
        const uint64_t stamp = body == &t ? c.stamp : stampOf(t, body);
        // The stamp does not cover the collider's center, so that is compared separately.
        if (!all && stamp == c.stamp && c.collider->center == c.placedCenter) continue;
        c.stamp = stamp;
        // A new parent may mean a new body, so the collider is placed from scratch. Characters
        // belong to no body and merely move.
        if (c.collider->kind() != ColliderKind::Character && chainChanged(c)) {
            unplace(c);
            c.unplaced = rechained = true;
        } else if (child) {
            poseChild(c);
        } else {
            poseStandalone(c);
        }
    }
    for (auto& b : bodies_)
        if (b->childMoved) {
            b->childMoved = false;
            // poseChild moved the children without refreshing the compound's bounds; this does it
            // once per body however many moved. A dirty compound is left to its rebuild.
            if (b->shapeDirty || !b->inWorld || !b->compound) continue;
            b->compound->recalculateLocalAabb();
            dynamics_->updateSingleAabb(b->body.get());
        }
    posesSyncedAt_ = Transform::changeCount();
    // Re-parented colliders and bodies whose one shape moved off its origin are rebuilt now.
    if (rechained || structureDirty_) {
        // The structural sync marks the poses dirty, so the second pass checks everything against
        // the newly placed shapes.
        structureDirty_ = true;
        syncStructure();
        syncPoses();
    }
}

// The highest change stamp from t up to, but not including, stop; a null stop means up to the
// root. Moving a parent moves t too: stamps 3, 8 and 5 along the way give 8.
uint64_t PhysicsScene::stampOf(const Transform& t, const Transform* stop) {
    uint64_t stamp = 0;
    for (const Transform* p = &t; p && p != stop; p = p->parent()) stamp = std::max(stamp, p->changeStamp());
    return stamp;
}

// Compares the ancestors recorded at placement with those of today, so a re-parenting anywhere
// between the collider and its body shows up.
bool PhysicsScene::chainChanged(const ColliderSlot& c) const {
    const Transform* t = &c.collider->transform();
    for (const Transform* expected : c.chain) {
        if (t != expected) return true;
        t = t->parent();
    }
    // The chain stops at the body; without one it ran to the root, which must still be one.
    return !c.body && t != nullptr;
}

void PhysicsScene::rehost() {
    // Holds the bodies at both ends of the joints, sorted for the binary search in hostFor. Null
    // entries, from joints to the world, do no harm as it looks up existing slots.
    std::vector<const BodySlot*> jointed;
    for (const auto& j : joints_) {
        jointed.push_back(slotOf(j->joint->GetComponent<Rigidbody>()));
        jointed.push_back(slotOf(j->joint->connectedBody.get()));
    }
    std::sort(jointed.begin(), jointed.end());
    for (auto& slot : bodies_) {
        BodySlot& b = *slot;
        BodySlot* host = hostFor(b, jointed);
        if (host == b.host) continue;
        // These shapes belong to the old host's compound or to the body itself, so they are
        // released while the old links still hold.
        for (auto& c : colliders_)
            if (c->body == &b) {
                unplace(*c);
                c->unplaced = true;
            }
        // A guest takes no part in the simulation; one that becomes independent returns through
        // rebuildCompound, for which it is marked below.
        if (b.inWorld) removeFromWorld(*b.body, &b);
        b.host = host;
        b.shapeDirty = !host;
    }
}

// Finds the topmost kinematic body this one can ride on, so that a hierarchy of moving parts
// becomes a single Bullet body. In a chain root, arm, hand of kinematic bodies on one layer, the
// hand's host is the root.
BodySlot* PhysicsScene::hostFor(const BodySlot& b, const std::vector<const BodySlot*>& jointed) const {
    const Rigidbody& rb = *b.rb;
    auto held = [&](const BodySlot* x) { return std::binary_search(jointed.begin(), jointed.end(), x); };
    // A joint needs a body that is in the world itself, so jointed bodies do not become guests.
    // They can still be hosts.
    if (!rb.isKinematic || held(&b)) return nullptr;
    for (const Transform* t = rb.transform().parent(); t; t = t->parent()) {
        const Rigidbody* up = t->gameObject().GetComponent<Rigidbody>();
        if (!up || !up->slot_ || !up->slot_->body) continue;
        BodySlot* a = up->slot_;
        // The nearest active body above decides: if it is dynamic or on another layer, the search
        // ends instead of skipping past it.
        if (!up->isKinematic || up->gameObject().layer() != rb.gameObject().layer()) return nullptr;
        BodySlot* above = hostFor(*a, jointed);
        // An ancestor that rides on a host passes that host on; otherwise it is the host itself.
        return above ? above : a;
    }
    return nullptr;
}

// Finds the nearest active Rigidbody at or above the collider, recording each transform passed,
// the body's included, for chainChanged. Without a body the record runs to the root.
BodySlot* PhysicsScene::resolveBody(ColliderSlot& c) {
    c.chain.clear();
    for (const Transform* t = &c.collider->transform(); t; t = t->parent()) {
        c.chain.push_back(t);
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->slot_ && rb->slot_->body)
            return rb->slot_;
    }
    return nullptr;
}

void PhysicsScene::place(ColliderSlot& c) {
    // Releases a previous placement first, so place can be called on a collider that is already
    // in.
    unplace(c);
    c.unplaced = false;
    const Collider& col = *c.collider;
    const bool character = col.kind() == ColliderKind::Character;
    c.trigger = !character && col.isTrigger;
    c.layer = col.gameObject().layer();
    c.body = character ? nullptr : resolveBody(c);
    c.host = c.body && c.body->host ? c.body->host : c.body;
    if (!buildShape(c)) {
        // A collider without a usable shape is kept out, and the sync passes skip it from here on.
        c.broken = true;
        c.body = c.host = nullptr;
        return;
    }
    c.placedOnce = false;
    // Meshes and triggers get objects of their own that follow the body. A compound holds convex
    // parts that share one contact response, which a trigger must not have.
    const bool convex = col.kind() != ColliderKind::Mesh && !character;
    if (c.body && !c.trigger && convex) {
        // A guest's shape sits in its host's compound: its chain runs on up to the host.
        for (const Transform* t = c.body->rb->transform().parent(); c.host != c.body && t; t = t->parent()) {
            c.chain.push_back(t);
            if (t == &c.host->rb->transform()) break;
        }
        // childIndex stays -1 until the compound is rebuilt; the sync passes use it to tell
        // children from standalone objects.
        c.host->children.push_back(&c);
        c.host->shapeDirty = true;
    } else {
        placeStandalone(c);
    }
    posesDirty_ = true;
}

// Undoes place in whichever state it left the collider: built into a compound, listed but not yet
// built, or standing alone. The slot itself stays registered.
void PhysicsScene::unplace(ColliderSlot& c) {
    if (c.host && c.childIndex >= 0) {
        BodySlot& b = *c.host;
        // The compound must not keep a pointer to a shape that may be rebuilt or freed; the
        // full rebuild (and the child indices) follow at the next sync.
        if (b.compound) b.compound->removeChildShape(c.shape.get());
        if (b.body && b.body->getCollisionShape() == c.shape.get()) {
            // The body uses this very shape: it must leave the world until it has another.
            if (b.inWorld) removeFromWorld(*b.body, &b);
            // The empty shape keeps the body's shape pointer valid until rebuildCompound gives it
            // another.
            b.body->setCollisionShape(b.empty.get());
        }
        std::erase(b.children, &c);
        b.shapeDirty = true;
        structureDirty_ = true;
    } else if (c.host) {
        // Listed as a child but not built in yet, or a follower that was not listed, for which
        // this erases nothing.
        std::erase(c.host->children, &c);
    }
    c.childIndex = -1;
    if (c.object) {
        // The world keeps a plain pointer, so the object must leave it before being freed.
        removeFromWorld(*c.object, nullptr);
        c.object.reset();
    }
    c.body = c.host = nullptr;
}

void PhysicsScene::placeStandalone(ColliderSlot& c) {
    const bool controller = c.collider->kind() == ColliderKind::Character;
    // A mesh or trigger on a body: it is moved along with the body instead of being part of its
    // shape.
    const bool follower = c.body != nullptr;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shape.get());
    object->setFriction(kFriction);
    int flags = 0;
    if (controller || follower) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Kept awake so that its movements are noticed; nothing in the simulation would wake it.
        object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Like Bullet's own static bodies: asleep, so static pairs cost nothing.
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        object->setActivationState(ISLAND_SLEEPING);
    }
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    c.proxy = ProxyInfo{};
    // The proxy lives in the slot, which is held by unique_ptr, so this address survives growth of
    // the slot list.
    c.proxy.collider = &c;
    c.proxy.body = c.body;
    c.proxy.layerBits = layerBit(c.layer);
    c.proxy.trigger = c.trigger;
    c.proxy.moving = controller || follower;
    c.proxy.controller = controller;
    object->setUserPointer(&c.proxy);
    const Transform& t = c.collider->transform();
    c.placedPosition = t.position();
    c.placedRotation = t.rotation();
    c.placedCenter = c.collider->center;
    c.placedOnce = true;
    // shapePose works from the placed values, which is why they are set first.
    object->setWorldTransform(shapePose(c));
    c.object = std::move(object);
    addToWorld(*c.object, nullptr);
}

void PhysicsScene::poseStandalone(ColliderSlot& c) {
    const Transform& t = c.collider->transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    const Vector3 center = c.collider->center;
    // Parents may change without moving the collider, for instance when a body's own result is
    // written back.
    if (c.placedOnce && position == c.placedPosition && rotation == c.placedRotation && center == c.placedCenter)
        return;
    c.placedPosition = position;
    c.placedRotation = rotation;
    c.placedCenter = center;
    c.placedOnce = true;
    c.object->setWorldTransform(shapePose(c));
    // Automatic box updates are switched off for inactive objects, so without this the broadphase
    // would keep the old position.
    dynamics_->updateSingleAabb(c.object.get());
}

// The body gets an empty shape and a provisional mass and does not enter the world yet;
// rebuildCompound supplies the real ones and adds it.
void PhysicsScene::createBody(BodySlot& b) {
    b.empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.empty.get());
    info.m_friction = kFriction;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b.proxy);
    b.proxy = ProxyInfo{};
    b.proxy.body = &b;
    b.proxy.moving = true;
    const Transform& t = b.rb->transform();
    b.placedPosition = t.position();
    b.placedRotation = t.rotation();
    b.placedOnce = true;
    const btTransform pose = toBt(b.placedPosition, b.placedRotation);
    b.body->setWorldTransform(pose);
    // Both poses start out equal, so no velocity is derived from a jump out of the origin.
    b.body->setInterpolationWorldTransform(pose);
    // Carries over velocities held by the component from before the body existed.
    b.body->setLinearVelocity(toBt(b.rb->velocity_));
    b.body->setAngularVelocity(toBt(b.rb->angularVelocity_));
    b.shapeDirty = true;
}

// Gives the body its shape, and with it mass, inertia and layers, and puts it into the world. It
// must be out of the world meanwhile, since Bullet keeps data based on the shape and kind it was
// added with.
void PhysicsScene::rebuildCompound(BodySlot& b) {
    if (b.inWorld) removeFromWorld(*b.body, &b);
    // Serial order makes the child indices independent of the order in which the colliders were
    // placed.
    std::sort(b.children.begin(), b.children.end(),
              [](const ColliderSlot* x, const ColliderSlot* y) { return x->serial < y->serial; });
    b.compound.reset();
    // Refreshed before the children's poses are computed, because poseInBody multiplies them by
    // it.
    b.scale = b.rb->transform().lossyScale();
    uint32_t layers = 0;
    for (std::size_t i = 0; i < b.children.size(); ++i) {
        ColliderSlot& child = *b.children[i];
        child.placedCenter = child.collider->center;
        child.placedOnce = true;
        child.childIndex = static_cast<int>(i);
        layers |= layerBit(child.layer);
    }
    btCollisionShape* shape = b.empty.get();
    if (b.children.size() == 1 && isIdentity(poseInBody(*b.children.front()))) {
        // One shape at the body's origin is used as it is: Bullet sweeps fast bodies
        // (continuous detection) only for convex shapes, which a compound is not.
        shape = b.children.front()->shape.get();
    } else if (!b.children.empty()) {
        // Few children are quicker walked than kept in a tree that every moved part updates.
        const bool tree = b.children.size() > kCompoundTreeChildren;
        b.compound = std::make_unique<btCompoundShape>(tree, static_cast<int>(b.children.size()));
        for (ColliderSlot* child : b.children) b.compound->addChildShape(poseInBody(*child), child->shape.get());
        shape = b.compound.get();
    }
    // A body without colliders takes part under its object's own layer.
    if (b.children.empty()) layers = layerBit(b.rb->gameObject().layer());
    b.body->setCollisionShape(shape);
    b.proxy.layerBits = layers;
    b.shapeDirty = false;
    // Mass, flags and inertia depend on the shape: apply them afresh.
    b.mass = -1;
    // The mass of -1 matches no clamped mass, so the mass branch is sure to run. Before the first
    // step no damping interval is known, and the fixed time step is used.
    applyBodySettings(b, b.dampingDt > 0 ? b.dampingDt : world_.time().fixedDeltaTime);
    applyContinuousDetection(b);
    addToWorld(*b.body, &b);
}

// Compares the component with the values last applied and touches Bullet where they differ, so it
// is cheap to call for each body in each step.
void PhysicsScene::applyBodySettings(BodySlot& b, float dt) {
    const Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    const float mass = std::max(rb.mass, kMinMass);
    if (rb.isKinematic != b.kinematic || mass != b.mass) {
        // The body has to be re-added, so the change is left to rebuildCompound, which calls back
        // here with the body out of the world. Nothing is recorded yet, or that second call would
        // see no difference.
        if (b.inWorld) {
            // Bullet sorts bodies into static, kinematic and dynamic when they are added.
            b.shapeDirty = structureDirty_ = true;
            return;
        }
        b.kinematic = rb.isKinematic;
        b.mass = mass;
        if (b.kinematic) {
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Zero mass makes the body immovable to contacts; it goes where its transform puts it.
            body.setMassProps(0, btVector3(0, 0, 0));
            body.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            // Used by a body without a shape to compute inertia from: a mass of 2 gives 0.2 about
            // each axis, so torques still turn it by a finite amount.
            btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);
            if (body.getCollisionShape() != b.empty.get())
                body.getCollisionShape()->calculateLocalInertia(mass, inertia);
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setMassProps(mass, inertia);
            body.forceActivationState(ACTIVE_TAG);
        }
        body.updateInertiaTensor();
        // pairAllowed reads this, and since the body is out of the world here, its pairs are
        // filtered anew when it is added.
        b.proxy.dynamic = !b.kinematic;
        b.gravity = !rb.useGravity;  // forces the gravity update below
    }
    if (rb.useGravity != b.gravity) {
        b.gravity = rb.useGravity;
        // The body opts out of the world's gravity, so adding it again does not overwrite the
        // value set here, zero included.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(b.gravity ? toBt(gravity_) : btVector3(0, 0, 0));
    }
    if (rb.constraints != b.constraints) {
        b.constraints = rb.constraints;
        using namespace RigidbodyConstraints;
        // Bullet multiplies motion along an axis by its factor, so 0 freezes the axis and 1 leaves
        // it free.
        auto freeAxis = [&](int flag) { return (b.constraints & flag) ? 0.0f : 1.0f; };
        body.setLinearFactor(
            btVector3(freeAxis(FreezePositionX), freeAxis(FreezePositionY), freeAxis(FreezePositionZ)));
        body.setAngularFactor(
            btVector3(freeAxis(FreezeRotationX), freeAxis(FreezeRotationY), freeAxis(FreezeRotationZ)));
    }
    if (rb.collisionDetectionMode != b.detection) {
        b.detection = rb.collisionDetectionMode;
        applyContinuousDetection(b);
    }
    // The step length matters as well, because the damping value is derived from it.
    if (rb.drag != b.drag || rb.angularDrag != b.angularDrag || dt != b.dampingDt) {
        b.drag = rb.drag;
        b.angularDrag = rb.angularDrag;
        b.dampingDt = dt;
        // Bullet scales velocity by (1 - d)^dt per step; pick d so that is 1 / (1 + drag * dt).
        auto damping = [dt](float drag) {
            // Written as negations so that NaN ends up here too, along with zero and negative
            // values, and means no damping.
            if (!(drag > 0) || !(dt > 0)) return 0.0f;
            // With drag 1 and dt 0.02, 1.02^-50 is about 0.371 and d about 0.629; Bullet's
            // 0.371^0.02 is then about 0.980, which is 1 / 1.02.
            return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
        };
        body.setDamping(damping(b.drag), damping(b.angularDrag));
    }
}

// Carries a change of the Transform, or a requested move, over to the Bullet body. The request
// stays set, since writeBack needs it to move the Transform.
void PhysicsScene::poseBody(BodySlot& b, bool force, bool rescale) {
    const Rigidbody& rb = *b.rb;
    const Transform& t = rb.transform();
    const bool moveRequested = rb.movePosition_ || rb.moveRotation_;
    const uint64_t stamp = stampOf(t, nullptr);
    if (!force && !moveRequested && stamp == b.stamp) return;
    b.stamp = stamp;
    if (rescale) b.scale = t.lossyScale();
    // A requested position or rotation wins over the Transform's; when one is missing, the
    // Transform supplies it.
    const Vector3 position = rb.movePosition_ ? *rb.movePosition_ : t.position();
    const Quaternion rotation = rb.moveRotation_ ? *rb.moveRotation_ : t.rotation();
    // The body's own write-back changes the stamp without moving it: only a real change counts.
    if (b.placedOnce && position == b.placedPosition && rotation == b.placedRotation) return;
    b.placedPosition = position;
    b.placedRotation = rotation;
    b.placedOnce = true;
    const btTransform pose = toBt(position, rotation.normalized());
    b.body->setWorldTransform(pose);
    // A kinematic body keeps its previous pose as the interpolation start: Bullet derives
    // its velocity (and so its push) from the difference.
    if (!b.kinematic) {
        // A dynamic body has been teleported: with equal poses the jump is not taken for movement.
        // It is then woken, as its new place may offer no support.
        b.body->setInterpolationWorldTransform(pose);
        b.body->activate(true);
    }
    dynamics_->updateSingleAabb(b.body.get());
}

void PhysicsScene::poseChild(ColliderSlot& c) {
    BodySlot& b = *c.host;
    // A compound waiting for its rebuild may have lost children: its indices are not to be trusted.
    if (b.shapeDirty) return;
    c.placedCenter = c.collider->center;
    c.placedOnce = true;
    const btTransform local = poseInBody(c);
    if (!b.compound) {
        // A body using its one shape directly needs a compound once that shape moves off its origin.
        if (!isIdentity(local)) b.shapeDirty = structureDirty_ = true;
        return;
    }
    // Leaves the compound alone when the difference is mere rounding.
    if (closeTo(local, b.compound->getChildTransform(c.childIndex))) return;
    // The false postpones the recalculation of the compound's bounds, which syncPoses does once
    // for all moved children.
    b.compound->updateChildTransform(c.childIndex, local, false);
    b.childMoved = true;
}

btTransform PhysicsScene::poseInBody(const ColliderSlot& c) const {
    // Composed from the local poses between the collider and its body: cheaper than going
    // through world poses, and exact when only the body moved.
    const Transform& bodyT = c.host->rb->transform();
    // Starts at the collider's center and applies scale, rotation and position at each level.
    // Unrotated, center (1, 0, 0) with local scale 2 and position (0, 3, 0) becomes (2, 3, 0), and
    // a body scale of 2 makes it (4, 6, 0).
    btVector3 p = toBt(c.placedCenter);
    btQuaternion q = btQuaternion::getIdentity();
    // Does nothing for a collider on the body's own object, whose center is just scaled. For a
    // guest's collider it runs on up to the host.
    for (const Transform* t = &c.collider->transform(); t && t != &bodyT; t = t->parent()) {
        const btQuaternion r = toBt(t->localRotation());
        p = quatRotate(r, p * toBt(t->localScale())) + toBt(t->localPosition());
        q = r * q;
    }
    return btTransform(q.normalized(), p * toBt(c.host->scale));
}

void PhysicsScene::addToWorld(btCollisionObject& object, BodySlot* asBody) {
    // Open to everything, because the overlap filter set in the constructor decides on pairs.
    const int group = btBroadphaseProxy::DefaultFilter, mask = btBroadphaseProxy::AllFilter;
    if (asBody) {
        dynamics_->addRigidBody(asBody->body.get(), group, mask);
        asBody->inWorld = true;
    } else {
        dynamics_->addCollisionObject(&object, group, mask);
    }
}

void PhysicsScene::removeFromWorld(btCollisionObject& object, BodySlot* asBody) {
    // Predictive contacts from the last step may still refer to the object, which the caller may
    // free next.
    dynamics_->releasePredictiveContacts();
    // Bodies resting on what goes must not stay asleep in mid-air.
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* other = m->getBody0() == &object   ? m->getBody1()
                                         : m->getBody1() == &object ? m->getBody0()
                                                                    : nullptr;
        // A manifold exists as soon as two boxes overlap; contact points show that the shapes
        // really met.
        if (other && m->getNumContacts() > 0) const_cast<btCollisionObject*>(other)->activate(true);
    }
    if (asBody) {
        dynamics_->removeRigidBody(asBody->body.get());
        asBody->inWorld = false;
    } else {
        dynamics_->removeCollisionObject(&object);
    }
}

void PhysicsScene::refreshProxy(ColliderSlot& c) {
    // Re-adding makes the broadphase filter every pair of the object again.
    c.proxy.layerBits = layerBit(c.layer);
    // The new layer bits are already in the proxy, as they are what the filter reads when the
    // object returns.
    removeFromWorld(*c.object, nullptr);
    addToWorld(*c.object, nullptr);
}

// Bullet keeps the pairs it has accepted and does not ask about them again, so after a change of
// the layer matrix the objects have to leave and return.
void PhysicsScene::readdAll() {
    for (auto& b : bodies_)
        if (b->inWorld) {
            removeFromWorld(*b->body, b.get());
            addToWorld(*b->body, b.get());
        }
    for (auto& c : colliders_)
        if (c->object) {
            removeFromWorld(*c->object, nullptr);
            addToWorld(*c->object, nullptr);
        }
}

void PhysicsScene::setGravity(const Vector3& g) {
    gravity_ = g;
    dynamics_->setGravity(toBt(g));
    // Bodies ignore the world's gravity, so those that use it are given the new value one by one.
    for (auto& b : bodies_)
        if (b->body && b->gravity) b->body->setGravity(toBt(g));
}

// ---- the step -------------------------------------------------------------------------------

void PhysicsScene::step(float dt) {
    // Phrased so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0)) return;
    // New members are placed first, so that syncSettings has shapes to compare with. What it finds
    // changed is rebuilt by the second call, before poses are set.
    syncStructure();
    syncSettings(dt);
    syncStructure();
    syncPoses();
    for (auto& b : bodies_) {
        if (b->inWorld) applyForces(*b, dt);
        // A guest is kinematic: what was asked of it has nothing to act on.
        else if (b->host) dropRequests(*b->rb);
    }
    // With no substeps allowed, Bullet advances once by exactly dt and keeps no leftover time of
    // its own.
    dynamics_->stepSimulation(dt, 0, dt);
    ++steps_;
    // Transforms are updated before the events, so hooks find the objects where the step left
    // them.
    writeBack();
    raiseEvents(collectTouches());
}

void PhysicsScene::applyForces(BodySlot& b, float dt) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    if (!b.kinematic) {
        if (rb.wakeRequest_) body.activate(true);
        // Written velocities replace the simulated ones before forces are added, so a push in the
        // same step acts on top of them.
        if (rb.velocityWritten_) body.setLinearVelocity(toBt(rb.velocity_));
        if (rb.angularVelocityWritten_) body.setAngularVelocity(toBt(rb.angularVelocity_));
        // The body is woken just when something was asked of it; waking it in each step would keep
        // resting bodies from falling asleep.
        const bool pushed = rb.velocityWritten_ || rb.angularVelocityWritten_ || !(rb.force_ == Vector3()) ||
                            !(rb.torque_ == Vector3()) || !(rb.acceleration_ == Vector3()) ||
                            !(rb.angularAcceleration_ == Vector3()) || !(rb.impulse_ == Vector3()) ||
                            !(rb.angularImpulse_ == Vector3()) || !(rb.velocityChange_ == Vector3()) ||
                            !(rb.angularVelocityChange_ == Vector3());
        if (pushed) {
            body.activate(true);
            // Bullet divides force by mass, so the acceleration is multiplied by it: 5 on a mass
            // of 2 adds a force of 10 and yields 5 again.
            body.applyCentralForce(toBt(rb.force_ + rb.acceleration_ * b.mass));
            body.applyTorque(toBt(rb.torque_));
            body.applyCentralImpulse(toBt(rb.impulse_));
            body.applyTorqueImpulse(toBt(rb.angularImpulse_));
            // Acceleration modes ignore mass (and inertia): the angular one goes straight to velocity.
            const btVector3 dv = toBt(rb.velocityChange_) * body.getLinearFactor();
            // The angular acceleration becomes this step's share of velocity: 10 rad/s² over 0.02
            // s adds 0.2 rad/s. The factors keep frozen axes still, which setting a velocity
            // directly would not.
            const btVector3 dw = toBt(rb.angularVelocityChange_ + rb.angularAcceleration_ * dt) *
                                 body.getAngularFactor();
            body.setLinearVelocity(body.getLinearVelocity() + dv);
            body.setAngularVelocity(body.getAngularVelocity() + dw);
        }
        // Shortens the spin but keeps its axis: 14 rad/s under a limit of 7 is halved. A negative
        // limit turns the cap off.
        const btScalar w = body.getAngularVelocity().length();
        if (rb.maxAngularVelocity >= 0 && w > rb.maxAngularVelocity)
            body.setAngularVelocity(body.getAngularVelocity() * (rb.maxAngularVelocity / w));
        // Handled last, so a sleep request overrides velocities and impulses given in the same
        // step.
        if (rb.sleepRequest_) {
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.setActivationState(ISLAND_SLEEPING);
        }
    }
    // Kept for the collision events, which report velocities from before the solver changed them.
    b.preStepVelocity = fromBt(body.getLinearVelocity());
    dropRequests(rb);
}

// Requests last for one step. Requested moves are not cleared here, because writeBack still has to
// apply them.
void PhysicsScene::dropRequests(Rigidbody& rb) {
    rb.force_ = rb.torque_ = rb.acceleration_ = rb.angularAcceleration_ = Vector3();
    rb.impulse_ = rb.angularImpulse_ = rb.velocityChange_ = rb.angularVelocityChange_ = Vector3();
    rb.velocityWritten_ = rb.angularVelocityWritten_ = false;
    rb.wakeRequest_ = rb.sleepRequest_ = false;
}

void PhysicsScene::writeBack() {
    std::vector<BodySlot*> order;
    for (auto& b : bodies_)
        if (b->inWorld) {
            // Worked out anew each step, as the hierarchy may have changed.
            b->depth = depthOf(b->rb->transform());
            order.push_back(b.get());
        }
    // Parents first, so a child body's world pose is written under its parent's final one.
    std::stable_sort(order.begin(), order.end(),
                     [](const BodySlot* x, const BodySlot* y) { return x->depth < y->depth; });
    std::vector<BodySlot*> written;
    for (BodySlot* b : order) {
        Rigidbody& rb = *b->rb;
        Transform& t = rb.transform();
        const bool moveRequested = rb.movePosition_ || rb.moveRotation_;
        if (!b->kinematic) {
            const btTransform& pose = b->body->getWorldTransform();
            t.setPositionAndRotation(fromBt(pose.getOrigin()), fromBt(pose.getRotation()));
        } else if (moveRequested) {
            // A kinematic body is led by its Transform, so this is written just when a move was
            // requested.
            t.setPositionAndRotation(b->placedPosition, b->placedRotation);
        }
        if (!b->kinematic || moveRequested) {
            // Read back from the Transform, which may round what it was given; poseBody then finds
            // equal values and does not take the write for a move.
            b->placedPosition = t.position();
            b->placedRotation = t.rotation();
            written.push_back(b);
        }
        rb.movePosition_.reset();
        rb.moveRotation_.reset();
        // For a kinematic body this is the velocity Bullet derived from its change of pose.
        rb.velocity_ = fromBt(b->body->getLinearVelocity());
        rb.angularVelocity_ = fromBt(b->body->getAngularVelocity());
        rb.sleeping_ = b->body->getActivationState() == ISLAND_SLEEPING;
    }
    // Only the bodies just written, and what hangs off them, have moved since the pre-step
    // sync; their new stamps are their own doing.
    for (BodySlot* b : written) b->stamp = stampOf(b->rb->transform(), nullptr);
    // Triggers and meshes following a written body are moved at once, so queries after the step
    // find them in place. Their new stamps save the next sync from checking them again.
    for (auto& c : colliders_)
        if (c->object && c->body && std::find(written.begin(), written.end(), c->body) != written.end()) {
            c->stamp = stampOf(c->collider->transform(), nullptr);
            poseStandalone(*c);
        }
    posesSyncedAt_ = Transform::changeCount();
    // After the mark above, so the next sync carries a moved guest's shapes along.
    for (auto& b : bodies_)
        if (b->host) writeBackGuest(*b);
}

// A guest has no Bullet body in the world, so a requested move goes straight to its Transform and
// reaches the host's compound at the next sync.
void PhysicsScene::writeBackGuest(BodySlot& b) {
    Rigidbody& rb = *b.rb;
    if (rb.movePosition_ || rb.moveRotation_) {
        Transform& t = rb.transform();
        t.setPositionAndRotation(rb.movePosition_.value_or(t.position()), rb.moveRotation_.value_or(t.rotation()));
    }
    rb.movePosition_.reset();
    rb.moveRotation_.reset();
    // It rides on its host.
    rb.velocity_ = fromBt(b.host->body->getLinearVelocity());
    // The host's values are passed on as they are, without adding the motion of a point away from
    // its centre.
    rb.angularVelocity_ = fromBt(b.host->body->getAngularVelocity());
    rb.sleeping_ = false;
}

}  // namespace engine::detail
