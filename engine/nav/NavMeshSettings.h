#pragma once
// How a navigation mesh is built: the agent it is made for and the voxel grid it is traced on.
// Lengths in metres, angles in degrees.
#include "engine/physics/LayerMask.h"

namespace engine {

struct NavMeshSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    /// Highest ledge an agent steps up.
    float agentClimb = 0.4f;
    /// Steepest walkable ground.
    float maxSlope = 45.0f;
    /// Horizontal and vertical voxel size; smaller is finer and slower to build.
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    /// Islands of walkable ground smaller than this many square cells are dropped.
    int minRegionCells = 64;
    /// Layers whose static colliders count as level geometry.
    int layerMask = LayerMask::AllLayers;

    bool operator==(const NavMeshSettings&) const = default;
};

}  // namespace engine
