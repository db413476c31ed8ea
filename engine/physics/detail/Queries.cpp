// Ray casts, sphere casts, overlaps and bounds.
#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsScene.h"
#include "engine/physics/detail/SweepCallback.h"

namespace engine::detail {

namespace {

// A cast shorter than this from its start is the shape overlapping something where it began.
constexpr float kStartOverlap = 1e-5f;

// Coarse test before any geometry is touched. A compound's layerBits join the layers of its
// children, so passing here means only that some child may match; passesCollider settles each hit.
// Objects without a ProxyInfo are skipped.
bool passesObject(const ProxyInfo* info, const QueryFilter& f) {
    return info && (info->layerBits & static_cast<uint32_t>(f.layerMask)) != 0 && (f.triggers || !info->trigger);
}

// Exact test for the one collider that was hit. With layerMask 5 (binary 101), layers 0 and 2 pass
// and layer 1 does not, even when all three share a compound.
bool passesCollider(const ColliderSlot* c, const QueryFilter& f) {
    return c && ((f.layerMask >> c->layer) & 1) != 0 && (f.triggers || !c->trigger);
}

// Serves both ray queries: with all false it keeps the nearest accepted hit in best, with all true
// it gathers every accepted hit, unsorted, in hits.
struct RayHits : btCollisionWorld::RayResultCallback {
    struct Hit {
        ColliderSlot* collider;
        btScalar fraction;
        btVector3 normal;
    };
    RayHits(QueryFilter f, bool collectAll) : filter(f), all(collectAll) {
        // Triangles met from behind do not count, so a ray that starts inside a closed,
        // outward-facing mesh leaves it without a hit.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    QueryFilter filter;
    bool all;
    Hit best{nullptr, 1, {0, 0, 0}};
    std::vector<Hit> hits;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return passesObject(PhysicsScene::infoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound Bullet puts the child's index in m_triangleIndex; for a mesh it is a
        // triangle number. Without shape info, -1 stands for no child.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderSlot* c = PhysicsScene::colliderAt(r.m_collisionObject, child);
        // Returning the unchanged fraction leaves the ray at its present length, so a filtered
        // collider does not hide what lies behind it.
        if (!passesCollider(c, filter)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() > 0) n.normalize();
        m_collisionObject = r.m_collisionObject;
        if (all) {
            hits.push_back({c, r.m_hitFraction, n});
            // m_closestHitFraction is never lowered in this mode. Shortening the ray here would
            // make Bullet drop hits farther along it.
            return m_closestHitFraction;
        }
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        // Shortens the ray to this hit, so Bullet can skip whatever lies beyond it.
        m_closestHitFraction = r.m_hitFraction;
        best = {c, r.m_hitFraction, n};
        return r.m_hitFraction;
    }
};

// Sweep filter for sphereCast. It needs the sweep's length because Bullet reports fractions, while
// the start overlap limit is a distance.
class SphereSweep : public SweepCallback {
public:
    explicit SphereSweep(QueryFilter f, float length) : filter_(f), length_(length) {}

protected:
    bool acceptsObject(const ProxyInfo& info) const override { return passesObject(&info, filter_); }
    bool acceptsHit(const ColliderSlot& c, const btVector3&, btScalar fraction) const override {
        // Ignores what the sphere already overlaps at its origin, so the cast can go on to the
        // next obstacle. Over a length of 100, a fraction of 1e-8 is a distance of 1e-6, below the
        // limit, and is refused.
        return passesCollider(&c, filter_) && fraction * length_ > kStartOverlap;
    }

private:
    QueryFilter filter_;
    float length_;
};

// Collects the colliders touching a query object. A pair can yield several contact points, so
// found may hold the same slot repeatedly; overlapSphere removes the repeats.
struct OverlapHits : btCollisionWorld::ContactResultCallback {
    OverlapHits(QueryFilter f, const btCollisionObject* query) : filter(f), self(query) {}
    QueryFilter filter;
    const btCollisionObject* self;
    std::vector<ColliderSlot*> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return passesObject(PhysicsScene::infoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points that are close but still apart. A positive distance is a gap;
        // zero or less is touching or penetrating.
        if (cp.getDistance() > 0) return 0;
        // Bullet may pass the query object on either side, so the other side is looked up, with
        // the index that belongs to it.
        const bool selfFirst = w0->getCollisionObject() == self;
        ColliderSlot* c = PhysicsScene::colliderAt(selfFirst ? w1->getCollisionObject() : w0->getCollisionObject(),
                                                   selfFirst ? index1 : index0);
        if (passesCollider(c, filter)) found.push_back(c);
        return 0;
    }
};

// Queries stop at a finite length: Bullet's rays need an end point.
bool rayOf(const Vector3& direction, float maxDistance, Vector3& outDirection, float& outLength) {
    // Callers run this before prepareQuery, so a refused query costs no sync. An infinite
    // maxDistance is cut to kMaxQueryDistance; a zero, negative or NaN one fails the length test
    // below.
    outDirection = direction.normalized();
    outLength = std::min(maxDistance, PhysicsWorld::kMaxQueryDistance);
    return outDirection.sqrMagnitude() > 0 && outLength > 0;
}

RaycastHit makeHit(const ColliderSlot& c, const Vector3& point, const btVector3& normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = fromBt(normal);
    hit.distance = distance;
    hit.collider = c.collider;
    // Names the collider's own body, not the host whose compound may be carrying the shape, so a
    // hosted body is still reported as itself.
    hit.rigidbody = c.body ? c.body->rb : nullptr;
    hit.gameObject = &c.collider->bodyObject();
    return hit;
}

}  // namespace

// Casts a segment from origin to origin + dir * length and turns the winning fraction back into a
// distance: a fraction of 0.3 over a length of 50 is a hit 15 units away.
std::optional<RaycastHit> PhysicsScene::raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                QueryFilter filter) {
    Vector3 dir;
    float length;
    if (!rayOf(direction, maxDistance, dir, length)) return std::nullopt;
    prepareQuery();
    RayHits hits(filter, false);
    dynamics_->rayTest(toBt(origin), toBt(origin + dir * length), hits);
    if (!hits.best.collider) return std::nullopt;
    const float distance = hits.best.fraction * length;
    return makeHit(*hits.best.collider, origin + dir * distance, hits.best.normal, distance);
}

std::vector<RaycastHit> PhysicsScene::raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 QueryFilter filter) {
    Vector3 dir;
    float length;
    if (!rayOf(direction, maxDistance, dir, length)) return {};
    prepareQuery();
    RayHits hits(filter, true);
    dynamics_->rayTest(toBt(origin), toBt(origin + dir * length), hits);
    // One hit per collider (a mesh can be entered more than once), nearest first.
    std::sort(hits.hits.begin(), hits.hits.end(), [](const RayHits::Hit& a, const RayHits::Hit& b) {
        // Equal fractions fall back to the order of entry, so the result does not depend on the
        // order in which Bullet visits objects.
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->serial < b.collider->serial;
    });
    std::vector<RaycastHit> out;
    std::vector<const ColliderSlot*> seen;
    for (const RayHits::Hit& h : hits.hits) {
        // The list is already sorted, so the first entry of a collider is its nearest hit and
        // later ones can be dropped.
        if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) continue;
        seen.push_back(h.collider);
        const float distance = h.fraction * length;
        out.push_back(makeHit(*h.collider, origin + dir * distance, h.normal, distance));
    }
    return out;
}

