/*
 * Checks how a sprite's visible pixels are split into trapezoids. Images are either set pixel by
 * pixel or rasterised from strokes, then passed to HeldTrapezoids. Simple images are compared with
 * exact pieces; harder ones are sampled at points inside their pixels, counting the pieces over
 * each point. A pixel must be covered if it or a neighbour has alpha, exactly once, with little
 * spare area and few pieces.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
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
    // Four zero bytes per pixel make a clear image, and only alpha, the fourth byte, is set
    // afterwards. In an image 64 wide, pixel (20, 10) has its alpha at (10 * 64 + 20) * 4 + 3 =
    // 2643.
    image.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    for (const auto& [x, y] : pixels)
        image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 +
                   3] = 255;
    return image;
}

/// Marks drawn as a sprite draws them: smoothed edges, tapered strokes.
SpriteImage Marks(int width, int height, std::vector<SpriteStroke> strokes, SpriteShape shape = SpriteShape::Rect,
                  Color fill = Color::clear()) {
    SpriteDef def;
    def.shape = shape;
    def.color = fill;
    def.strokes = std::move(strokes);
    def.strokeColor = Color(0.35f, 0, 0.01f, 0.85f);
    return RasterizeSprite(def, width, height);
}

/// How many of the pieces hold the point x, y (pixels from the raster's top-left corner).
int Holders(const std::vector<RasterTrapezoid>& pieces, float x, float y) {
    int n = 0;
    for (const RasterTrapezoid& p : pieces) {
        // Top and left edges belong to a piece, bottom and right ones do not, so pieces that meet
        // are not counted twice. Passing this check also means y1 is above y0, which keeps the
        // division below from being by zero.
        if (y < static_cast<float>(p.y0) || y >= static_cast<float>(p.y1)) continue;
        const float k = (y - static_cast<float>(p.y0)) / static_cast<float>(p.y1 - p.y0);
        const float left = p.left0 + (p.left1 - p.left0) * k, right = p.right0 + (p.right1 - p.right0) * k;
        if (x >= left && x < right) ++n;
    }
    return n;
}

// Adds mean width times height. The piece {9, 51, 19, 22, 19, 22} is 3 wide and 42 high, so it
// gives 126. Overlaps count twice.
float Area(const std::vector<RasterTrapezoid>& pieces) {
    float area = 0;
    for (const RasterTrapezoid& p : pieces)
        area += (p.right0 - p.left0 + p.right1 - p.left1) * 0.5f * static_cast<float>(p.y1 - p.y0);
    return area;
}

/// Whether a pixel, or one of its eight neighbours, has some alpha: filtering mixes them.
bool Held(const SpriteImage& image, int x, int y) {
    // At the border this asks for pixels one step outside the image, so At has to accept such
    // coordinates.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.At(x + dx, y + dy).a > 0) return true;
    return false;
}

TEST(HeldTrapezoidsTest, AClearRasterHoldsNothingAndAFullOneIsOnePieceTheWholeRaster) {
    EXPECT_TRUE(HeldTrapezoids(ImageWith(64, 48, {})).empty());
    std::vector<std::pair<int, int>> all;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) all.emplace_back(x, y);
    // The margin around visible pixels is cut off at the raster's edge, so the piece is exactly 50
    // by 40.
    EXPECT_EQ(HeldTrapezoids(ImageWith(50, 40, all)), (std::vector<RasterTrapezoid>{{0, 40, 0, 50, 0, 50}}));
}

TEST(HeldTrapezoidsTest, AStraightStripeIsOnePieceWithTheRingAroundIt) {
    std::vector<std::pair<int, int>> stripe;
    // Fills column 20 from row 10 to 49. One pixel of margin gives columns 19 to 21 and rows 9 to
    // 50, and the piece stores the ends one past these, as 22 and 51.
    for (int y = 10; y < 50; ++y) stripe.emplace_back(20, y);
    EXPECT_EQ(HeldTrapezoids(ImageWith(64, 64, stripe)), (std::vector<RasterTrapezoid>{{9, 51, 19, 22, 19, 22}}));
}

TEST(HeldTrapezoidsTest, EveryHeldPixelIsInExactlyOnePieceAndLittleElseIsHeld) {
    const struct {
        std::string what;
        SpriteImage image;
        std::size_t maxPieces;
    } cases[] = {
        {"dots apart, beside each other and in the corners",
         ImageWith(64, 48, {{0, 0}, {63, 47}, {30, 20}, {31, 20}, {31, 21}, {50, 5}}), 6},
        {"a slanted stroke", Marks(256, 256, {{{-0.8f, 0.7f}, {-0.1f, 0.1f}, {0.6f, -0.8f}, 0.1f}}), 6},
        {"a shallow stroke on a wide raster", Marks(320, 96, {{{-0.9f, -0.6f}, {0, 0}, {0.9f, 0.7f}, 0.2f}}), 12},
        {"strokes that cross",
         Marks(200, 200,
               {{{-0.8f, -0.8f}, {0, 0}, {0.8f, 0.8f}, 0.12f}, {{-0.8f, 0.8f}, {0, 0}, {0.8f, -0.8f}, 0.12f}}),
         16},
        {"a ring, whose rows split in two and join again", Marks(96, 96, {}, SpriteShape::Ring, Color(1, 1, 1, 1)), 16},
    };
    for (const auto& c : cases) {
        const std::vector<RasterTrapezoid> pieces = HeldTrapezoids(c.image);
        int held = 0, wrong = 0;
        for (int y = 0; y < c.image.height; ++y)
            for (int x = 0; x < c.image.width; ++x) {
                const bool mustHold = Held(c.image, x, y);
                held += mustHold ? 1 : 0;
                // Points spread over the pixel, clear of its edges.
                for (const float fy : {0.15f, 0.5f, 0.85f})
                    for (const float fx : {0.15f, 0.5f, 0.85f}) {
                        const int n = Holders(pieces, static_cast<float>(x) + fx, static_cast<float>(y) + fy);
                        // Overlap is wrong anywhere, since a translucent sprite would blend twice
                        // there. Covering an empty pixel once is accepted here and limited by the
                        // area check instead.
                        if (n > 1 || (mustHold && n != 1)) ++wrong;
                    }
            }
        EXPECT_EQ(wrong, 0) << c.what << ": points held by no piece though they must be, or by two";
        // A pixel has an area of 1, so the count of held pixels is the least area possible, and
        // slanted edges may add a quarter to it: 126 held pixels allow 157.5.
        EXPECT_LE(Area(pieces), 1.25f * static_cast<float>(held)) << c.what << ": held " << held;
        EXPECT_LE(pieces.size(), c.maxPieces) << c.what;
    }
}

}  // namespace
}  // namespace zedtest
