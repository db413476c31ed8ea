#pragma once
// Skyline packing of small images into one square texture, with a gutter so filtering never
// bleeds between neighbours. Each image goes where its bottom edge is lowest on the skyline
// (the top edges of what is placed, left to right), so short images fill the gaps beside tall
// ones instead of each row taking the height of its tallest image: glyphs of many sizes and
// large sprites arrive interleaved.
#include <optional>
#include <vector>

namespace engine {

struct AtlasRegion {
    int x = 0, y = 0, width = 0, height = 0;
};

class AtlasPacker {
public:
    static constexpr int kGutter = 1;

    explicit AtlasPacker(int size) : size_(size) { reset(); }
    int size() const { return size_; }
    /// A free region of width x height pixels, or none when the atlas is full.
    std::optional<AtlasRegion> allocate(int width, int height);
    /// Forgets every region.
    void reset();

private:
    /// The skyline from `x` over `width` pixels: `y` is the height filled below.
    struct Span {
        int x = 0, width = 0, y = 0;
    };
    /// How high an image `w` wide rests when its left edge is at span `first`'s; none when it
    /// would stick out of the atlas's right side.
    std::optional<int> restingY(std::size_t first, int w) const;

    int size_;
    std::vector<Span> skyline_;
};

}  // namespace engine
