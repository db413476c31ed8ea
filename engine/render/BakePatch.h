#pragma once
// The triangles of a flat face of the bake, thinned where its baked light is even. The bake cuts
// each face into cells of about a metre so lamp pools and corners shade smoothly; where the light
// over a rectangle of cells is what its corners would give anyway, the rectangle is drawn as one
// quad instead, which the software rasteriser pays for far less (fewer triangles to set up, fewer
// part-covered pixel blocks along their edges). Blocks are laid row by row from the first free
// cell, each as large as its light allows (up to 16 cells a side, the squarer of two as large),
// so where the light changes across one direction only (a wall's foot, a shadow's edge along a
// wall) long blocks still run beside the change. Each chunk a face crosses lays its own blocks,
// so none straddles a chunk's border. A block's edges take every grid point where a
// neighbouring block ends, in its chunk or across the border, so no crack opens between them.
// CPU only: tests check it without a window.
#include <cstdint>
#include <vector>

#include "engine/render/LightBake.h"

namespace engine {

/// A flat face's grid of cells inside one chunk, as the bake cut it.
struct FacePatch {
    enum class Cell : std::uint8_t {
        None,       ///< not drawn (buried in another solid)
        Here,       ///< drawn in this chunk
        Elsewhere,  ///< drawn in another chunk
    };
    int cellsU = 0, cellsV = 0;
    /// The chunk vertex at each grid point, (cellsU + 1) a row, row j after row j - 1; -1 where no
    /// cell of this chunk touches the point.
    std::vector<int> vertices;
    /// cellsU a row, in the same order.
    std::vector<Cell> cells;
    /// Whether the grid's (u, v) order runs clockwise seen from outside.
    bool clockwise = true;
    /// The chunk whose vertices `vertices` names and whose triangles these cells become.
    BakedChunk* chunk = nullptr;
};

/// Appends a face's triangles (clockwise seen from outside) to each part's chunk, its lit
/// vertices in the chunk's vertices, as LightBakeInput::evenLightTolerance allows (0 keeps
/// every cell). `parts` are the face's patches in each chunk it crosses, all on the same grid:
/// blocks along a chunk's border keep the grid points where the other chunk's blocks end.
void TriangulateFace(const std::vector<FacePatch>& parts, const LightBakeInput& input, float tolerance);

/// Drops the vertices no triangle of the chunk uses.
void DropUnusedVertices(BakedChunk& chunk);

}  // namespace engine
