/*
 * Caches rasterised sprites and glyphs in one texture. A lookup that misses rasterises the item,
 * asks the packer for a region and uploads the pixels there through place(). When no region is
 * left the lookup returns nothing, and the caller has to call clear() and request everything
 * again, since clear() makes earlier coordinates and sprite pointers stale.
 */
#include "engine/render/UiAtlas.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

#include "engine/render/TrueTypeFont.h"
#include "engine/ui/SpriteRaster.h"

namespace engine {

UiAtlas::UiAtlas() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    std::vector<unsigned char> clearPixels(static_cast<std::size_t>(kSize) * kSize * 4, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, clearPixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    clear();
}

UiAtlas::~UiAtlas() { glDeleteTextures(1, &texture_); }

AtlasUv UiAtlas::uvOf(const AtlasRegion& r) const {
    const float s = 1.0f / kSize;
    return {static_cast<float>(r.x) * s, static_cast<float>(r.y) * s, static_cast<float>(r.x + r.width) * s,
            static_cast<float>(r.y + r.height) * s};
}

std::optional<AtlasRegion> UiAtlas::place(int width, int height, const unsigned char* rgba) {
    auto region = packer_.allocate(width, height);
    if (!region) return std::nullopt;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region->x, region->y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return region;
}

void UiAtlas::clear() {
    packer_.reset();
    sprites_.clear();
    glyphs_.clear();
    // Sample the white block's middle so filtering never reaches its edge.
    const std::vector<unsigned char> white(std::size_t{4} * 4 * 4, 255);
    // The packer was reset just above, so the result is used unchecked. The constructor must
    // create the texture before it calls clear(), because this uploads into it.
    AtlasRegion r = *place(4, 4, white.data());
    const float s = 1.0f / kSize;
    white_ = {(static_cast<float>(r.x) + 2) * s, (static_cast<float>(r.y) + 2) * s, (static_cast<float>(r.x) + 2) * s,
              (static_cast<float>(r.y) + 2) * s};
}

const AtlasSprite* UiAtlas::sprite(const SpriteDef& def, int width, int height, SpriteLayers layers) {
    // The key holds the definition's address, not its contents, so a definition edited in place
    // keeps its old raster until clear().
    auto key = std::make_tuple(&def, width, height, layers);
    if (auto it = sprites_.find(key); it != sprites_.end()) return &it->second;
    SpriteImage image;
    if (layers == SpriteLayers::AllButFill) {
        SpriteDef withoutFill = def;
        // Only the copy loses its fill; the key still uses the address of the caller's definition.
        withoutFill.color = Color::clear();
        image = RasterizeSprite(withoutFill, width, height);
    } else {
        image = RasterizeSprite(def, width, height);
    }
    if (image.empty()) return nullptr;
    auto region = place(image.width, image.height, image.rgba.data());
    if (!region) return nullptr;
    // Map nodes do not move on insertion, so this pointer survives later sprites being added.
    return &(sprites_[key] = {uvOf(*region), image.width, image.height, HeldTrapezoids(image)});
}

std::optional<AtlasGlyph> UiAtlas::glyph(const TrueTypeFont& font, int codepoint, int pixelSize) {
    auto key = std::make_tuple(&font, codepoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    GlyphCoverage coverage = font.coverage(codepoint, pixelSize);
    // A glyph without pixels is cached too, but takes no atlas room.
    AtlasGlyph g{{}, coverage.width, coverage.height, coverage.offsetX, coverage.offsetY};
    if (coverage.width > 0 && coverage.height > 0) {
        // White texels with coverage as alpha let the vertex colour decide the text's colour.
        std::vector<unsigned char> rgba(coverage.alpha.size() * 4, 255);
        for (std::size_t i = 0; i < coverage.alpha.size(); ++i) rgba[i * 4 + 3] = coverage.alpha[i];
        auto region = place(coverage.width, coverage.height, rgba.data());
        if (!region) return std::nullopt;
        g.uv = uvOf(*region);
    }
    return glyphs_[key] = g;
}

void UiAtlas::bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }

}  // namespace engine
