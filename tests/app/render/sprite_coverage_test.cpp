#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/render/SpriteCoverage.h"

namespace zedtest {
namespace {

using namespace engine;

/// A clear image of `width` x `height` with the given pixels set opaque.
SpriteImage ImageWith(int width, int height, const std::vector<std::pair<int, int>>& pixels) {
    SpriteImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    for (const auto& [x, y] : pixels)
        image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 +
                   3] = 255;
    return image;
}

bool Holds(const std::vector<RasterRect>& rects, int x, int y) {
    for (const RasterRect& r : rects)
        if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) return true;
    return false;
}

int Area(const std::vector<RasterRect>& rects) {
    int area = 0;
    for (const RasterRect& r : rects) area += (r.x1 - r.x0) * (r.y1 - r.y0);
    return area;
}

TEST(HeldRectsTest, AClearImageHoldsNothingAndAFullOneIsOneRectangle) {
    EXPECT_TRUE(HeldRects(ImageWith(64, 48, {}), 16).empty());
    std::vector<std::pair<int, int>> all;
    all.reserve(std::size_t{50} * 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) all.emplace_back(x, y);
    EXPECT_EQ(HeldRects(ImageWith(50, 40, all), 16), (std::vector<RasterRect>{{0, 0, 50, 40}}))
        << "cells cut short at the right and bottom edges still end at the image's edge";
}

TEST(HeldRectsTest, EveryVisiblePixelAndTheRingFilteringReadsAreHeldAndLittleElse) {
    // Two small marks far apart in a 128 x 128 raster, and one on a cell's edge.
    const std::vector<std::pair<int, int>> marks = {{5, 5}, {6, 5}, {100, 90}, {47, 60}};
    const std::vector<RasterRect> held = HeldRects(ImageWith(128, 128, marks), 16);
    for (const auto& [x, y] : marks) {
        EXPECT_TRUE(Holds(held, x, y)) << x << ", " << y;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) EXPECT_TRUE(Holds(held, x + dx, y + dy)) << "beside " << x << ", " << y;
    }
    EXPECT_FALSE(Holds(held, 64, 20)) << "the clear middle";
    EXPECT_EQ(Area(held), 4 * 16 * 16) << "a cell for each mark, two for the one at a cell's edge";
    for (std::size_t i = 0; i < held.size(); ++i)
        for (std::size_t j = i + 1; j < held.size(); ++j) {
            const RasterRect &a = held[i], &b = held[j];
            EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1) << "rectangles overlap";
        }
}

TEST(HeldRectsTest, AColumnOfHeldCellsBecomesOneTallRectangle) {
    std::vector<std::pair<int, int>> stripe;
    stripe.reserve(64);
    for (int y = 0; y < 64; ++y) stripe.emplace_back(20, y);
    EXPECT_EQ(HeldRects(ImageWith(64, 64, stripe), 16), (std::vector<RasterRect>{{16, 0, 32, 64}}));
}

}  // namespace
}  // namespace zedtest
