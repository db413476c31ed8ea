#pragma once
// The triangles of a flat face of the bake, thinned where its baked light is even. The bake cuts
// each face into cells of about a metre so lamp pools and corners shade smoothly; where the light
// over a square block of cells is what its corners would give anyway, the block is drawn as one
// quad instead, which the software rasteriser pays for far less (fewer triangles to set up, fewer
// part-covered pixel blocks along their edges). Blocks of 2, 4, 8 … cells on a side are tried,
// laid from the first cell the chunk draws (a face's grid seldom starts on a chunk's border),
// and on a face one cell wide (a wall's top) blocks of 2, 4, 8 … cells along its length;
// a block's edges take every grid point where a smaller neighbour ends, so no crack opens between
// them, and cells along a chunk's border keep every grid point on it for the neighbouring chunk.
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
};

/// Appends the patch's triangles (clockwise seen from outside) to `chunk.indices`, its lit
/// vertices in `chunk.vertices`, as LightBakeInput::evenLightTolerance allows (0 keeps every
/// cell).
void TriangulatePatch(const FacePatch& patch, const LightBakeInput& input, float tolerance, BakedChunk& chunk);

/// Drops the vertices no triangle of the chunk uses.
void DropUnusedVertices(BakedChunk& chunk);

}  // namespace engine
