#pragma once
// The static geometry as solids that rays can hit, for the light bake's shadows and occlusion
// and for finding the floor under a point. Each solid is a primitive in its own unit frame
// (boxes exact; spheres, capsules, cylinders and cones as their round bodies), found through
// a grid over x-z so a short ray only tests what stands near it. CPU only.
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/MeshRenderer.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class StaticOccluders {
public:
    /// Adds a solid of `shape` (unit-sized, see MeshRenderer.h) placed by `model`; returns its
    /// index. Planes, quads and custom meshes are too thin to block and are left out (-1).
    int add(PrimitiveShape shape, const Matrix4x4& model);
    /// Distance along the unit direction `dir` from `from` to the first solid hit within
    /// `length`, skipping solid `skip`; none when nothing is hit.
    std::optional<float> firstHit(const Vector3& from, const Vector3& dir, float length, int skip = -1) const;
    /// The height of the first solid's surface straight below `point`, at most `maxDrop` down.
    std::optional<float> groundBelow(const Vector3& point, float maxDrop) const;
    /// Whether `point` lies inside a solid other than `skip`.
    bool inside(const Vector3& point, int skip = -1) const;
    /// The highest point of any solid (rays climbing past it hit nothing).
    float top() const { return top_; }
    int size() const { return static_cast<int>(solids_.size()); }

private:
    struct Solid {
        PrimitiveShape shape;
        Matrix4x4 worldToLocal;
        Vector3 min, max;
    };
    static constexpr float kCell = 4;
    long long cellKey(int x, int z) const { return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(z); }
    std::optional<float> hitSolid(const Solid& s, const Vector3& from, const Vector3& dir, float length) const;

    std::vector<Solid> solids_;
    std::unordered_map<long long, std::vector<int>> grid_;
    float top_ = -1e30f;
    mutable std::vector<unsigned> stamps_;
    mutable unsigned stamp_ = 0;
};

}  // namespace engine
