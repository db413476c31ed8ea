#pragma once
// CPU rasteriser of procedural sprites, for the renderer's atlas and for tests. Each pixel
// averages 2 x 2 samples, so edges are smoothed and the output is the same on every machine.
#include <cstdint>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/ui/SpriteDef.h"

namespace engine {

struct SpriteImage {
    int width = 0;
    int height = 0;
    /// Straight (not premultiplied) RGBA bytes, rows from the top, `width * 4` bytes per row.
    std::vector<uint8_t> rgba;

    bool empty() const { return width == 0 || height == 0; }
    /// Pixel (x, y) counted from the top-left corner; transparent black when outside.
    Color At(int x, int y) const;
};

inline constexpr int kMaxSpriteRasterSize = 4096;

/// The sprite drawn into a width x height image; sizes outside 1 … kMaxSpriteRasterSize give
/// an empty image.
SpriteImage RasterizeSprite(const SpriteDef& sprite, int width, int height);

}  // namespace engine
