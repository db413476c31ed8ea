/*
 * Checks the atlas allocator without a window: each test sends sizes to a fresh packer, which
 * answers with a region or with nothing. Two tests also collect the accepted regions and compare
 * them pair by pair through overlap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/AtlasPacker.h"

namespace zedtest {
namespace {

using namespace engine;

/// Whether the two regions, each with its gutter, share a pixel: filtering would bleed.
bool overlap(const AtlasRegion& a, const AtlasRegion& b) {
    // Both regions bring their own gutter, so neighbours need two gutters between them; at exactly
    // that distance the strict comparisons report no overlap.
    const int g = AtlasPacker::kGutter * 2;
    return a.x < b.x + b.width + g && b.x < a.x + a.width + g && a.y < b.y + b.height + g && b.y < a.y + a.height + g;
}

TEST(AtlasPackerTest, RegionsStayInsideAndApartUntilTheAtlasIsFull) {
    AtlasPacker packer(128);
    std::vector<AtlasRegion> placed;
    const int sizes[][2] = {{30, 10}, {12, 40}, {50, 50}, {7, 7}, {60, 20}, {33, 33}, {90, 15}, {20, 60}};
    for (int round = 0; round < 4; ++round)
        for (const auto& s : sizes)
            if (auto r = packer.allocate(s[0], s[1])) placed.push_back(*r);
    // One round asks for 8,168 of the 16,384 pixels, so four rounds cannot all fit and some
    // requests must fail. More than eight successes prove that a later round still found room.
    ASSERT_GT(placed.size(), 8u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const AtlasRegion& a = placed[i];
        EXPECT_GE(a.x, AtlasPacker::kGutter);
        EXPECT_GE(a.y, AtlasPacker::kGutter);
        EXPECT_LE(a.x + a.width + AtlasPacker::kGutter, 128);
        EXPECT_LE(a.y + a.height + AtlasPacker::kGutter, 128);
        for (std::size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(overlap(a, placed[j])) << i << " and " << j;
    }
    EXPECT_FALSE(packer.allocate(100, 100).has_value()) << "full";
    packer.reset();
    EXPECT_TRUE(packer.allocate(100, 100).has_value()) << "empty again after a reset";
}

// As the UI fills it: a large sprite, then a word's glyphs, in turn. Rows as tall as the
// sprites must not be spent on glyphs, nor a row closed for good when one image overflows it.
TEST(AtlasPackerTest, SpritesAndGlyphsArrivingInTurnFillMostOfTheAtlas) {
    AtlasPacker packer(512);
    std::vector<AtlasRegion> placed;
    int area = 0;
    for (int round = 0; round < 12; ++round) {
        auto sprite = packer.allocate(120, 120);
        ASSERT_TRUE(sprite.has_value()) << "sprite of round " << round;
        placed.push_back(*sprite);
        area += 120 * 120;
        for (int glyph = 0; glyph < 8; ++glyph) {
            auto g = packer.allocate(14, 14);
            ASSERT_TRUE(g.has_value()) << "glyph " << glyph << " of round " << round;
            placed.push_back(*g);
            area += 14 * 14;
        }
    }
    // Reached only if no request failed, so area is 12 * (14,400 + 8 * 196) = 191,616 of 262,144
    // pixels, about 73 percent.
    EXPECT_GT(area, 512 * 512 * 2 / 3);
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(overlap(placed[i], placed[j])) << i << " and " << j;
}

TEST(AtlasPackerTest, ShortImagesFillTheGapBesideATallOne) {
    AtlasPacker packer(64);
    ASSERT_TRUE(packer.allocate(20, 60).has_value());
    // With a one-pixel gutter the tall image takes 22 by 62, leaving 42 columns beside it and two
    // rows below. Four small ones need 10 columns each, so they fit only beside it.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(packer.allocate(8, 8).has_value()) << i;
}

TEST(AtlasPackerTest, RefusesEmptyAndOversizedImages) {
    AtlasPacker packer(64);
    EXPECT_FALSE(packer.allocate(0, 5).has_value());
    EXPECT_FALSE(packer.allocate(64, 10).has_value()) << "no room for the gutter";
    EXPECT_TRUE(packer.allocate(62, 10).has_value());
}

}  // namespace
}  // namespace zedtest
