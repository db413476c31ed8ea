#pragma once
// A built navigation mesh (Detour), shared by the agents of a world. Positions in world space.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace engine {

namespace detail {
struct NavMeshData;
}

class NavMesh {
public:
    explicit NavMesh(std::unique_ptr<detail::NavMeshData> data);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// The nearest point on the mesh within `maxDistance` (horizontally; twice that vertically).
    std::optional<Vector3> SamplePosition(const Vector3& position, float maxDistance) const;
    /// Corners of the shortest path from `from` to `to` (both snapped to the mesh), including
    /// both ends; empty when either is off the mesh or no path joins them. A path that cannot
    /// reach `to` ends at the nearest reachable point.
    std::vector<Vector3> CalculatePath(const Vector3& from, const Vector3& to) const;
    int polygonCount() const;

    detail::NavMeshData& data() const { return *data_; }

private:
    std::unique_ptr<detail::NavMeshData> data_;
};

}  // namespace engine
