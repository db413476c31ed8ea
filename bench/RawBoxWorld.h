#pragma once
// Boxes in a bare Bullet collision world, for benchmarks that hold the engine's queries against
// Bullet's own: closest-hit ray tests with ClosestRayResultCallback, nothing else.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace bench {

class RawBoxWorld {
public:
    RawBoxWorld() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &config_) {}
    ~RawBoxWorld() {
        for (auto& o : objects_) world_.removeCollisionObject(o.get());
    }
    RawBoxWorld(const RawBoxWorld&) = delete;
    RawBoxWorld& operator=(const RawBoxWorld&) = delete;

    /// A box of full extents `size` centred at `position`.
    void add(const engine::Vector3& position, const engine::Vector3& size,
             const engine::Quaternion& rotation = engine::Quaternion::identity()) {
        auto shape = std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f);
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                                              btVector3(position.x, position.y, position.z)));
        world_.addCollisionObject(object.get());
        shapes_.push_back(std::move(shape));
        objects_.push_back(std::move(object));
    }
    /// Brings the broadphase up to date, as a stepped world would be.
    void settle(int passes = 1) {
        for (int i = 0; i < passes; ++i) world_.performDiscreteCollisionDetection();
    }
    /// Whether the ray from `from` along the unit `direction` hits within `length`.
    bool ray(const engine::Vector3& from, const engine::Vector3& direction, float length) const {
        const engine::Vector3 to = from + direction * length;
        btCollisionWorld::ClosestRayResultCallback cb(btVector3(from.x, from.y, from.z), btVector3(to.x, to.y, to.z));
        world_.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
        return cb.hasHit();
    }

private:
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    std::vector<std::unique_ptr<btBoxShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

}  // namespace bench
