#pragma once
// The Detour objects behind a NavMesh (engine internal).
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine::detail {

struct NavMeshData {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    /// Every walkable polygon carries flag 1; the default filter accepts it.
    dtQueryFilter filter;

    NavMeshData() = default;
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;
    ~NavMeshData() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

/// Half the box a point is snapped to the mesh within: horizontal, vertical, horizontal.
inline constexpr float kSnapHalfExtents[3] = {2.0f, 4.0f, 2.0f};

}  // namespace engine::detail
