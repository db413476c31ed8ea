/*
 * Builds a single-tile navigation mesh from level triangles with Recast and loads it into Detour.
 * The triangles become a voxel heightfield, which is filtered, eroded by the agent's radius, split
 * into regions, traced into contours and turned into polygons with height detail. Each step
 * consumes the result of the one before, so their order is fixed. Any failure ends the build with
 * a null mesh and a message; success gives a mesh and an empty message.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <cmath>
#include <string>
#include <vector>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/nav/detail/NavMeshData.h"

namespace engine {

namespace {

// Keeps Recast's first error, which is the one that explains the failure.
class RecastLog : public rcContext {
public:
    std::string firstError;

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        // Copies by length rather than relying on a terminator, and ignores later errors, which
        // often only follow from the first.
        if (category == RC_LOG_ERROR && firstError.empty())
            firstError.assign(message, static_cast<std::size_t>(length));
    }
};

// Lets unique_ptr release each Recast object with its matching free function, so every early
// return below cleans up.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Set on walkable polygons and required by the query filter, so the two uses must agree.
constexpr unsigned short kWalkableFlag = 1;

NavMeshBuildResult failure(std::string why) { return {nullptr, std::move(why)}; }

std::string settingsProblem(const NavMeshSettings& s) {
    // The comparisons are negated so that NaN fails them too. Cell sizes must be above zero
    // because they are divisors below.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0)) return "cell size and height must be positive";
    if (!(s.agentRadius >= 0) || !(s.agentHeight > 0) || !(s.agentClimb >= 0))
        return "agent radius, height and climb are out of range";
    if (!(s.maxSlope >= 0 && s.maxSlope < 90)) return "the maximum slope must be in [0, 90) degrees";
    return {};
}

}  // namespace

NavMeshBuildResult NavMeshBuilder::Build(const NavMeshGeometry& g, const NavMeshSettings& s) {
    if (std::string problem = settingsProblem(s); !problem.empty())
        return failure("bad navigation settings: " + problem);
    if (g.empty()) return failure("there is no level geometry to build a navigation mesh from");

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Recast counts in whole cells, so each value is rounded to the strict side: height and radius
    // up, climb down. With a cell height of 0.25, a height of 1.8 gives 8 cells and a climb of 0.4
    // gives 1; with a cell size of 0.3, a radius of 0.4 gives 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // Edges are limited to 12 world units, given in cells: a cell size of 0.25 gives 48.
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = std::max(s.minRegionCells, 0);
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = s.cellSize * 6;
    cfg.detailSampleMaxError = s.cellHeight;
    const float* verts = g.vertices.data();
    const int nverts = g.vertexCount();
    const int* tris = g.triangles.data();
    const int ntris = g.triangleCount();
    rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    RecastLog log;
    // Names the step and adds Recast's own error if it logged one. It captures the log by
    // reference, so it sees errors logged after this point.
    auto failed = [&log](const char* step) {
        return failure(std::string("navigation mesh build failed at ") + step +
                       (log.firstError.empty() ? "" : ": " + log.firstError));
    };
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&log, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return failed("the heightfield");
    // Every triangle starts as unwalkable; the marking step only changes those that face up and
    // are less steep than the slope limit.
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), RC_NULL_AREA);
    rcMarkWalkableTriangles(&log, cfg.walkableSlopeAngle, verts, nverts, tris, ntris, areas.data());
    if (!rcRasterizeTriangles(&log, verts, nverts, tris, areas.data(), ntris, *solid, cfg.walkableClimb))
        return failed("rasterizing");
    // This filter can make spans walkable, such as a kerb low enough to step on, while the next
    // two only take walkability away at ledges and under low ceilings. It therefore runs first.
    rcFilterLowHangingWalkableObstacles(&log, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&log, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&log, cfg.walkableHeight, *solid);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&log, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
        return failed("the compact heightfield");
    // The compact copy replaces the solid heightfield, which is freed early to lower peak memory.
    solid.reset();
    // Pulls the walkable area back from walls and edges by the agent's radius, so that an agent's
    // centre can stand anywhere on the final polygons.
    if (!rcErodeWalkableArea(&log, cfg.walkableRadius, *compact)) return failed("eroding");
    // The region step floods outwards from the places farthest from an edge, so it needs these
    // distances first.
    if (!rcBuildDistanceField(&log, *compact)) return failed("the distance field");
    // The border size is 0 because the mesh is one tile with no neighbours to join.
    if (!rcBuildRegions(&log, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return failed("the regions");
    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&log, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return failed("the contours");
    PolyMesh polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&log, *contours, cfg.maxVertsPerPoly, *polys)) return failed("the polygons");
    PolyMeshDetail detailMesh(rcAllocPolyMeshDetail());
    if (!detailMesh ||
        !rcBuildPolyMeshDetail(&log, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detailMesh))
        return failed("the detail mesh");
    // Checked before Detour, which rejects an empty mesh, so that the message names the real
    // cause.
    if (polys->npolys == 0) return failure("the level geometry has no walkable ground");
    // Detour's filter passes only polygons that share a flag with it, so a polygon left at 0 can't
    // be found or crossed.
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detailMesh->meshes;
    params.detailVerts = detailMesh->verts;
    params.detailVertsCount = detailMesh->nverts;
    params.detailTris = detailMesh->tris;
    params.detailTriCount = detailMesh->ntris;
    // Detour takes these in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    // The polygon vertices are whole cells counted from bmin, so Detour needs both cell sizes to
    // turn them back into world positions.
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The bounding volume tree speeds up finding the polygons near a point.
    params.buildBvTree = true;
    unsigned char* tileData = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tileData, &tileSize)) return failure("Detour refused the polygon mesh");

    auto data = std::make_unique<detail::NavMeshData>();
    data->mesh = dtAllocNavMesh();
    // The mesh owns the tile data only once it has taken it.
    if (!data->mesh || dtStatusFailed(data->mesh->init(tileData, tileSize, DT_TILE_FREE_DATA))) {
        dtFree(tileData);
        return failure("Detour could not load the navigation mesh");
    }
    data->query = dtAllocNavMeshQuery();
    // 2048 is the limit on search nodes. A path search that runs out of them returns a partial
    // path towards the target.
    if (!data->query || dtStatusFailed(data->query->init(data->mesh, 2048)))
        return failure("Detour could not set up navigation mesh queries");
    data->filter.setIncludeFlags(kWalkableFlag);
    return {std::make_shared<NavMesh>(std::move(data)), {}};
}

}  // namespace engine
