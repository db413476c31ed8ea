#include "engine/render/BakePatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

constexpr int kLargestBlock = 16;

class PatchMesher {
public:
    PatchMesher(const FacePatch& patch, const LightBakeInput& input, float tolerance, BakedChunk& chunk)
        : patch_(patch), tolerance_(tolerance), chunk_(chunk) {
        for (int s = 0; s < BakedChunk::kLampSlots; ++s) {
            const int lamp = chunk.lamps[s];
            if (lamp < 0 || lamp >= static_cast<int>(input.lights.size())) continue;
            const Color& c = input.lights[lamp].color;
            lampScale_[s] = std::max({1.0f, c.r, c.g, c.b});
        }
        leaf_.assign(patch.cells.size(), 0);
        originU_ = patch.cellsU;
        originV_ = patch.cellsV;
        for (int j = 0; j < patch.cellsV; ++j)
            for (int i = 0; i < patch.cellsU; ++i) {
                if (patch.cells[cellIndex(i, j)] != FacePatch::Cell::Here) continue;
                leaf_[cellIndex(i, j)] = 1;
                originU_ = std::min(originU_, i);
                originV_ = std::min(originV_, j);
            }
    }

    void run() {
        if (tolerance_ > 0 && (patch_.cellsU > 1 || patch_.cellsV > 1))
            for (int size = 2; size <= kLargestBlock; size *= 2) mergeBlocksOf(size);
        for (int j = 0; j < patch_.cellsV; ++j)
            for (int i = 0; i < patch_.cellsU; ++i) {
                const int size = leaf_[cellIndex(i, j)];
                if (size > 0 && (i - originU_) % spanU(size) == 0 && (j - originV_) % spanV(size) == 0)
                    emitBlock(i, j, size);
            }
    }

private:
    std::size_t cellIndex(int i, int j) const {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(patch_.cellsU) + static_cast<std::size_t>(i);
    }
    /// A block's cells along each side: a face one cell wide (a wall's top, a kerb) joins its
    /// cells along its length only.
    int spanU(int size) const { return patch_.cellsU == 1 ? 1 : size; }
    int spanV(int size) const { return patch_.cellsV == 1 ? 1 : size; }
    bool inGrid(int i, int j) const { return i >= 0 && j >= 0 && i < patch_.cellsU && j < patch_.cellsV; }
    int vertexAt(int i, int j) const {
        return patch_.vertices[static_cast<std::size_t>(j) * static_cast<std::size_t>(patch_.cellsU + 1) +
                               static_cast<std::size_t>(i)];
    }
    const BakedVertex& lit(int i, int j) const { return chunk_.vertices[static_cast<std::size_t>(vertexAt(i, j))]; }

    /// The light values a grid point must keep: its light and each lamp slot's weight at the
    /// lamp's colour.
    std::array<float, 7> shadeOf(const BakedVertex& v) const {
        return {v.light.x,
                v.light.y,
                v.light.z,
                v.lampWeights[0] * lampScale_[0],
                v.lampWeights[1] * lampScale_[1],
                v.lampWeights[2] * lampScale_[2],
                v.lampWeights[3] * lampScale_[3]};
    }

    /// Whether the two triangles of the block's corners give every grid point inside it its light.
    bool even(int i0, int j0, int su, int sv) const {
        const auto c00 = shadeOf(lit(i0, j0)), c10 = shadeOf(lit(i0 + su, j0));
        const auto c11 = shadeOf(lit(i0 + su, j0 + sv)), c01 = shadeOf(lit(i0, j0 + sv));
        for (int j = 0; j <= sv; ++j)
            for (int i = 0; i <= su; ++i) {
                const float u = static_cast<float>(i) / static_cast<float>(su);
                const float v = static_cast<float>(j) / static_cast<float>(sv);
                const auto here = shadeOf(lit(i0 + i, j0 + j));
                for (std::size_t k = 0; k < here.size(); ++k) {
                    // The block's diagonal runs from its first corner to its third.
                    const float flat = u >= v ? c00[k] + (c10[k] - c00[k]) * u + (c11[k] - c10[k]) * v
                                              : c00[k] + (c11[k] - c01[k]) * u + (c01[k] - c00[k]) * v;
                    if (std::abs(here[k] - flat) > tolerance_) return false;
                }
            }
        return true;
    }

    /// Joins the neighbouring blocks of size / 2 (four, or two on a face one cell wide), each
    /// whole, into one where the light is even.
    void mergeBlocksOf(int size) {
        const int half = size / 2, su = spanU(size), sv = spanV(size);
        for (int j0 = originV_; j0 + sv <= patch_.cellsV; j0 += sv)
            for (int i0 = originU_; i0 + su <= patch_.cellsU; i0 += su) {
                bool whole = true;
                for (int j = j0; j < j0 + sv && whole; ++j)
                    for (int i = i0; i < i0 + su && whole; ++i) whole = leaf_[cellIndex(i, j)] == half;
                if (!whole || !even(i0, j0, su, sv)) continue;
                for (int j = j0; j < j0 + sv; ++j)
                    for (int i = i0; i < i0 + su; ++i) leaf_[cellIndex(i, j)] = size;
            }
    }

