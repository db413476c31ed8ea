/*
 * Checks how LayoutText places and shrinks glyphs inside a rect, how DecodeUtf8 treats whole and
 * broken sequences, and how TrueTypeFont::Load reports a missing file. SetUp loads the UI font
 * before each layout test, and span() then measures a laid-out line by that font's own advances.
 * Heights grow upwards here, so the first line of a text has the largest y.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/TextLayout.h"
#include "engine/render/UiPass.h"
#include "engine/ui/TextMetrics.h"

namespace zedtest {
namespace {

using namespace engine;

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = TrueTypeFont::Load(kUiFontPath);
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        font = *loaded;
    }
    /// Left edge of the first glyph and right edge (pen after the last) of one line.
    std::pair<float, float> span(const std::vector<PlacedGlyph>& glyphs, float baseline) {
        // The limits start inverted, so a baseline that no glyph sits on gives lo 1e9 and hi -1e9.
        float lo = 1e9f, hi = -1e9f;
        for (const PlacedGlyph& g : glyphs)
            if (g.y == baseline) {
                // The baseline is compared exactly, so callers pass the y of a glyph from the same
                // layout.
                lo = std::min(lo, g.x);
                hi = std::max(hi, g.x + font->advance(g.codepoint, 0, static_cast<float>(g.pixelSize)));
            }
        return {lo, hi};
    }
    std::shared_ptr<TrueTypeFont> font;
};

TEST_F(TextLayoutTest, AlignmentPlacesTheLineAtTheLeftMiddleOrRightOfTheRect) {
    const Rect r(100, 50, 400, 60);
    auto left = LayoutText(*font, "Score", r, 24, TextAnchor::MiddleLeft, 1);
    auto centre = LayoutText(*font, "Score", r, 24, TextAnchor::MiddleCenter, 1);
    auto right = LayoutText(*font, "Score", r, 24, TextAnchor::MiddleRight, 1);
    ASSERT_EQ(left.size(), 5u);
    auto [l0, l1] = span(left, left[0].y);
    auto [c0, c1] = span(centre, centre[0].y);
    auto [r0, r1] = span(right, right[0].y);
    EXPECT_NEAR(l0, r.x, 1);
    EXPECT_NEAR(r1, r.x + r.width, 1.5f);
    // The gaps left and right of a centred line may differ by two pixels.
    EXPECT_NEAR(c0 - r.x, r.x + r.width - c1, 2);
}

TEST_F(TextLayoutTest, LinesFollowTheUiTextMetrics) {
    const Rect r(0, 0, 600, 400);
    auto glyphs = LayoutText(*font, "AB\nCD\nEF", r, 20, TextAnchor::UpperLeft, 1.5f);
    ASSERT_EQ(glyphs.size(), 6u);
    // Line breaks yield no glyph, so eight characters give six glyphs and indices 0, 2 and 4 start
    // the lines.
    const float pitch = kLineHeight * 20 * 1.5f;
    EXPECT_NEAR(glyphs[0].y - glyphs[2].y, pitch, 1);
    EXPECT_NEAR(glyphs[2].y - glyphs[4].y, pitch, 1);
    EXPECT_LT(glyphs[0].y, r.y + r.height);
    EXPECT_GT(glyphs[0].y, r.y + r.height - kLineHeight * 20);
    // Bottom alignment puts the last baseline inside the bottom line's box.
    auto low = LayoutText(*font, "AB\nCD", r, 20, TextAnchor::LowerLeft, 1);
    EXPECT_GT(low.back().y, r.y);
    EXPECT_LT(low.back().y, r.y + kLineHeight * 20);
}

TEST_F(TextLayoutTest, LineTooWideForTheRectShrinksToFit) {
    const Rect r(0, 0, 120, 40);
    auto glyphs = LayoutText(*font, "Reloading weapon", r, 24, TextAnchor::MiddleLeft, 1);
    ASSERT_FALSE(glyphs.empty());
    EXPECT_LT(glyphs[0].pixelSize, 24);
    auto [x0, x1] = span(glyphs, glyphs[0].y);
    EXPECT_GE(x0, r.x);
    EXPECT_LE(x1, r.x + r.width + 1);
}

TEST(Utf8Test, DecodesMultiByteCharactersAndFlagsBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), (std::vector<int>{'a', 0xE9, 0x20AC}));
    // A byte that cannot start a sequence becomes U+FFFD, and decoding goes on with the next byte.
    EXPECT_EQ(DecodeUtf8("\xFFz"), (std::vector<int>{0xFFFD, 'z'}));
    // A three-byte sequence cut short gives one U+FFFD per byte, not one for the whole.
    EXPECT_EQ(DecodeUtf8("\xE2\x82"), (std::vector<int>{0xFFFD, 0xFFFD}));
}

TEST(TrueTypeFontTest, MissingFileIsAnErrorNamingIt) {
    auto font = TrueTypeFont::Load("/no/such/font.ttf");
    ASSERT_FALSE(font.ok());
    EXPECT_NE(font.error().find("/no/such/font.ttf"), std::string::npos);
}

}  // namespace
}  // namespace zedtest
