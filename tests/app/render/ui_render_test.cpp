/*
 * Draws canvases through the real renderer and compares single pixels with colours worked out from
 * the layout rects and the blending rule. A test builds elements under one canvas, calls draw(),
 * which lays out and then shoots, and samples the shot in the same bottom-left coordinates as the
 * rects. Siblings are drawn in the order they are created, which the tests of layering, tints and
 * covers build on. Several tests also read the renderer's stats, because a right picture alone
 * would not show that clear or hidden areas were left out of the drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RenderFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRaster.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace zedtest {
namespace {

using namespace engine;

/// A black frame (no 3D) with a canvas of one canvas unit per pixel.
class UiRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        addBlackCamera();
        canvasObject = &addPixelCanvas();
        ui = &world.system<UISystem>();
    }
    /// An element with its bottom-left corner at (x, y) of its parent.
    GameObject& element(const std::string& name, Rect r, GameObject* parent = nullptr) {
        // Without a parent the element goes straight under the canvas. Its place among its
        // siblings sets what it is drawn over, so the order of these calls matters in a test.
        GameObject& go = world.CreateObject(name, parent ? parent : canvasObject);
        go.AddComponent<RectTransform>([&](RectTransform& t) {
            // Anchored to the parent's bottom-left corner, the rect's min and size can be used
            // directly as position and size.
            t.AnchorAt({0, 0});
            t.anchoredPosition = r.min();
            t.sizeDelta = r.size();
        });
        return go;
    }
    // With no sprite set, the image is a plain rect of its colour; an alpha below one makes it a
    // blended layer.
    Image& panel(const std::string& name, Rect r, Color color, GameObject* parent = nullptr) {
        return element(name, r, parent).AddComponent<Image>([&](Image& i) { i.color = color; });
    }
    Text& label(const std::string& text, Rect r, TextAnchor alignment) {
        return element("Label", r).AddComponent<Text>([&](Text& t) {
            t.text = text;
            t.fontSize = 28;
            t.alignment = alignment;
            t.color = Color::white();
        });
    }
    /// Lays out (as the end of a world step does) and draws.
    Shot draw(const std::string& suffix = "") {
        // Tests add and change components without stepping the world, so their rects have to be
        // worked out here before the frame is shot.
        ui->Layout();
        return shoot(suffix);
    }
    // Tells something drawn from the black frame: the three channels must add up to more than 0.3.
    // It says nothing useful where a bright panel lies behind the point.
    static bool lit(const Color& c) { return c.r + c.g + c.b > 0.3f; }
    /// `top` blended over `below`.
    static Color over(const Color& top, const Color& below) {
        // Plain alpha blending, one channel at a time. For example (0.1, 0.9, 0.2) at alpha 0.5
        // over (0.9, 0.1, 0.1) gives (0.5, 0.5, 0.15).
        return Color(below.r * (1 - top.a) + top.r * top.a, below.g * (1 - top.a) + top.g * top.a,
                     below.b * (1 - top.a) + top.b * top.a);
    }
    UISystem* ui = nullptr;
    GameObject* canvasObject = nullptr;
};

TEST_F(UiRenderTest, PanelFillsExactlyItsLayoutRect) {
    const Color magenta(0.9f, 0.1f, 0.8f);
    // The stretched holder has the canvas's own rect, so the nested panel should land where the
    // same numbers would put it directly under the canvas.
    GameObject& holder = world.CreateObject("Holder", canvasObject);
    holder.AddComponent<RectTransform>([](RectTransform& t) { t.StretchToParent(); });
    Image& image = panel("Panel", {100, 60, 200, 120}, magenta, &holder);
    Shot shot = draw();
    auto rect = ui->screenRect(image.gameObject());
    ASSERT_TRUE(rect.has_value());
    // The outer samples lie 2% inside the edges, which is 4 pixels across the 200 wide rect and
    // about 2 up its height of 120.
    for (float fx : {0.02f, 0.5f, 0.98f})
        for (float fy : {0.02f, 0.5f, 0.98f}) {
            Color c = shot.at(static_cast<int>(rect->x + rect->width * fx),
                              static_cast<int>(rect->y + rect->height * fy));
            EXPECT_LT(ColorDistance(c, magenta), 0.02f) << fx << ", " << fy;
        }
    // The first pixel outside is x - 1 on the left and x + width on the right; these points go one
    // pixel further, which leaves a pixel of slack at the edges.
    const int outside[][2] = {{static_cast<int>(rect->x) - 2, static_cast<int>(rect->center().y)},
                              {static_cast<int>(rect->x + rect->width) + 1, static_cast<int>(rect->center().y)},
                              {static_cast<int>(rect->center().x), static_cast<int>(rect->y) - 2},
                              {static_cast<int>(rect->center().x), static_cast<int>(rect->y + rect->height) + 1}};
    for (const auto& p : outside) EXPECT_FALSE(lit(shot.at(p[0], p[1]))) << p[0] << ", " << p[1];
}

TEST_F(UiRenderTest, ScaledCanvasDrawsWhereLayoutPutsTheElement) {
    Canvas& scaled = world.CreateObject("Scaled").AddComponent<Canvas>([](Canvas& c) {
        // The frame is half of the 1280 by 720 reference, so units count as half a pixel: the 300
        // by 100 element becomes 150 by 50, and its offset of 40 from the corner becomes 20.
        c.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
        c.referenceResolution = {1280, 720};
    });
    GameObject& go = world.CreateObject("TopRight", &scaled.gameObject());
    go.AddComponent<RectTransform>([](RectTransform& t) {
        t.AnchorAt({1, 1});
        t.anchoredPosition = {-40, -40};
        t.sizeDelta = {300, 100};
    });
    go.AddComponent<Image>([](Image& i) { i.color = Color(0.1f, 0.9f, 0.2f); });
    Shot shot = draw();
    auto rect = ui->screenRect(go);
    ASSERT_TRUE(rect.has_value());
    EXPECT_NEAR(rect->width, 150, 0.5f) << "half the reference resolution, half the size";
    EXPECT_TRUE(lit(shot.at(static_cast<int>(rect->x) + 1, static_cast<int>(rect->y) + 1)));
    EXPECT_TRUE(
        lit(shot.at(static_cast<int>(rect->x + rect->width) - 2, static_cast<int>(rect->y + rect->height) - 2)));
    // Just past the bottom-left corner, which would be lit if the element were drawn at its
    // unscaled size.
    EXPECT_FALSE(lit(shot.at(static_cast<int>(rect->x) - 2, static_cast<int>(rect->y) - 2)));
}

TEST_F(UiRenderTest, CanvasGroupAlphaFadesEverythingBelowIt) {
    // The group starts at the canvas's corner, so the child's rect reads as canvas coordinates.
    GameObject& group = element("Group", {0, 0, 640, 360});
    CanvasGroup& canvasGroup = group.AddComponent<CanvasGroup>();
    panel("White", {200, 100, 200, 100}, Color::white(), &group);
    for (float alpha : {1.0f, 0.5f, 0.2f}) {
        canvasGroup.alpha = alpha;
        Shot shot = draw("-" + std::to_string(alpha));
        // White over black leaves the group's alpha itself in the red channel.
        EXPECT_NEAR(shot.at(300, 150).r, alpha, 0.02f);
    }
}

TEST_F(UiRenderTest, FilledImageShowsWhatItsFillCovers) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
    };
    // Both straight methods and the radial one are covered, two of them from a second origin as
    // well.
    const Case cases[] = {{FillMethod::Horizontal, 0, 0.3f},
                          {FillMethod::Horizontal, 1, 0.6f},
                          {FillMethod::Vertical, 0, 0.45f},
                          {FillMethod::Radial360, 0, 0.35f},
                          {FillMethod::Radial360, 2, 0.8f}};
    Image& image = panel("Bar", {120, 40, 280, 280}, Color::white());
    image.type = ImageType::Filled;
    const Rect r(120, 40, 280, 280);
    int index = 0;
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.setFillAmount(c.amount);
        // The shots are named by index, since methods and origins repeat among the cases.
        Shot shot = draw("-" + std::to_string(index++));
        int mismatches = 0;
        // Uneven steps of 23 and 19 pixels spread 12 by 15 sample points over the rect, so a
        // fill's edge is met at many different offsets.
        for (int x = static_cast<int>(r.x) + 7; x < r.x + r.width; x += 23)
            for (int y = static_cast<int>(r.y) + 5; y < r.y + r.height; y += 19) {
                // The pixel's centre, as the rasteriser samples it.
                Vector2 uv((static_cast<float>(x) + 0.5f - r.x) / r.width,
                           (static_cast<float>(y) + 0.5f - r.y) / r.height);
                // The expected answer comes from Image::Covers, so this holds the drawn fill to
                // the component's own rule. The uv runs from 0 to 1, up from the rect's
                // bottom-left corner.
                if (lit(shot.at(x, y)) != image.Covers(uv)) ++mismatches;
            }
        EXPECT_EQ(mismatches, 0) << "fill method " << static_cast<int>(c.method) << " origin " << c.origin;
    }
}

TEST_F(UiRenderTest, SpriteShapeIsDrawnTintedByTheImageColour) {
    SpriteDef def;
    def.name = "dot";
    def.shape = SpriteShape::Circle;
    // The image refers to its sprite by name, so the definition has to be registered before the
    // frame is drawn.
    ASSERT_TRUE(ui->sprites().Add(def).ok());
    Image& image = panel("Dot", {200, 80, 200, 200}, Color(1, 0.2f, 0.2f));
    image.sprite = Sprite("dot");
    Shot shot = draw();
    // The middle of the rect, which spans 200 to 400 across and 80 to 280 up.
    Color centre = shot.at(300, 180);
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_LT(centre.g, 0.3f);
    // This point is about 137 pixels from the centre, well beyond the circle's radius of 100.
    EXPECT_FALSE(lit(shot.at(203, 83))) << "the circle leaves the rect's corners empty";
}

TEST_F(UiRenderTest, TextDrawsInsideItsRectOnTheAlignedSide) {
    struct Case {
        TextAnchor alignment;
        bool leftHalf;
    };
    const Rect r(40, 140, 560, 80);
    Text& text = label("Wave 3", r, TextAnchor::MiddleLeft);
    for (const Case& c : {Case{TextAnchor::MiddleLeft, true}, Case{TextAnchor::MiddleRight, false}}) {
        text.alignment = c.alignment;
        Shot shot = draw(c.leftHalf ? "-left" : "-right");
        int inside = 0, outside = 0;
        double sumX = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                if (!lit(shot.at(x, y))) continue;
                // Lit pixels are sorted by the layout rect, so one stray glyph pixel beyond it is
                // enough to fail the test.
                if (r.Contains({static_cast<float>(x), static_cast<float>(y)})) {
                    ++inside;
                    sumX += x;
                } else {
                    ++outside;
                }
            }
        EXPECT_GT(inside, 200) << "glyphs were drawn";
        EXPECT_EQ(outside, 0);
        // A failed expectation does not end the test, so this keeps an empty shot from dividing by
        // zero.
        if (inside > 0) {
            // One comparison serves both cases: the mean x of the lit pixels must be left of 320
            // for the left-aligned text and must not be for the right-aligned one.
            EXPECT_EQ(sumX / inside < r.center().x, c.leftHalf);
        }
    }
}

TEST_F(UiRenderTest, LongTextShrinksToStayInsideItsRect) {
    const Rect r(100, 150, 160, 60);
    label("A caption far too long for its box", r, TextAnchor::MiddleCenter);
    Shot shot = draw();
    int inside = 0, outside = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (lit(shot.at(x, y))) (r.Contains({static_cast<float>(x), static_cast<float>(y)}) ? inside : outside)++;
    // Shrunken glyphs light fewer pixels, so this floor is lower than for text at full size. It
    // rules out passing with nothing drawn.
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiRenderTest, RectMaskClipsTheElementsBelowIt) {
    GameObject& mask = element("Viewport", {100, 100, 200, 100});
    mask.AddComponent<RectMask2D>();
    // Relative to the viewport, so the panel spans 50 to 450 across and 50 to 350 up the canvas.
    // The two dark samples below lie inside it but outside the viewport, and only the mask can
    // keep them dark.
    panel("Content", {-50, -50, 400, 300}, Color::white(), &mask);
    Shot shot = draw();
    EXPECT_TRUE(lit(shot.at(150, 150)));
    EXPECT_FALSE(lit(shot.at(80, 150)));
    EXPECT_FALSE(lit(shot.at(150, 220)));
}

TEST_F(UiRenderTest, AFullScreenTintLooksBlendedOverTheViewAndTheUiBeforeItButNotAfter) {
    const Color magenta(0.9f, 0.1f, 0.8f), green(0.1f, 0.9f, 0.2f), tint(0.2f, 0.4f, 1, 0.5f);
    panel("Before", {100, 60, 200, 120}, magenta);
    // Created between the two panels, so it is drawn over the first and under the second.
    GameObject& holder = world.CreateObject("Tint", canvasObject);
    holder.AddComponent<RectTransform>([](RectTransform& t) { t.StretchToParent(); });
    holder.AddComponent<Image>([&](Image& i) { i.color = tint; });
    panel("After", {400, 60, 100, 100}, green);
    Shot shot = draw();
    // Hides the fixture's function of the same name, with the tint fixed as the upper colour. Over
    // magenta it gives (0.55, 0.25, 0.9).
    auto over = [&](const Color& below) {
        return Color(below.r * (1 - tint.a) + tint.r * tint.a, below.g * (1 - tint.a) + tint.g * tint.a,
                     below.b * (1 - tint.a) + tint.b * tint.a);
    };
    EXPECT_LT(ColorDistance(shot.at(200, 120), over(magenta)), 0.02f) << "the panel drawn before the tint";
    EXPECT_LT(ColorDistance(shot.at(20, 300), over(Color::black())), 0.02f) << "the 3D view behind everything";
    EXPECT_LT(ColorDistance(shot.at(450, 110), green), 0.02f) << "the panel drawn after the tint";
}

TEST_F(UiRenderTest, AFullScreenSpriteOnAPlainFillTintsWithItsFillAndBlendsOnlyAroundItsMarks) {
    const Color magenta(0.9f, 0.1f, 0.8f), fill(0.8f, 0.1f, 0.1f, 0.3f), mark(0.1f, 0.2f, 0.9f);
    SpriteDef def;
    def.name = "test/scratch";
    def.shape = SpriteShape::Rect;
    def.color = fill;
    // Stroke points run from -1 to 1 across the sprite, so this one crosses the frame at half its
    // height and passes through its centre.
    def.strokes = {{{-0.9f, 0}, {0, 0}, {0.9f, 0}, 0.3f}};
    def.strokeColor = mark;
    ASSERT_TRUE(ui->sprites().Add(def).ok());
    panel("Before", {40, 240, 200, 80}, magenta);
    GameObject& flash = world.CreateObject("Flash", canvasObject);
    flash.AddComponent<RectTransform>([](RectTransform& t) { t.StretchToParent(); });
    // The image's colour is left alone, so the fill and stroke show as the definition gives them.
    flash.AddComponent<Image>([](Image& i) { i.sprite = Sprite("test/scratch"); });
    Shot shot = draw();
    auto over = [&](const Color& below) {
        return Color(below.r * (1 - fill.a) + fill.r * fill.a, below.g * (1 - fill.a) + fill.g * fill.a,
                     below.b * (1 - fill.a) + fill.b * fill.a);
    };
    EXPECT_LT(ColorDistance(shot.at(20, 20), over(Color::black())), 0.02f) << "the fill over the 3D view";
    EXPECT_LT(ColorDistance(shot.at(140, 280), over(magenta)), 0.02f) << "the fill over the panel before it";
    EXPECT_LT(ColorDistance(shot.at(kWidth / 2, kHeight / 2), mark), 0.02f) << "the stroke over it all";
    // The flash covers the whole frame. Blended as one quad it would count all of the frame's
    // pixels, so staying below 0.4 shows that the fill went in as a tint.
    EXPECT_LT(renderer->stats().uiBlendedPixels, 0.4f * kWidth * kHeight) << "only the band of the stroke is blended";
}

TEST_F(UiRenderTest, AMostlyClearSpriteIsBlendedOnlyWhereItsRasterHoldsSomething) {
    SpriteDef def;
    def.name = "test/corner-dot";
    def.shape = SpriteShape::Circle;
    // With a clear fill the circle itself adds nothing, and the short stroke is the sprite's one
    // visible mark.
    def.color = Color::clear();
    def.strokes = {{{-0.9f, 0.8f}, {-0.8f, 0.8f}, {-0.7f, 0.8f}, 0.2f}};
    ASSERT_TRUE(ui->sprites().Add(def).ok());
    Image& image = panel("Dot", {100, 40, 300, 300}, Color::white());
    image.sprite = Sprite("test/corner-dot");
    Shot shot = draw();
    // The stroke's height of 0.8 maps to (0.8 + 1) / 2 * 300 = 270 above the rect's bottom, and
    // its ends at -0.9 and -0.7 map to 15 and 45 from the left, so 37 lies on it.
    EXPECT_TRUE(lit(shot.at(100 + 37, 40 + 270))) << "the mark near the top-left corner";
    EXPECT_FALSE(lit(shot.at(250, 190))) << "the clear middle";
    // The lower bound goes with the upper one: a sprite that was not drawn at all would meet the
    // upper bound too.
    EXPECT_GT(renderer->stats().uiBlendedPixels, 0);
    EXPECT_LT(renderer->stats().uiBlendedPixels, 0.2f * 300 * 300) << "the clear rest is not drawn";
}

TEST_F(UiRenderTest, AMostlyClearSpriteStretchedOverItsRectLooksAsItsWholeRasterWould) {
    // Slanted, tapered strokes, drawn as pieces that follow them: every pixel must show what
    // filtering the whole raster gives, the marks' soft edges included.
    SpriteDef def;
    def.name = "test/scratches";
    def.shape = SpriteShape::Circle;
    def.color = Color::clear();
    def.strokes = {{{-0.8f, 0.6f}, {-0.1f, 0.2f}, {0.7f, -0.7f}, 0.12f},
                   {{-0.7f, -0.5f}, {0, -0.1f}, {0.8f, 0.3f}, 0.1f}};
    def.strokeColor = Color(0.6f, 0.05f, 0.1f, 0.85f);
    ASSERT_TRUE(ui->sprites().Add(def).ok());
    const Color below(0.9f, 0.9f, 0.8f);
    // Reaches 20 pixels past each side of the scratched rect, so every compared pixel has the same
    // known colour below it.
    panel("Below", {80, 60, 440, 240}, below);
    const Rect r{100, 80, 400, 200};
    panel("Scratches", r, Color::white()).sprite = Sprite("test/scratches");
    Shot shot = draw();
    // The raster is made at the size the atlas makes it (a step of 32 pixels above 256, of 16 below).
    const SpriteImage raster = RasterizeSprite(def, 416, 208);
    auto texel = [&](int x, int y) {
        return raster.At(std::clamp(x, 0, raster.width - 1), std::clamp(y, 0, raster.height - 1));
    };
    float worst = 0;
    int marked = 0;
    for (int py = static_cast<int>(r.y); py < static_cast<int>(r.y + r.height); ++py)
        for (int px = static_cast<int>(r.x); px < static_cast<int>(r.x + r.width); ++px) {
            // Maps the pixel's centre to texels. Texel centres sit at halves, hence the last 0.5:
            // the first pixel gives 0.5 * 416 / 400 - 0.5 = 0.02, almost wholly texel 0.
            const float tx = (static_cast<float>(px) + 0.5f - r.x) * 416 / r.width - 0.5f;
            // Raster rows start at the top while screen y grows upwards, so the height is measured
            // down from the rect's top edge.
            const float ty = (r.y + r.height - static_cast<float>(py) - 0.5f) * 208 / r.height - 0.5f;
            const int x0 = static_cast<int>(std::floor(tx)), y0 = static_cast<int>(std::floor(ty));
            const float fx = tx - static_cast<float>(x0), fy = ty - static_cast<float>(y0);
            auto mix = [](const Color& a, const Color& b, float k) {
                return Color(a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k,
                             a.a + (b.a - a.a) * k);
            };
            // Bilinear filtering: two neighbours across in each of two rows, then the rows. Alpha
            // is mixed along with the colour, which gives the soft edges the comparison looks at.
            const Color sample = mix(mix(texel(x0, y0), texel(x0 + 1, y0), fx),
                                     mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx), fy);
            // Counted from the raster, not the shot, so that the comparison cannot pass on a
            // sprite without marks.
            if (sample.a > 0.5f) ++marked;
            // Keeps the worst pixel instead of a mean, as a seam or gap between pieces might touch
            // just a few pixels.
            worst = std::max(worst, ColorDistance(shot.at(px, py), over(sample, below)));
        }
    EXPECT_GT(marked, 2000) << "the strokes show";
    EXPECT_LT(worst, 0.02f) << "the largest difference from the whole raster filtered";
    EXPECT_LT(renderer->stats().uiBlendedPixels, 0.25f * r.width * r.height) << "the clear rest is not drawn";
}

TEST_F(UiRenderTest, LayersKeepTheirDrawingOrderWhetherOpaqueOrBlended) {
    // Drawn in this order, overlapping left to right: each later one lies over the earlier ones.
    const Color red(0.9f, 0.1f, 0.1f), halfGreen(0.1f, 0.9f, 0.2f, 0.5f), blue(0.1f, 0.2f, 0.9f);
    panel("Red", {100, 100, 200, 100}, red);
    panel("HalfGreen", {200, 100, 200, 100}, halfGreen);
    // Covers the right half of the first green panel. If opaque panels were drawn first and
    // nothing were cut, that green would show over the blue at x 350.
    panel("Blue", {300, 100, 200, 100}, blue);
    // Half over the blue panel, which ends at 500, and half over the bare view.
    panel("HalfGreenAgain", {450, 100, 100, 100}, halfGreen);
    Shot shot = draw();
    const struct {
        int x;
        Color expected;
        const char* what;
    } cases[] = {{150, red, "opaque alone"},
                 {250, over(halfGreen, red), "blended over an earlier opaque rect"},
                 {350, blue, "opaque over an earlier blended rect"},
                 {475, over(halfGreen, blue), "blended over an opaque rect that covered a blended one"},
                 {525, over(halfGreen, Color::black()), "blended over the view"}};
    for (const auto& c : cases) EXPECT_LT(ColorDistance(shot.at(c.x, 150), c.expected), 0.02f) << c.what;
}

TEST_F(UiRenderTest, PartlyFilledAndWholeBlendedLayersKeepTheirOrderAndTheirFill) {
    // Whole, partly filled, whole again, all blended: the filled one is drawn by another program
    // between the others.
    const Color halfRed(0.9f, 0.1f, 0.1f, 0.5f), halfGreen(0.1f, 0.9f, 0.2f, 0.5f), halfBlue(0.1f, 0.2f, 0.9f, 0.5f);
    panel("HalfRed", {100, 100, 400, 100}, halfRed);
    Image& bar = panel("HalfGreenBar", {100, 100, 400, 100}, halfGreen);
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    // The bar fills from the left, so it shows from 100 to 300 and leaves 300 to 500 to the layer
    // below.
    bar.setFillAmount(0.5f);
    // Straddles the fill's edge at 300, so one whole layer is checked both over the filled part
    // and beyond it.
    panel("HalfBlue", {250, 100, 100, 100}, halfBlue);
    Shot shot = draw();
    // The expected colours are built up layer by layer: red is (0.45, 0.05, 0.05), and with green
    // over it (0.275, 0.475, 0.125).
    const Color red = over(halfRed, Color::black()), redGreen = over(halfGreen, red);
    const struct {
        int x;
        Color expected;
        const char* what;
    } cases[] = {{150, redGreen, "filled part over the earlier layer"},
                 {275, over(halfBlue, redGreen), "a later whole layer over the filled part"},
                 {325, over(halfBlue, red), "a later whole layer where the fill leaves off"},
                 {450, red, "the earlier layer where the fill leaves off"}};
    for (const auto& c : cases) EXPECT_LT(ColorDistance(shot.at(c.x, 150), c.expected), 0.02f) << c.what;
}

TEST_F(UiRenderTest, ASolidSpriteKeepsItsRoundedCornersAndBorderOverWhatLiesBelow) {
    SpriteDef def;
    def.name = "test/bordered-card";
    def.shape = SpriteShape::RoundedRect;
    def.cornerRadius = 0.4f;
    def.borderWidth = 0.1f;
    def.borderColor = Color(0.1f, 0.9f, 0.2f);
    ASSERT_TRUE(ui->sprites().Add(def).ok());
    // White shows up wherever the card leaves a pixel uncovered, and differs clearly from both the
    // card's red and its dark border.
    panel("Below", {100, 50, 400, 250}, Color::white());
    Image& card = panel("Card", {150, 80, 300, 200}, Color(0.9f, 0.1f, 0.1f));
    card.sprite = Sprite("test/bordered-card");
    Shot shot = draw();
    EXPECT_LT(ColorDistance(shot.at(300, 180), Color(0.9f, 0.1f, 0.1f)), 0.02f) << "the middle";
    // Two pixels in from the card's bottom-left corner, inside its rect but outside the rounded
    // shape.
    EXPECT_LT(ColorDistance(shot.at(152, 82), Color::white()), 0.02f) << "a rounded corner shows what lies below";
    // The image's colour multiplies the border's, channel by channel: 0.1 * 0.9, 0.9 * 0.1 and 0.2
    // * 0.1.
    EXPECT_LT(ColorDistance(shot.at(300, 84), Color(0.09f, 0.09f, 0.02f)), 0.03f) << "the border, tinted";
}

TEST_F(UiRenderTest, AnOpaqueCoverHidesTheViewWithoutDrawingIt) {
    addShape("Cube", PrimitiveShape::Box, {0, 0, 5}, {2, 2, 2}, Color::white());
    panel("Hidden", {100, 60, 200, 120}, Color(0.9f, 0.1f, 0.8f));
    GameObject& cover = world.CreateObject("Cover", canvasObject);
    cover.AddComponent<RectTransform>([](RectTransform& t) { t.StretchToParent(); });
    // Fully opaque and as large as the frame, so nothing created before it can show.
    cover.AddComponent<Image>([](Image& i) { i.color = Color(0.2f, 0.3f, 0.4f); });
    const Color green(0.1f, 0.9f, 0.2f);
    panel("OnTop", {400, 60, 100, 100}, green);
    Shot shot = draw();
    EXPECT_LT(ColorDistance(shot.at(kWidth / 2, kHeight / 2), Color(0.2f, 0.3f, 0.4f)), 0.02f) << "the cube's place";
    EXPECT_LT(ColorDistance(shot.at(200, 120), Color(0.2f, 0.3f, 0.4f)), 0.02f) << "the panel before the cover";
    EXPECT_LT(ColorDistance(shot.at(450, 110), green), 0.02f) << "the panel after it";
    // A plain panel is two triangles. The cube, the hidden panel and the cover itself must add
    // none to the count, so a change that draws the cover as a quad fails here.
    EXPECT_EQ(renderer->stats().triangles, 2) << "only the panel after the cover was drawn";
}

TEST_F(UiRenderTest, TheUiLiesOverEveryCameraFrameAfterFrameAtEachRenderScale) {
    // A depth-clearing camera after the black one, its box right in front of it over the whole view.
    GameObject& rig = world.CreateObject("NearCamera");
    // Far from the origin, with its own layer, so that this camera sees its box and nothing else
    // of the scene.
    rig.transform().setPosition({100, 0, 0});
    rig.AddComponent<Camera>([](Camera& c) {
        c.depth = 1;
        // Clears depth but keeps the colours drawn so far, so the depth left when the UI is drawn
        // is that of the near box.
        c.clearFlags = CameraClear::Depth;
        c.cullingMask = 1 << 8;
        c.nearClipPlane = 0.01f;
        c.farClipPlane = 10;
    });
    // Its front face is 0.2 - 0.05 = 0.15 from the camera, behind the near plane at 0.01, so it
    // leaves very near depths across the view. UI tested against them could vanish.
    addShape("Near", PrimitiveShape::Box, {100, 0, 0.2f}, {4, 4, 0.1f}, Color(0.1f, 0.2f, 0.9f)).setLayer(8);
    const Color red(0.9f, 0.1f, 0.1f), halfGreen(0.1f, 0.9f, 0.2f, 0.5f);
    panel("Red", {100, 100, 200, 100}, red);
    panel("HalfGreen", {200, 100, 200, 100}, halfGreen);
    for (float scale : {1.0f, 0.5f}) {
        // The sample points below stay the same at both scales: a smaller 3D view must not move or
        // shrink the UI.
        renderer->settings.renderScale = scale;
        // The second frame shows whether something left over from the first, such as its depth,
        // hides the UI.
        for (int frame = 1; frame <= 2; ++frame) {
            Shot shot = draw("." + std::to_string(static_cast<int>(scale * 100)) + "." + std::to_string(frame));
            EXPECT_LT(ColorDistance(shot.at(150, 150), red), 0.02f) << "opaque, scale " << scale << ", frame " << frame;
            EXPECT_LT(ColorDistance(shot.at(250, 150), over(halfGreen, red)), 0.02f)
                << "blended, scale " << scale << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace zedtest
