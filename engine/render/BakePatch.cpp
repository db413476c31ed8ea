#include "engine/render/BakePatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

constexpr int kLargestBlock = 16;

/// The cells a block covers: from cell (i0, j0), u cells along the grid's rows and v along its
/// columns; u = 0 for a cell not drawn here.
struct Block {
    int i0 = 0, j0 = 0, u = 0, v = 0;
};

class PatchMesher {
public:
    PatchMesher(const FacePatch& patch, const LightBakeInput& input, float tolerance)
        : patch_(patch), tolerance_(tolerance), chunk_(*patch.chunk) {
        for (int s = 0; s < BakedChunk::kLampSlots; ++s) {
            const int lamp = chunk_.lamps[s];
            if (lamp < 0 || lamp >= static_cast<int>(input.lights.size())) continue;
            const Color& c = input.lights[lamp].color;
            lampScale_[s] = std::max({1.0f, c.r, c.g, c.b});
        }
        block_.assign(patch.cells.size(), Block{});
    }

    /// Covers the cells drawn here with blocks, as large as the light allows where it is even;
    /// the blocks then stay as they are.
    void join() {
        for (int j = 0; j < patch_.cellsV; ++j)
            for (int i = 0; i < patch_.cellsU; ++i)
                if (free(i, j)) place(tolerance_ > 0 ? largestEvenBlockAt(i, j) : Block{i, j, 1, 1});
    }

    /// Emits every block drawn here; `parts` are the face's patches in every chunk (this one
    /// among them), whose blocks along the chunks' borders set the grid points kept there.
    void emit(const std::vector<PatchMesher>& parts, const std::vector<int>& drawnBy) {
        parts_ = &parts;
        drawnBy_ = &drawnBy;
        for (int j = 0; j < patch_.cellsV; ++j)
            for (int i = 0; i < patch_.cellsU; ++i) {
                const Block& b = block_[cellIndex(i, j)];
                if (b.u > 0 && b.i0 == i && b.j0 == j) emitBlock(b);
            }
    }