std::optional<RaycastHit> PhysicsScene::sphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                   float maxDistance, QueryFilter filter) {
    Vector3 dir;
    float length;
    if (!rayOf(direction, maxDistance, dir, length)) return std::nullopt;
    prepareQuery();
    // A zero or negative radius becomes a tiny sphere rather than a degenerate shape.
    btSphereShape sphere(std::max(radius, 1e-4f));
    SphereSweep sweep(filter, length);
    const btQuaternion identity = btQuaternion::getIdentity();
    dynamics_->convexSweepTest(&sphere, btTransform(identity, toBt(origin)),
                               btTransform(identity, toBt(origin + dir * length)), sweep);
    if (!sweep.collider) return std::nullopt;
    // The distance is how far the sphere's centre travelled, not how far the contact point is from
    // the origin: a fraction of 0.25 over a length of 20 gives 5.
    return makeHit(*sweep.collider, fromBt(sweep.point), sweep.normal, sweep.m_closestHitFraction * length);
}

std::vector<Collider*> PhysicsScene::overlapSphere(const Vector3& center, float radius, QueryFilter filter) {
    // Written as a negated comparison so that NaN is refused along with negative radii. Zero is
    // allowed and is raised to the smallest sphere below.
    if (!(radius >= 0)) return {};
    prepareQuery();
    btSphereShape sphere(std::max(radius, 1e-4f));
    // A temporary object that is never added to the world. The shape is declared before it and so
    // outlives it.
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    OverlapHits hits(filter, &query);
    dynamics_->contactTest(&query, hits);
    // Serials differ between slots, so sorting by them puts repeats side by side, as std::unique
    // needs, and returns the colliders in entry order.
    std::sort(hits.found.begin(), hits.found.end(),
              [](const ColliderSlot* a, const ColliderSlot* b) { return a->serial < b->serial; });
    hits.found.erase(std::unique(hits.found.begin(), hits.found.end()), hits.found.end());
    std::vector<Collider*> out;
    out.reserve(hits.found.size());
    for (const ColliderSlot* c : hits.found) out.push_back(c->collider);
    return out;
}

Bounds PhysicsScene::bounds(const Collider& c) {
    prepareQuery();
    const ColliderSlot* slot = c.slot_;
    btVector3 lo, hi;
    // The collider has a Bullet object of its own, so that object's pose places the shape.
    if (slot && slot->object) {
        slot->shape->getAabb(slot->object->getWorldTransform(), lo, hi);
    } else if (slot && slot->host && slot->childIndex >= 0 && !slot->host->shapeDirty) {
        // The shape is carried by the host's body. In a compound its pose is the body's pose times
        // the child's; without one the shape sits at the body's pose itself. A dirty host is
        // excluded above because childIndex may not match its compound.
        const BodySlot& b = *slot->host;
        const btTransform& pose = b.body->getWorldTransform();
        slot->shape->getAabb(b.compound ? pose * b.compound->getChildTransform(slot->childIndex) : pose, lo, hi);
    } else {
        // No placed shape to measure: the answer is a box of no size at the object's position.
        return Bounds(c.transform().position(), Vector3());
    }
    return Bounds::FromMinMax(fromBt(lo), fromBt(hi));
}

std::optional<Bounds> PhysicsScene::bodyBounds(const Rigidbody& rb) {
    prepareQuery();
    std::optional<Bounds> out;
    if (!rb.slot_) return out;
    for (const auto& c : colliders_) {
        // Matches on the owning body rather than the host, so colliders lent to another body's
        // compound still count for their owner and not for the host.
        if (c->body != rb.slot_) continue;
        const Bounds b = bounds(*c->collider);
        if (!out) {
            // The first box seeds the union. Starting from a default Bounds instead would pull its
            // own position into the result.
            out = b;
        } else {
            out->Encapsulate(b.min());
            out->Encapsulate(b.max());
        }
    }
    return out;
}

}  // namespace engine::detail
