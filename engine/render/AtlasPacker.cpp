#include "engine/render/AtlasPacker.h"

#include <algorithm>

namespace engine {

std::optional<AtlasRegion> AtlasPacker::allocate(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const int w = width + kGutter * 2, h = height + kGutter * 2;
    if (w > size_ || h > size_) return std::nullopt;
    if (cursorX_ + w > size_) {  // next shelf
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
        cursorX_ = 0;
    }
    if (shelfY_ + h > size_) return std::nullopt;
    AtlasRegion r{cursorX_ + kGutter, shelfY_ + kGutter, width, height};
    cursorX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return r;
}

void AtlasPacker::reset() { shelfY_ = shelfHeight_ = cursorX_ = 0; }

}  // namespace engine
