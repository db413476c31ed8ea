/*
 * Checks how sprite definitions are kept by name and how they become pixels. The tests start from
 * one helper that builds a plain single-colour definition and then alter the part under test.
 * Raster tests draw into a small image and probe chosen pixels, comparing colours within a small
 * tolerance, while library tests compare returned errors and look the sprite up again. Libraries
 * and images are built inside the tests, so no state carries over between them.
 */
#include <gtest/gtest.h>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteRaster.h"

namespace engine::test {
namespace {

::testing::AssertionResult SameColor(const Color& a, const Color& b, float tol = 1.5f / 255) {
    // The default tolerance of 1.5 / 255 lets a channel be one 8-bit step off, as rounding may
    // leave it, but not two.
    if (std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
        std::abs(a.a - b.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") is not ("
                                         << b.r << ", " << b.g << ", " << b.b << ", " << b.a << ")";
}

// The name is the same for all sprites made here, so a test that adds a second one to a library
// must rename it first or it is refused as a duplicate.
SpriteDef Def(SpriteShape shape, Color color = Color::red()) {
    SpriteDef d;
    d.name = "s";
    d.shape = shape;
    d.color = color;
    return d;
}

TEST(SpriteRaster, AStrokeIsWidestAtItsMiddleTapersToItsEndsAndIsDrawnOutsideTheShape) {
    SpriteDef d = Def(SpriteShape::Circle, Color::clear());
    // The bend point lies halfway between the ends, so the curve is a straight line at y = -0.95.
    // The last number is the full width at the middle, which reaches 0.2 to either side. The fill
    // is clear, so any opaque pixel comes from the stroke.
    d.strokes = {{{-0.8f, -0.95f}, {0, -0.95f}, {0.8f, -0.95f}, 0.4f}};
    d.strokeColor = Color::red();
    const SpriteImage img = RasterizeSprite(d, 100, 100);
    // Pixel (x, y) from the top-left sits at box point (2x / 100 - 1, 1 - 2y / 100).
    EXPECT_TRUE(SameColor(img.At(50, 97), Color::red())) << "on the curve, below the circle";
    EXPECT_TRUE(SameColor(img.At(50, 89), Color::red())) << "0.15 off the middle: inside its width";
    // Column 18 is box x = 2 * 18 / 100 - 1 = -0.64, a tenth of the way from -0.8 to 0.8. The row
    // is the same as in the check above, so only the taper can make this pixel empty.
    EXPECT_EQ(img.At(18, 89).a, 0) << "0.15 off near an end, where it has tapered";
    EXPECT_EQ(img.At(50, 50).a, 0) << "away from it";
}

TEST(SpriteRaster, EveryStrokeOfASpriteIsDrawnAlongItsWholeLength) {
    SpriteDef d = Def(SpriteShape::Rect, Color::clear());
    // Steep, shallow, bowed and crossing strokes, so each row of pixels meets a different mix.
    d.strokes = {{{-0.9f, 0.9f}, {-0.5f, 0.0f}, {-0.1f, -0.9f}, 0.2f},
                 {{-0.9f, -0.6f}, {0.0f, -0.2f}, {0.9f, -0.6f}, 0.2f},
                 {{0.2f, 0.9f}, {0.9f, 0.3f}, {0.4f, -0.9f}, 0.2f},
                 {{-0.9f, 0.5f}, {0.0f, 0.5f}, {0.9f, 0.5f}, 0.2f}};
    d.strokeColor = Color::red();
    const SpriteImage img = RasterizeSprite(d, 200, 120);
    // Samples points well inside the stroke, since the taper leaves little to hit near the ends.
    for (std::size_t i = 0; i < d.strokes.size(); ++i) {
        const SpriteStroke& s = d.strokes[i];
        for (float t : {0.25f, 0.5f, 0.75f}) {
            const float u = 1 - t;
            // The quadratic Bezier with from and to as end points and bend as control point. The
            // curve is pulled towards bend but does not pass through it unless the three points
            // are in line.
            const Vector2 p = s.from * (u * u) + s.bend * (2 * u * t) + s.to * (t * t);
            // Box coordinates run from -1 to 1 with y up, pixels from 0 with y down, hence the
            // flipped y. The last stroke at t = 0.5 is at (0, 0.5), which gives pixel (100, 30).
            const int x = static_cast<int>((p.x + 1) * 0.5f * 200), y = static_cast<int>((1 - p.y) * 0.5f * 120);
            EXPECT_TRUE(SameColor(img.At(x, y), Color::red())) << "stroke " << i << " at " << t;
        }
    }
    // This pixel is the box centre. The nearest strokes cross x = 0 at y = -0.4 and y = 0.5, far
    // beyond their half width of 0.1.
    EXPECT_EQ(img.At(100, 60).a, 0) << "between the strokes";
    EXPECT_EQ(img.At(199, 0).a, 0) << "in a corner no stroke reaches";
}

TEST(SpriteLibrary, RefusesAStrokeWithoutAWidth) {
    SpriteLibrary lib;
    SpriteDef d = Def(SpriteShape::Rect);
    d.strokes = {{{-1, 0}, {0, 0}, {1, 0}, 0}};
    EXPECT_EQ(lib.Add(d).error(), "sprite \"s\": a stroke's width must be above 0 and at most 2");
}

TEST(SpriteLibrary, NamesSpritesOnceAndRefusesBadDefinitions) {
    SpriteLibrary lib;
    Result<Sprite> added = lib.Add(Def(SpriteShape::Circle));
    ASSERT_TRUE(added.ok());
    EXPECT_EQ(added->name, "s");
    ASSERT_NE(lib.Find("s"), nullptr);
    // Looks up by the sprite that Add returned, where the lines around it look up by plain name.
    EXPECT_EQ(lib.Find(*added)->shape, SpriteShape::Circle);
    EXPECT_EQ(lib.Find("other"), nullptr);

    EXPECT_EQ(lib.Add(Def(SpriteShape::Rect)).error(), "sprite \"s\": the name is already taken");
    SpriteDef unnamed = Def(SpriteShape::Rect);
    unnamed.name = "";
    EXPECT_EQ(lib.Add(unnamed).error(), "sprite has no name");
    SpriteDef thick = Def(SpriteShape::Rect);
    thick.name = "thick";
    thick.borderWidth = 1.5f;
    EXPECT_EQ(lib.Add(thick).error(), "sprite \"thick\": borderWidth must be within 0 … 1");
    SpriteDef flat = Def(SpriteShape::Rect);
    flat.name = "flat";
    flat.size = {64, 0};
    EXPECT_FALSE(lib.Add(flat).ok());
    // Refused definitions leave nothing behind, and the second "s" neither replaces the first nor
    // is listed twice.
    EXPECT_EQ(lib.Names(), (std::vector<std::string>{"s"}));
}

TEST(SpriteLibrary, ASpriteReadsAndWritesAsItsName) {
    Sprite sprite("soundOn");
    // The conditional turns a value that is not a string into "", so a wrong type shows up as a
    // failed comparison instead of reading a missing result.
    EXPECT_EQ(
        FieldTraits<Sprite>::get(sprite).as<std::string>() ? *FieldTraits<Sprite>::get(sprite).as<std::string>() : "",
        "soundOn");
    EXPECT_TRUE(FieldTraits<Sprite>::get(Sprite()).isNone());
    Sprite written;
    ASSERT_TRUE(FieldTraits<Sprite>::set(written, Value("soundOff")));
    EXPECT_EQ(written, Sprite("soundOff"));
    // A none value is accepted and clears the sprite, the reverse of an empty sprite reading as
    // none. A number is refused.
    EXPECT_TRUE(FieldTraits<Sprite>::set(written, Value()));
    EXPECT_TRUE(written.empty());
    EXPECT_FALSE(FieldTraits<Sprite>::set(written, Value(3)));
}

TEST(SpriteLibrary, ShapeAndIconNamesRoundTrip) {
    // The loop relies on the enumerators counting up from 0 without gaps and on Diamond being the
    // last one. A shape added after it is not covered until this bound moves.
    for (int i = 0; i <= static_cast<int>(SpriteShape::Diamond); ++i)
        EXPECT_EQ(SpriteShapeFromName(SpriteShapeName(static_cast<SpriteShape>(i))), static_cast<SpriteShape>(i));
    for (int i = 0; i <= static_cast<int>(SpriteIcon::Gear); ++i)
        EXPECT_EQ(SpriteIconFromName(SpriteIconName(static_cast<SpriteIcon>(i))), static_cast<SpriteIcon>(i));
    EXPECT_FALSE(SpriteShapeFromName("blob").has_value());
    EXPECT_FALSE(SpriteIconFromName("").has_value());
}

// One probe of a shape. The expected result is either the full fill colour or nothing, so the
// pixel must lie clear of the smoothed outline.
struct PixelCase {
    const char* name;
    SpriteShape shape;
    int x, y;  // from the top-left of a 32 x 32 image
    bool opaque;
};

TEST(SpriteRaster, EachShapeCoversItsOwnOutline) {
    const PixelCase cases[] = {
        {"rect corner", SpriteShape::Rect, 0, 0, true},
        {"circle centre", SpriteShape::Circle, 16, 16, true},
        {"circle corner", SpriteShape::Circle, 0, 0, false},
        {"rounded corner", SpriteShape::RoundedRect, 0, 0, false},
        {"rounded edge middle", SpriteShape::RoundedRect, 0, 16, true},
        {"ring hole", SpriteShape::Ring, 16, 16, false},
        {"ring band", SpriteShape::Ring, 2, 16, true},
        {"triangle apex side", SpriteShape::Triangle, 2, 2, false},
        {"triangle base", SpriteShape::Triangle, 2, 30, true},
        {"diamond corner", SpriteShape::Diamond, 31, 31, false},
        {"diamond centre", SpriteShape::Diamond, 16, 16, true},
    };
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteImage img = RasterizeSprite(Def(c.shape), 32, 32);
        // Four values per pixel, 4096 in all. An image of the wrong size stops the test here,
        // before a pixel is read from it.
        ASSERT_EQ(img.rgba.size(), 32u * 32u * 4u);
        Color px = img.At(c.x, c.y);
        // The else pairs with this if although there are no braces, because gtest writes its
        // macros to allow for that.
        if (c.opaque) EXPECT_TRUE(SameColor(px, Color::red()));
        else EXPECT_FLOAT_EQ(px.a, 0);
    }
}

TEST(SpriteRaster, BorderIconAndGlyphAreDrawnOverTheFill) {
    SpriteDef d = Def(SpriteShape::Rect, Color::blue());
    d.borderWidth = 0.25f;
    d.borderColor = Color::black();
    d.icon = SpriteIcon::Plus;
    d.iconColor = Color::white();
    SpriteImage img = RasterizeSprite(d, 40, 40);
    EXPECT_TRUE(SameColor(img.At(1, 20), Color::black()));   // border
    EXPECT_TRUE(SameColor(img.At(20, 20), Color::white()));  // the plus
    // Pixel (12, 12) is box point (-0.4, 0.4), on a diagonal and so clear of both arms of the
    // plus.
    EXPECT_TRUE(SameColor(img.At(12, 12), Color::blue()));   // fill between border and plus

    SpriteDef glyph = Def(SpriteShape::Rect, Color::black());
    glyph.glyph = "1";
    glyph.glyphColor = Color::green();
    SpriteImage g = RasterizeSprite(glyph, 70, 70);
    // Counts pixels more than half green, so a smoothed cell edge counts as lit or unlit as a
    // whole. The allowance of 40 around 300 is larger than one cell of 25 pixels.
    int lit = 0;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 70; ++x) lit += g.At(x, y).g > 0.5f;
    // "1" lights 12 of its 35 cells; each cell is 5 x 5 pixels here.
    EXPECT_NEAR(lit, 12 * 25, 40);
    EXPECT_TRUE(SameColor(g.At(2, 2), Color::black()));
}

TEST(SpriteRaster, EdgesAreSmoothedAndTheOutputIsRepeatable) {
    SpriteImage a = RasterizeSprite(Def(SpriteShape::Circle), 64, 64);
    SpriteImage b = RasterizeSprite(Def(SpriteShape::Circle), 64, 64);
    EXPECT_EQ(a.rgba, b.rgba);
    bool partial = false;
    // Row 10 cuts through the circle's outline on both sides. One pixel that is neither nearly
    // clear nor nearly opaque is enough to show smoothing.
    for (int x = 0; x < 64; ++x) {
        float alpha = a.At(x, 10).a;
        partial = partial || (alpha > 0.05f && alpha < 0.95f);
    }
    EXPECT_TRUE(partial);
}

TEST(SpriteRaster, ImpossibleSizesGiveAnEmptyImage) {
    EXPECT_TRUE(RasterizeSprite(Def(SpriteShape::Rect), 0, 10).empty());
    EXPECT_TRUE(RasterizeSprite(Def(SpriteShape::Rect), 10, -1).empty());
    EXPECT_TRUE(RasterizeSprite(Def(SpriteShape::Rect), kMaxSpriteRasterSize + 1, 1).empty());
    // Reading outside a 1 x 1 image gives a clear colour, so callers may probe beyond the edge.
    EXPECT_FLOAT_EQ(RasterizeSprite(Def(SpriteShape::Rect), 1, 1).At(5, 5).a, 0);
}

}  // namespace
}  // namespace engine::test
