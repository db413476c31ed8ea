#pragma once
// The UI's one texture: procedural sprites rasterised at the sizes they are drawn at, glyphs
// of the UI font at their pixel sizes, and a white block for plain rects, all in one RGBA
// atlas so a whole canvas draws in one call. When it fills up it is cleared and refilled with
// what the next frame draws. Needs the window's GL context current.
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/AtlasPacker.h"
#include "engine/render/SpriteCoverage.h"
#include "engine/ui/SpriteDef.h"

namespace engine {

class TrueTypeFont;

/// Texture coordinates of a region: u0, v0 at its top-left pixel, u1, v1 at its bottom-right.
struct AtlasUv {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

/// A sprite rasterised into the atlas.
struct AtlasSprite {
    AtlasUv uv;
    int width = 0, height = 0;
    /// Where its raster holds anything (HeldTrapezoids): one piece, the whole raster, for a
    /// sprite held everywhere; none for a clear one.
    std::vector<RasterTrapezoid> held;
};

/// What of a sprite is rasterised: all of it, or all but its fill (its border, icon, glyph and
/// strokes over a clear shape), for a fill drawn some other way.
enum class SpriteLayers { All, AllButFill };

struct AtlasGlyph {
    AtlasUv uv;
    int width = 0, height = 0, offsetX = 0, offsetY = 0;
};

class UiAtlas {
public:
    static constexpr int kSize = 2048;

    UiAtlas();
    ~UiAtlas();
    UiAtlas(const UiAtlas&) = delete;
    UiAtlas& operator=(const UiAtlas&) = delete;

    const AtlasUv& white() const { return white_; }
    /// The sprite rasterised at width x height pixels; none when the atlas has no room left.
    /// Valid until clear().
    const AtlasSprite* sprite(const SpriteDef& def, int width, int height, SpriteLayers layers = SpriteLayers::All);
    /// A glyph of `font` at `pixelSize`; a glyph without pixels (a space) has an empty size.
    /// None when the atlas has no room left.
    std::optional<AtlasGlyph> glyph(const TrueTypeFont& font, int codepoint, int pixelSize);
    /// Forgets every sprite and glyph (the atlas filled up, or their source changed).
    void clear();
    void bind() const;

private:
    std::optional<AtlasRegion> place(int width, int height, const unsigned char* rgba);
    AtlasUv uvOf(const AtlasRegion& r) const;

    unsigned texture_ = 0;
    AtlasPacker packer_{kSize};
    AtlasUv white_;
    std::map<std::tuple<const SpriteDef*, int, int, SpriteLayers>, AtlasSprite> sprites_;
    std::map<std::tuple<const TrueTypeFont*, int, int>, AtlasGlyph> glyphs_;
};

}  // namespace engine
