#include "engine/render/SpriteCoverage.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

/// Whether any pixel of the cell, or of the one-pixel ring around it, has some alpha.
bool CellHeld(const SpriteImage& image, int x0, int y0, int x1, int y1) {
    x0 = std::max(x0 - 1, 0);
    y0 = std::max(y0 - 1, 0);
    x1 = std::min(x1 + 1, image.width);
    y1 = std::min(y1 + 1, image.height);
    for (int y = y0; y < y1; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
        for (int x = x0; x < x1; ++x)
            if (image.rgba[(row + static_cast<std::size_t>(x)) * 4 + 3] != 0) return true;
    }
    return false;
}

}  // namespace

std::vector<RasterRect> HeldRects(const SpriteImage& image, int cellPixels) {
    std::vector<RasterRect> done;
    if (image.empty() || cellPixels <= 0) return done;
    const int columns = (image.width + cellPixels - 1) / cellPixels;
    const int rows = (image.height + cellPixels - 1) / cellPixels;
    // The rectangles still growing downwards: each ends at the row of cells above this one.
    std::vector<RasterRect> open, next;
    for (int row = 0; row < rows; ++row) {
        const int y0 = row * cellPixels, y1 = std::min(y0 + cellPixels, image.height);
        next.clear();
        for (int column = 0; column < columns;) {
            auto held = [&](int c) {
                return CellHeld(image, c * cellPixels, y0, std::min((c + 1) * cellPixels, image.width), y1);
            };
            if (!held(column)) {
                ++column;
                continue;
            }
            int end = column + 1;
            while (end < columns && held(end)) ++end;
            const int x0 = column * cellPixels, x1 = std::min(end * cellPixels, image.width);
            auto same = std::find_if(open.begin(), open.end(),
                                     [&](const RasterRect& r) { return r.x0 == x0 && r.x1 == x1; });
            if (same != open.end()) {
                next.push_back({x0, same->y0, x1, y1});
                open.erase(same);
            } else {
                next.push_back({x0, y0, x1, y1});
            }
            column = end;
        }
        done.insert(done.end(), open.begin(), open.end());
        open.swap(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

}  // namespace engine
