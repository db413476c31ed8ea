#pragma once
// The closest hit of a convex sweep among the colliders a subclass accepts.
#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/PhysicsScene.h"

namespace engine::detail {

class SweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    ColliderSlot* collider = nullptr;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ProxyInfo* info = PhysicsScene::infoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return info && acceptsObject(*info);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderSlot* c = PhysicsScene::colliderAt(r.m_hitCollisionObject, child);
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() < 1e-12f) return m_closestHitFraction;
        n.normalize();
        if (!c || !acceptsHit(*c, n, r.m_hitFraction)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        collider = c;
        normal = n;
        point = r.m_hitPointLocal;
        return r.m_hitFraction;
    }

protected:
    /// Early out for a whole Bullet object (a body's compound or one collider).
    virtual bool acceptsObject(const ProxyInfo& info) const = 0;
    /// The final word on one collider's hit; `worldNormal` faces the swept shape.
    virtual bool acceptsHit(const ColliderSlot& c, const btVector3& worldNormal, btScalar fraction) const = 0;
};

}  // namespace engine::detail
