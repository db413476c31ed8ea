/*
 * Keeps the skyline as spans that run left to right and together cover the full width, and tries
 * an image's left edge at each span's start. allocate takes the lowest height restingY reports,
 * the leftmost on a tie, then rewrites the spans beneath the image. reset starts over with one
 * span at height zero.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>

namespace engine {

std::optional<int> AtlasPacker::restingY(std::size_t first, int w) const {
    if (skyline_[first].x + w > size_) return std::nullopt;
    int y = 0;
    for (std::size_t i = first; i < skyline_.size() && skyline_[i].x < skyline_[first].x + w; ++i)
        y = std::max(y, skyline_[i].y);
    return y;
}

std::optional<AtlasRegion> AtlasPacker::allocate(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const int w = width + kGutter * 2, h = height + kGutter * 2;
    if (w > size_ || h > size_) return std::nullopt;
    std::size_t best = skyline_.size();
    int bestY = size_;
    for (std::size_t i = 0; i < skyline_.size(); ++i) {
        std::optional<int> y = restingY(i, w);
        if (y && *y + h <= size_ && *y < bestY) {
            best = i;
            bestY = *y;
        }
    }
    if (best == skyline_.size()) return std::nullopt;
    const int x = skyline_[best].x, right = x + w;
    // The new span replaces what it covers; a span it half covers keeps its right part.
    std::size_t end = best;
    while (end < skyline_.size() && skyline_[end].x + skyline_[end].width <= right) ++end;
    // In an empty atlas of 64, a 10 x 10 image takes 12 x 12 with its gutters: the only span
    // shrinks to x 12, width 52, and the image lands at (1, 1).
    if (end < skyline_.size() && skyline_[end].x < right) {
        skyline_[end].width -= right - skyline_[end].x;
        skyline_[end].x = right;
    }
    skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(best),
                   skyline_.begin() + static_cast<std::ptrdiff_t>(end));
    skyline_.insert(skyline_.begin() + static_cast<std::ptrdiff_t>(best), Span{x, w, bestY + h});
    return AtlasRegion{x + kGutter, bestY + kGutter, width, height};
}

void AtlasPacker::reset() { skyline_.assign(1, Span{0, size_, 0}); }

}  // namespace engine
