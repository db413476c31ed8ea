/*
 * Answers position and path queries on a built Detour mesh. Each query first snaps its world
 * positions to polygons with the mesh's filter, and a polygon reference of 0 means that nothing
 * was found. The data pointer must not be null, as the methods use it without a check.
 */
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>

#include <cstddef>

#include "engine/nav/detail/NavMeshData.h"

namespace engine {

namespace {

constexpr int kMaxPathPolys = 256;

struct Snapped {
    dtPolyRef ref = 0;
    float point[3] = {0, 0, 0};
};

Snapped snap(const detail::NavMeshData& d, const Vector3& p, const float* halfExtents) {
    Snapped s;
    const float at[3] = {p.x, p.y, p.z};
    d.query->findNearestPoly(at, halfExtents, &d.filter, &s.ref, s.point);
    return s;
}

}  // namespace

NavMesh::NavMesh(std::unique_ptr<detail::NavMeshData> data) : data_(std::move(data)) {}

// Defined here, where NavMeshData is a complete type, because the unique_ptr needs that to delete
// it.
NavMesh::~NavMesh() = default;

std::optional<Vector3> NavMesh::SamplePosition(const Vector3& position, float maxDistance) const {
    // Written as a negation so that NaN is rejected along with zero and negative distances.
    if (!(maxDistance > 0)) return std::nullopt;
    const float half[3] = {maxDistance, maxDistance * 2, maxDistance};
    const Snapped s = snap(*data_, position, half);
    if (!s.ref) return std::nullopt;
    const Vector3 found{s.point[0], s.point[1], s.point[2]};
    // The search area is a box, so its corners reach too far: with maxDistance 1, a point 0.9 away
    // in both x and z is about 1.27 away and is refused.
    const Vector3 flat{found.x - position.x, 0, found.z - position.z};
    if (flat.magnitude() > maxDistance) return std::nullopt;
    return found;
}

std::vector<Vector3> NavMesh::CalculatePath(const Vector3& from, const Vector3& to) const {
    const Snapped start = snap(*data_, from, detail::kSnapHalfExtents);
    const Snapped end = snap(*data_, to, detail::kSnapHalfExtents);
    if (!start.ref || !end.ref) return {};
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    // When the end can't be reached, Detour still succeeds and returns the polygons leading to the
    // nearest one it found. The corners computed below then end on that last polygon.
    if (dtStatusFailed(data_->query->findPath(start.ref, end.ref, start.point, end.point, &data_->filter, polys, &count,
                                              kMaxPathPolys)) ||
        count == 0)
        return {};
    float corners[kMaxPathPolys * 3];
    int cornerCount = 0;
    data_->query->findStraightPath(start.point, end.point, polys, count, corners, nullptr, nullptr, &cornerCount,
                                   kMaxPathPolys);
    std::vector<Vector3> out;
    out.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        const float* corner = corners + static_cast<std::ptrdiff_t>(i) * 3;
        out.push_back({corner[0], corner[1], corner[2]});
    }
    return out;
}

int NavMesh::polygonCount() const {
    int count = 0;
    // The const reference selects Detour's public getTile; the non-const overload is private.
    const dtNavMesh& mesh = *data_->mesh;
    // Unused tile slots have no header and are skipped.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) count += tile->header->polyCount;
    return count;
}

}  // namespace engine
