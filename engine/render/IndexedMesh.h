#pragma once
// A triangle list with its repeated corners shared: the software rasteriser runs the vertex
// shader once per distinct index of a draw instead of once per corner, so the smooth
// primitives (a coarse capsule has 96 corners but 32 distinct vertices, a coarse sphere 60 but
// 12) cost a fraction of their vertex work. CPU only: tests check it without a window.
#include <cstdint>
#include <vector>

#include "engine/render/PrimitiveMesh.h"

namespace engine {

struct IndexedMesh {
    std::vector<MeshVertex> vertices;
    /// Three a triangle, in the list's order.
    std::vector<std::uint32_t> indices;
};

/// `corners` (vertices 3i, 3i+1, 3i+2 form triangle i) with corners of equal position and
/// normal merged, in order of first use.
IndexedMesh IndexCorners(const std::vector<MeshVertex>& corners);

}  // namespace engine
