#pragma once
// Conversions between the engine's math and Bullet's. Both use the same quaternion and
// cross-product formulas, so components map one to one.
#include <btBulletCollisionCommon.h>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine::detail {

inline btVector3 toBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBt(const Vector3& position, const Quaternion& rotation) {
    return btTransform(toBt(rotation), toBt(position));
}
inline Vector3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace engine::detail
