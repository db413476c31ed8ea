#pragma once
// An axis-aligned box in world space.
#include "engine/core/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    /// Half the size on each axis.
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& inCenter, const Vector3& inSize) : center(inCenter), extents(inSize * 0.5f) {}
    static constexpr Bounds FromMinMax(const Vector3& inMin, const Vector3& inMax) {
        return Bounds((inMin + inMax) * 0.5f, inMax - inMin);
    }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr bool Contains(const Vector3& p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    /// The point of the box nearest to `p` (p itself when inside).
    constexpr Vector3 ClosestPoint(const Vector3& p) const { return Vector3::Max(min(), Vector3::Min(max(), p)); }
    constexpr void Encapsulate(const Vector3& p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
};

}  // namespace engine