    /// Whether grid point (pi, pj) on a block's edge must be a vertex of it because of cell
    /// (ci, cj) across the edge: that cell's own block has a corner there, or another chunk
    /// draws the cell (and keeps every grid point along the chunk's border).
    bool neededBy(int ci, int cj, int pi, int pj) const {
        if (!inGrid(ci, cj)) return false;
        const FacePatch::Cell state = patch_.cells[cellIndex(ci, cj)];
        if (state == FacePatch::Cell::Elsewhere) return true;
        if (state != FacePatch::Cell::Here) return false;
        const int size = leaf_[cellIndex(ci, cj)];
        const int su = spanU(size), sv = spanV(size);
        const int oi = ci - (ci - originU_) % su, oj = cj - (cj - originV_) % sv;
        return (pi == oi || pi == oi + su) && (pj == oj || pj == oj + sv);
    }

    void triangle(int a, int b, int c) {
        const auto ua = static_cast<std::uint32_t>(a), ub = static_cast<std::uint32_t>(b),
                   uc = static_cast<std::uint32_t>(c);
        chunk_.indices.insert(chunk_.indices.end(), {ua, patch_.clockwise ? ub : uc, patch_.clockwise ? uc : ub});
    }

    void emitBlock(int i0, int j0, int size) {
        const int i1 = i0 + spanU(size), j1 = j0 + spanV(size);
        // Its outline counter-clockwise in (u, v), as the cells' own corners run.
        std::vector<int>& outline = outline_;
        outline.clear();
        for (int i = i0; i < i1; ++i)
            if (i == i0 || neededBy(i - 1, j0 - 1, i, j0) || neededBy(i, j0 - 1, i, j0))
                outline.push_back(vertexAt(i, j0));
        for (int j = j0; j < j1; ++j)
            if (j == j0 || neededBy(i1, j - 1, i1, j) || neededBy(i1, j, i1, j)) outline.push_back(vertexAt(i1, j));
        for (int i = i1; i > i0; --i)
            if (i == i1 || neededBy(i - 1, j1, i, j1) || neededBy(i, j1, i, j1)) outline.push_back(vertexAt(i, j1));
        for (int j = j1; j > j0; --j)
            if (j == j1 || neededBy(i0 - 1, j - 1, i0, j) || neededBy(i0 - 1, j, i0, j))
                outline.push_back(vertexAt(i0, j));
        if (outline.size() == 4) {
            triangle(outline[0], outline[1], outline[2]);
            triangle(outline[0], outline[2], outline[3]);
            return;
        }
        // Points along its edges (only ever on a block two or more cells a side, as a face one
        // cell wide has no neighbours along its length): a fan from its middle, a grid point.
        const int middle = vertexAt(i0 + size / 2, j0 + size / 2);
        for (std::size_t k = 0; k < outline.size(); ++k)
            triangle(middle, outline[k], outline[(k + 1) % outline.size()]);
    }

    const FacePatch& patch_;
    float tolerance_;
    BakedChunk& chunk_;
    std::array<float, BakedChunk::kLampSlots> lampScale_{};
    /// Per cell: the side (on a face one cell wide, the length) of the block it is drawn in, 0
    /// when it is not drawn here.
    std::vector<int> leaf_;
    /// The first cell drawn here along each side: blocks are laid from it, so where a face runs
    /// past a chunk's border they start on that border rather than straddle it.
    int originU_ = 0, originV_ = 0;
    std::vector<int> outline_;
};

}  // namespace

void TriangulatePatch(const FacePatch& patch, const LightBakeInput& input, float tolerance, BakedChunk& chunk) {
    PatchMesher(patch, input, tolerance, chunk).run();
}

void DropUnusedVertices(BakedChunk& chunk) {
    std::vector<std::uint32_t> renumbered(chunk.vertices.size(), 0);
    std::vector<bool> used(chunk.vertices.size(), false);
    for (std::uint32_t i : chunk.indices) used[i] = true;
    std::size_t kept = 0;
    for (std::size_t v = 0; v < chunk.vertices.size(); ++v) {
        if (!used[v]) continue;
        renumbered[v] = static_cast<std::uint32_t>(kept);
        chunk.vertices[kept++] = chunk.vertices[v];
    }
    chunk.vertices.resize(kept);
    for (std::uint32_t& i : chunk.indices) i = renumbered[i];
}

}  // namespace engine