    /// Whether the block drawing cell (ci, cj) here has a corner at grid point (pi, pj).
    bool cornerAt(int ci, int cj, int pi, int pj) const {
        const Block& b = block_[cellIndex(ci, cj)];
        return b.u > 0 && (pi == b.i0 || pi == b.i0 + b.u) && (pj == b.j0 || pj == b.j0 + b.v);
    }

private:
    std::size_t cellIndex(int i, int j) const {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(patch_.cellsU) + static_cast<std::size_t>(i);
    }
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
    bool even(const Block& b) const {
        const int i0 = b.i0, j0 = b.j0, su = b.u, sv = b.v;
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

    bool free(int i, int j) const {
        return patch_.cells[cellIndex(i, j)] == FacePatch::Cell::Here && block_[cellIndex(i, j)].u == 0;
    }

    void place(const Block& b) {
        for (int j = b.j0; j < b.j0 + b.v; ++j)
            for (int i = b.i0; i < b.i0 + b.u; ++i) block_[cellIndex(i, j)] = b;
    }

    /// The largest block of free cells with its first corner at cell (i0, j0) whose light is
    /// even, at most kLargestBlock cells a side; of two as large, the squarer. Blocks are laid
    /// from the face's first cell on, row by row, so a line where the light changes (a wall's
    /// foot, a shadow's edge) only ends the blocks that reach it, and long blocks run beside it.
    Block largestEvenBlockAt(int i0, int j0) const {
        Block best{i0, j0, 1, 1};
        auto better = [](const Block& a, const Block& b) {
            return a.u * a.v != b.u * b.v ? a.u * a.v > b.u * b.v : std::abs(a.u - a.v) < std::abs(b.u - b.v);
        };
        for (int u = 1; u <= kLargestBlock && i0 + u <= patch_.cellsU && free(i0 + u - 1, j0); ++u) {
            Block b{i0, j0, u, 1};
            if (u > 1 && !even(b)) break;
            // Taller while the row above is free and the light stays even.
            while (b.v < kLargestBlock && j0 + b.v < patch_.cellsV && rowFree(i0, j0 + b.v, u) &&
                   even(Block{i0, j0, u, b.v + 1}))
                ++b.v;
            if (better(b, best)) best = b;
        }
        return best;
    }

    bool rowFree(int i0, int j, int u) const {
        for (int i = i0; i < i0 + u; ++i)
            if (!free(i, j)) return false;
        return true;
    }

    /// Whether grid point (pi, pj) on a block's edge must be a vertex of it because of cell
    /// (ci, cj) across the edge: the block drawing that cell, here or in another chunk, has a
    /// corner there.
    bool neededBy(int ci, int cj, int pi, int pj) const {
        if (!inGrid(ci, cj)) return false;
        switch (patch_.cells[cellIndex(ci, cj)]) {
            case FacePatch::Cell::Here: return cornerAt(ci, cj, pi, pj);
            case FacePatch::Cell::Elsewhere: {
                const int part = (*drawnBy_)[cellIndex(ci, cj)];
                return part >= 0 && (*parts_)[static_cast<std::size_t>(part)].cornerAt(ci, cj, pi, pj);
            }
            case FacePatch::Cell::None: break;
        }
        return false;
    }

    void triangle(int a, int b, int c) {
        const auto ua = static_cast<std::uint32_t>(a), ub = static_cast<std::uint32_t>(b),
                   uc = static_cast<std::uint32_t>(c);
        chunk_.indices.insert(chunk_.indices.end(), {ua, patch_.clockwise ? ub : uc, patch_.clockwise ? uc : ub});
    }

    /// A grid point on a block's side: its step along the side, and its vertex.
    struct SidePoint {
        int at;
        int vertex;
    };
    using Side = std::vector<SidePoint>;

    /// The triangles between two opposite sides of a block one cell across, both listed the
    /// same way along; `first` is the side the block's counter-clockwise outline runs along that
    /// way (its bottom, or on a block one cell wide its right side). Each triangle has a side
    /// of one row and a corner on the other, so none is degenerate.
    void strip(const Side& first, const Side& second) {
        std::size_t a = 0, b = 0;
        while (a + 1 < first.size() || b + 1 < second.size()) {
            if (b + 1 >= second.size() || (a + 1 < first.size() && first[a + 1].at <= second[b + 1].at)) {
                triangle(first[a].vertex, first[a + 1].vertex, second[b].vertex);
                ++a;
            } else {
                triangle(first[a].vertex, second[b + 1].vertex, second[b].vertex);
                ++b;
            }
        }
    }

    void emitBlock(const Block& block) {
        const int i0 = block.i0, j0 = block.j0, i1 = i0 + block.u, j1 = j0 + block.v;
        // Every side's grid points that a neighbour's corner (or the chunk's border) needs, both
        // corners included, in rising u or v.
        Side& bottom = sides_[0];
        Side& right = sides_[1];
        Side& top = sides_[2];
        Side& left = sides_[3];
        for (Side& side : sides_) side.clear();
        for (int i = i0; i <= i1; ++i) {
            if (i == i0 || i == i1 || neededBy(i - 1, j0 - 1, i, j0) || neededBy(i, j0 - 1, i, j0))
                bottom.push_back({i, vertexAt(i, j0)});
            if (i == i0 || i == i1 || neededBy(i - 1, j1, i, j1) || neededBy(i, j1, i, j1))
                top.push_back({i, vertexAt(i, j1)});
        }
        for (int j = j0; j <= j1; ++j) {
            if (j == j0 || j == j1 || neededBy(i1, j - 1, i1, j) || neededBy(i1, j, i1, j))
                right.push_back({j, vertexAt(i1, j)});
            if (j == j0 || j == j1 || neededBy(i0 - 1, j - 1, i0, j) || neededBy(i0 - 1, j, i0, j))
                left.push_back({j, vertexAt(i0, j)});
        }
        const bool plain = bottom.size() == 2 && right.size() == 2 && top.size() == 2 && left.size() == 2;
        if (plain) {
            // The diagonal from the first corner to the third, as even() assumed.
            const int c00 = bottom[0].vertex, c10 = bottom[1].vertex, c11 = top[1].vertex, c01 = top[0].vertex;
            triangle(c00, c10, c11);
            triangle(c00, c11, c01);
            return;
        }
        // A block one cell across has points on its long sides only (a side one cell long has
        // no grid point between its corners).
        if (block.v == 1 || block.u == 1) {
            if (block.v == 1) strip(bottom, top);
            else strip(right, left);
            return;
        }
        // Otherwise a fan from its middle, a grid point, around its outline counter-clockwise
        // in (u, v), as the cells' own corners run.
        std::vector<int>& outline = outline_;
        outline.clear();
        for (std::size_t k = 0; k + 1 < bottom.size(); ++k) outline.push_back(bottom[k].vertex);
        for (std::size_t k = 0; k + 1 < right.size(); ++k) outline.push_back(right[k].vertex);
        for (std::size_t k = top.size() - 1; k > 0; --k) outline.push_back(top[k].vertex);
        for (std::size_t k = left.size() - 1; k > 0; --k) outline.push_back(left[k].vertex);
        const int middle = vertexAt(i0 + block.u / 2, j0 + block.v / 2);
        for (std::size_t k = 0; k < outline.size(); ++k)
            triangle(middle, outline[k], outline[(k + 1) % outline.size()]);
    }

    const FacePatch& patch_;
    float tolerance_;
    BakedChunk& chunk_;
    std::array<float, BakedChunk::kLampSlots> lampScale_{};
    /// Per cell: the block it is drawn in.
    std::vector<Block> block_;
    std::array<Side, 4> sides_;
    std::vector<int> outline_;
    const std::vector<PatchMesher>* parts_ = nullptr;
    const std::vector<int>* drawnBy_ = nullptr;
};

}  // namespace

void TriangulateFace(const std::vector<FacePatch>& parts, const LightBakeInput& input, float tolerance) {
    std::vector<PatchMesher> meshers;
    meshers.reserve(parts.size());
    for (const FacePatch& part : parts) meshers.emplace_back(part, input, tolerance);
    for (PatchMesher& m : meshers) m.join();
    // Which part draws each cell, -1 for none.
    std::vector<int> drawnBy(parts.empty() ? 0 : parts.front().cells.size(), -1);
    for (std::size_t p = 0; p < parts.size(); ++p)
        for (std::size_t c = 0; c < parts[p].cells.size() && c < drawnBy.size(); ++c)
            if (parts[p].cells[c] == FacePatch::Cell::Here) drawnBy[c] = static_cast<int>(p);
    for (PatchMesher& m : meshers) m.emit(meshers, drawnBy);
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
