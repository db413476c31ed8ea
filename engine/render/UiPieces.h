#pragma once
// The UI's quads of one frame, in drawing order, made into the vertices the UI pass draws. The
// software rasteriser pays for every pixel it draws, so what an opaque quad covers of the
// quads laid before it is cut away here, on the CPU: nothing drawn is hidden later, so the
// opaque quads can be drawn first, in one batch, and the blended ones over them in order, with
// no depth buffer to clear or test. Pieces are convex polygons on screen (x right, y up).
// CPU only: tests check it without a window.
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/ScreenTint.h"
#include "engine/render/UiAtlas.h"
#include "engine/ui/Rect.h"

namespace engine {

/// How a quad is drawn: its texture region stretched over all of `whole`, tinted by `color`,
/// shown where its fill covers (method 0 whole, 1 horizontal, 2 vertical, 3 radial; origin;
/// clockwise; amount, as Image has them). An opaque one is a flat colour, hiding what it covers.
struct UiLook {
    Rect whole;
    AtlasUv uv;
    Color color;
    std::array<float, 4> fill{0, 0, 0, 1};
    bool opaque = false;

    /// Whether its fill shows only part of it (drawn by the program that works that out).
    bool partlyFilled() const { return fill[0] != 0 && fill[3] < 1; }
};

/// A run of blended vertices drawn under the same tint, all of partly filled quads or all of
/// whole ones.
struct UiSegment {
    std::size_t firstVertex = 0;
    ScreenTint tint;
    bool filled = false;
};

struct UiVertices {
    /// Floats a vertex: position 2, texture coordinates 2, colour 4, local coordinates 2 (0 … 1
    /// over the whole quad from its bottom-left corner), fill 4.
    static constexpr std::size_t kFloats = 14;
    /// Triangles of the opaque pieces, their tints applied to their colour.
    std::vector<float> opaque;
    /// Triangles of the blended pieces, in drawing order, in segments.
    std::vector<float> blended;
    std::vector<UiSegment> segments;
    /// Screen pixels the blended pieces cover.
    float blendedPixels = 0;
};

class UiPieces {
public:
    /// Forgets everything laid.
    void clear();
    /// Lays a convex piece of `look.whole` (`corners` in order) over what was laid before; an
    /// opaque one, a rect, cuts away what it covers of that.
    void add(const UiLook& look, std::span<const Vector2> corners);
    /// Lays `tint` over everything laid so far (not over what is laid after it); an opaque one
    /// leaves nothing of it to draw.
    void tint(const ScreenTint& tint);
    UiVertices vertices() const;

private:
    struct Piece {
        UiLook look;
        /// The run of pieces, between two tints, it belongs to.
        std::size_t run;
        std::vector<Vector2> corners;
        Rect bounds;
    };
    /// Cuts what `cover` lies over out of the pieces laid so far.
    void cutAway(const Rect& cover);

    /// The tints laid over each run of pieces.
    std::vector<ScreenTint> runTints_{ScreenTint{}};
    std::vector<Piece> pieces_;
};

}  // namespace engine
