/*
 * Checks which part of a filled image counts as covered, how text is measured and wrapped, and
 * what the UI system lists for drawing. The image and text tests mostly work on lone objects or
 * free functions, while the draw list tests build a small tree on the fixture's canvas and ask the
 * system for the result. Draw items combine the state of a graphic's ancestors: group alpha, masks
 * and whether the canvas is enabled. The canvas tests change the tree between queries, because the
 * list of root canvases must be right at the very next call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "tests/engine/ui/UITestScene.h"

namespace engine::test {
namespace {

TEST(ImageFill, AFilledImageCoversOnlyItsFilledPart) {
    struct Case {
        const char* name;
        FillMethod method;
        // The meaning depends on the method: for Horizontal 0 is left and 1 right, for Vertical 0
        // is bottom and 1 top, and for Radial360 0 is bottom and 2 top.
        int origin;
        bool clockwise;
        float amount;
        // Runs from 0 to 1 across the image with (0, 0) at the bottom-left, so {0.2, 0.3} lies in
        // the bottom-left quarter.
        Vector2 uv;
        bool covered;
    };
    // A horizontal fill of 0.3 covers 0 to 0.3 from the left, so 0.2 is in and 0.4 is out; from
    // the right it covers 0.7 to 1, so 0.8 is in. A radial fill sweeps from its origin: a
    // clockwise quarter from the bottom covers the bottom-left, and three clockwise quarters from
    // the top leave just the top-left bare.
    const Case cases[] = {
        {"horizontal from the left, inside", FillMethod::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, true},
        {"horizontal from the left, beyond", FillMethod::Horizontal, 0, true, 0.3f, {0.4f, 0.5f}, false},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, true},
        {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.5f, {0.5f, 0.6f}, false},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.5f, {0.5f, 0.6f}, true},
        {"radial quarter clockwise from the bottom: bottom-left",
         FillMethod::Radial360,
         0,
         true,
         0.25f,
         {0.2f, 0.3f},
         true},
        {"radial quarter clockwise from the bottom: bottom-right",
         FillMethod::Radial360,
         0,
         true,
         0.25f,
         {0.8f, 0.3f},
         false},
        {"radial quarter anticlockwise from the bottom: bottom-right",
         FillMethod::Radial360,
         0,
         false,
         0.25f,
         {0.8f, 0.3f},
         true},
        {"radial three quarters clockwise from the top: top-right",
         FillMethod::Radial360,
         2,
         true,
         0.75f,
         {0.8f, 0.8f},
         true},
        {"radial three quarters clockwise from the top: top-left",
         FillMethod::Radial360,
         2,
         true,
         0.75f,
         {0.2f, 0.8f},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image img;
        img.type = ImageType::Filled;
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillClockwise = c.clockwise;
        img.setFillAmount(c.amount);
        EXPECT_EQ(img.Covers(c.uv), c.covered);
    }
}

TEST(ImageFill, TheFillAmountReadsWithinZeroAndOne) {
    Image img;
    img.setFillAmount(1.5f);
    EXPECT_FLOAT_EQ(img.fillAmount(), 1);
    img.setFillAmount(-1);
    EXPECT_FLOAT_EQ(img.fillAmount(), 0);
    // NaN needs its own case because comparisons with it are false, so a plain clamp could let it
    // through.
    img.setFillAmount(NAN);
    EXPECT_FLOAT_EQ(img.fillAmount(), 0);
    // The amount is still 0 here, so coverage at {0.9, 0.9} shows that a Simple image ignores it.
    img.type = ImageType::Simple;
    EXPECT_TRUE(img.Covers({0.9f, 0.9f}));
}

using Images = UITestScene;

TEST_F(Images, AnImageTakesItsSpritesNativeSizeAndCanKeepItsAspect) {
    SpriteDef def;
    def.name = "coin";
    def.shape = SpriteShape::Circle;
    def.size = {48, 24};
    ASSERT_TRUE(ui.sprites().Add(def).ok());
    GameObject& go = Element("icon", nullptr, {0, 0, 10, 10});
    Image& image = go.AddComponent<Image>([](Image& i) { i.sprite = Sprite("coin"); });
    ASSERT_TRUE(image.SetNativeSize());
    EXPECT_EQ(go.GetComponent<RectTransform>()->sizeDelta, (Vector2{48, 24}));
    // An unknown sprite name has no size to take, so the call reports false.
    image.sprite = Sprite("missing");
    EXPECT_FALSE(image.SetNativeSize());
    // A 2:1 sprite in a square rect keeps its aspect, centred.
    EXPECT_EQ(Rect::FitAspect({0, 0, 100, 100}, 2), (Rect{0, 25, 100, 50}));
    // Height limits a 1:2 shape: 100 * 0.5 gives a width of 50, and the spare 50 is split into 25
    // on each side.
    EXPECT_EQ(Rect::FitAspect({0, 0, 100, 100}, 0.5f), (Rect{25, 0, 50, 100}));
}

TEST(TextMeasure, TextIsMeasuredFromItsCharactersAndLines) {
    EXPECT_EQ(MeasureText("Hello", 20), (Vector2{50, 24}));
    EXPECT_EQ(MeasureText("ab\nabcd", 20), (Vector2{40, 48}));
    EXPECT_EQ(MeasureText("é", 10), (Vector2{5, 12}));
    EXPECT_EQ(MeasureText("", 10), (Vector2{0, 0}));
    // Ten characters fit 100 wide up to size 20; 50 tall would allow 41.
    EXPECT_EQ(BestFitFontSize("abcdefghij", {100, 50}, 10, 40), 20);
    // Even size 10 needs a width of 50 here, so nothing fits and the minimum is returned.
    EXPECT_EQ(BestFitFontSize("abcdefghij", {10, 10}, 10, 40), 10);
    Text t;
    t.text = "abcdefghij";
    t.fontSize = 30;
    // Without bestFit the set size is used even where the text overflows: ten characters at 30 are
    // 150 wide.
    EXPECT_EQ(t.FontSizeFor({100, 50}), 30);
    t.bestFit = true;
    EXPECT_EQ(t.FontSizeFor({100, 50}), 20);
}

// At size 20 a character is 10 wide, so a width of 60 holds six characters a line.
TEST(TextWrap, WordsMoveToTheNextLineWhenTheyWouldPassTheWidth) {
    struct Case {
        const char* text;
        const char* wrapped;
    };
    // "one two" would need 70, so it breaks, while "ab cd" needs 50 and stays. A word longer than
    // the line is left whole, line breaks already in the text are kept, and a double space shrinks
    // to one.
    for (const Case& c : {Case{"one two three", "one\ntwo\nthree"}, Case{"ab cd ef", "ab cd\nef"},
                          Case{"abcdefghij xy", "abcdefghij\nxy"}, Case{"ab\ncd ef", "ab\ncd ef"},
                          Case{"ab  cd", "ab cd"}, Case{"", ""}})
        EXPECT_EQ(WrapText(c.text, 20, 60), c.wrapped) << c.text;
}

using DrawList = UITestScene;

TEST_F(DrawList, GraphicsAreListedInDrawingOrderWithTheirGroupsAlphaAndMasks) {
    GameObject& back = Panel("back", nullptr, {0, 0, 100, 100});
    GameObject& masked = Element("masked", nullptr, {0, 0, 50, 50});
    masked.AddComponent<RectMask2D>();
    masked.AddComponent<CanvasGroup>([](CanvasGroup& g) { g.alpha = 0.5f; });
    GameObject& inner = Panel("inner", &masked, {10, 10, 100, 100});
    inner.GetComponent<Image>()->color = Color(1, 1, 1, 0.8f);
    GameObject& hidden = Panel("hidden", nullptr, {0, 0, 10, 10});
    // Zero alpha takes the panel out of the list altogether, and "masked" has no graphic of its
    // own, so just two items remain.
    hidden.AddComponent<CanvasGroup>([](CanvasGroup& g) { g.alpha = 0; });

    std::vector<UIDrawItem> items = ui.DrawList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(&items[0].graphic->gameObject(), &back);
    EXPECT_FALSE(items[0].clip.has_value());
    EXPECT_EQ(&items[1].graphic->gameObject(), &inner);
    // The image's own alpha times its group's: 0.8 * 0.5.
    EXPECT_FLOAT_EQ(items[1].color.a, 0.4f);
    // The item keeps its full rect and carries the mask's rect separately as the clip; the two are
    // not intersected.
    EXPECT_TRUE(RectNear(items[1].rect, {10, 10, 100, 100}));
    EXPECT_TRUE(RectNear(items[1].clip, {0, 0, 50, 50}));
}

TEST_F(DrawList, EachItemSaysWhatKindOfGraphicItIs) {
    Panel("image", nullptr, {0, 0, 10, 10});
    Element("raw", nullptr, {0, 0, 10, 10}).AddComponent<RawImage>();
    Element("text", nullptr, {0, 0, 10, 10}).AddComponent<Text>();
    std::vector<UIDrawItem> items = ui.DrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, UIGraphicKind::Image);
    EXPECT_EQ(items[1].kind, UIGraphicKind::RawImage);
    EXPECT_EQ(items[2].kind, UIGraphicKind::Text);
}

TEST_F(DrawList, ADisabledCanvasDrawsNothingAndANestedCanvasDrawsWithItsParent) {
    GameObject& panel = Panel("panel", nullptr, {0, 0, 10, 10});
    GameObject& nested = Element("nested", &panel, {0, 0, 10, 10});
    // The high sort order has no effect, because a canvas under another one is not a root.
    nested.AddComponent<Canvas>([](Canvas& c) { c.sortOrder = 99; });
    Panel("inner", &nested, {0, 0, 5, 5});
    EXPECT_EQ(ui.rootCanvases().size(), 1u);
    // The two items are "panel" and "inner"; the nested canvas adds no graphic itself.
    EXPECT_EQ(ui.DrawList().size(), 2u);
    canvas->setEnabled(false);
    EXPECT_TRUE(ui.DrawList().empty());
}

TEST_F(DrawList, CanvasesThatComeGoOrMoveAfterAFrameAreSeenAtOnce) {
    // Querying once first means the changes below meet a system that has already gathered its
    // canvases, so a stale list would show.
    ui.DrawList();
    GameObject& other = world.CreateObject("Other");
    // The order of -1 puts this canvas ahead of the fixture's, although it was created later.
    auto& second = other.AddComponent<Canvas>([](Canvas& c) { c.sortOrder = -1; });
    ASSERT_EQ(ui.rootCanvases(), (std::vector<Canvas*>{&second, canvas}));
    other.SetActive(false);
    EXPECT_EQ(ui.rootCanvases(), (std::vector<Canvas*>{canvas}));
    other.SetActive(true);
    other.transform().SetParent(&canvasObject->transform(), false);
    EXPECT_EQ(ui.rootCanvases(), (std::vector<Canvas*>{canvas}));
    // Back at the top level the canvas would be a root again, so its absence below is due to
    // Destroy alone.
    other.transform().SetParent(nullptr, false);
    world.Destroy(&second);
    EXPECT_EQ(ui.rootCanvases(), (std::vector<Canvas*>{canvas}));
}

TEST_F(DrawList, ACanvasDestroyedInTheFrameLeavesAtOnceAndOneReEnabledKeepsItsCreationPlace) {
    GameObject& other = world.CreateObject("Other");
    auto& second = other.AddComponent<Canvas>();
    ASSERT_EQ(ui.rootCanvases(), (std::vector<Canvas*>{canvas, &second}));
    // With equal sort orders creation order decides. A list that simply appended whatever is
    // enabled would now put this canvas last; switching the whole object off and on below checks
    // the same.
    canvas->setEnabled(false);
    canvas->setEnabled(true);
    EXPECT_EQ(ui.rootCanvases(), (std::vector<Canvas*>{canvas, &second}));
    canvasObject->SetActive(false);
    canvasObject->SetActive(true);
    EXPECT_EQ(ui.rootCanvases(), (std::vector<Canvas*>{canvas, &second}));
    {
        // Destroy is called under the world's frame rules here, and the canvas must be gone from
        // the list before the scope ends, as well as after the next step.
        World::FrameRulesScope frame(world);
        world.Destroy(&other);
        EXPECT_EQ(ui.rootCanvases(), (std::vector<Canvas*>{canvas}));
    }
    world.Step(1 / 60.f);
    EXPECT_EQ(ui.rootCanvases(), (std::vector<Canvas*>{canvas}));
}

TEST(RootCanvases, AUISystemMadeAfterItsCanvasesFindsTheEnabledOnes) {
    World world;
    GameObject& first = world.CreateObject("First");
    auto& shown = first.AddComponent<Canvas>();
    GameObject& second = world.CreateObject("Second");
    // This canvas is off through its component and the third through its object; either is enough
    // to keep it out.
    second.AddComponent<Canvas>().setEnabled(false);
    world.CreateObject("Third").AddComponent<Canvas>();
    world.Find("Third")->SetActive(false);
    UISystem& ui = world.system<UISystem>();
    EXPECT_EQ(ui.rootCanvases(), (std::vector<Canvas*>{&shown}));
    // Canvases found at start-up must be followed afterwards too, not just read once.
    first.SetActive(false);
    EXPECT_TRUE(ui.rootCanvases().empty());
}

TEST(CanvasGroups, EffectiveValuesCombineDownTheTree) {
    World world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b", &a);
    GameObject& c = world.CreateObject("c", &b);
    a.AddComponent<CanvasGroup>([](CanvasGroup& g) {
        g.alpha = 0.5f;
        g.interactable = false;
    });
    CanvasGroup& mid = b.AddComponent<CanvasGroup>([](CanvasGroup& g) {
        g.alpha = 0.5f;
        g.blocksRaycasts = false;
    });
    // "c" has no group, so its state comes from its ancestors: alphas multiply to 0.5 * 0.5 =
    // 0.25, and a flag that is false in either group is false in the result.
    GroupState s = CanvasGroup::EffectiveAt(c);
    EXPECT_FLOAT_EQ(s.alpha, 0.25f);
    EXPECT_FALSE(s.interactable);
    EXPECT_FALSE(s.blocksRaycasts);
    // The walk now ends at "b": the alpha is its own 0.5, and the false interactable of "a" no
    // longer counts.
    mid.ignoreParentGroups = true;
    s = CanvasGroup::EffectiveAt(c);
    EXPECT_FLOAT_EQ(s.alpha, 0.5f);
    EXPECT_TRUE(s.interactable);
    // A disabled group is skipped entirely, its ignoreParentGroups included, so "a" applies again:
    // alpha 0.5 and not interactable, while the raycast block that "b" had lifted returns.
    mid.setEnabled(false);
    s = CanvasGroup::EffectiveAt(c);
    EXPECT_FLOAT_EQ(s.alpha, 0.5f);
    EXPECT_FALSE(s.interactable);
    EXPECT_TRUE(s.blocksRaycasts);
}

}  // namespace
}  // namespace engine::test
