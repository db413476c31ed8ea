#pragma once
// Where a sprite's raster holds anything: the software rasteriser pays for every pixel a quad
// covers, transparent or not, so a big sprite that is mostly clear (claw marks across the
// screen) is drawn as the few rectangles that hold its visible pixels instead of one quad.
// CPU only: tests check it without a window.
#include <vector>

#include "engine/ui/SpriteRaster.h"

namespace engine {

/// Raster pixels x0 … x1, y0 … y1 (rows from the top, ends excluded).
struct RasterRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const RasterRect&) const = default;
};

/// Rectangles, apart from each other, that together hold every pixel of `image` that is not fully
/// transparent and every pixel that filtering mixes with one (one pixel around each), built of
/// square cells of `cellPixels`: runs of held cells along each row of cells, runs that repeat in
/// the rows below merged into one rectangle. A raster held everywhere gives one rectangle, the
/// whole image; a clear one gives none.
std::vector<RasterRect> HeldRects(const SpriteImage& image, int cellPixels = 16);

}  // namespace engine
