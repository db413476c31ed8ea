#pragma once
// Shelf packing of small images into one square texture: rows of the tallest image so far,
// left to right, with a gutter so filtering never bleeds between neighbours.
#include <optional>

namespace engine {

struct AtlasRegion {
    int x = 0, y = 0, width = 0, height = 0;
};

class AtlasPacker {
public:
    static constexpr int kGutter = 1;

    explicit AtlasPacker(int size) : size_(size) {}
    int size() const { return size_; }
    /// A free region of width x height pixels, or none when the atlas is full.
    std::optional<AtlasRegion> allocate(int width, int height);
    /// Forgets every region.
    void reset();

private:
    int size_;
    int shelfY_ = 0, shelfHeight_ = 0, cursorX_ = 0;
};

}  // namespace engine
