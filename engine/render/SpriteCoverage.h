#pragma once
// Where a sprite's raster holds anything: the software rasteriser pays for every pixel a quad
// covers, transparent or not, and shades in blocks of 4 x 4 pixels, so a big sprite that is
// mostly clear (claw marks across the screen) is drawn as a few trapezoids that follow its
// marks closely instead of one quad. CPU only: tests check it without a window.
#include <vector>

#include "engine/ui/SpriteRaster.h"

namespace engine {

/// A piece of a raster between rows y0 and y1 (counted from the top, as the raster's rows
/// are): its left edge runs straight from left0 at y0 to left1 at y1, its right edge from
/// right0 to right1, in pixels from the raster's left side.
struct RasterTrapezoid {
    int y0 = 0, y1 = 0;
    float left0 = 0, right0 = 0, left1 = 0, right1 = 0;
    bool operator==(const RasterTrapezoid&) const = default;
};

/// Trapezoids, apart from each other, that together hold every pixel of `image` that is not
/// fully transparent and every pixel that filtering mixes with one (one pixel around each),
/// with little else: the runs of such pixels along each row, runs that carry on in the rows
/// below merged into one piece while straight edges can still hold them all. A raster held
/// everywhere gives one piece, the whole image; a clear one gives none.
std::vector<RasterTrapezoid> HeldTrapezoids(const SpriteImage& image);

}  // namespace engine
