/*
 * Checks where UI elements end up on screen, given their anchors, pivots, scales, canvas settings
 * and layout groups. Most tests build a small tree, let the UI lay it out where a group or fitter
 * is involved, and compare `ui.screenRect` with figures worked out by hand. Layout is run either
 * directly with `ui.Layout()` or as part of `world.Step`. Rects give the lower-left corner and the
 * size, with y growing upwards, so content stacked from the top has its highest y first.
 */
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestScene.h"

namespace engine::test {
namespace {

using RectLayout = UITestScene;

struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // on screen, with the parent at (100, 50) sized 400 x 200
};

// An element's size is the parent's size times the anchor span, plus `sizeDelta`. Its pivot lands
// at the anchor point plus `anchoredPosition`. For the centred case, x is 100 + 200 + 10 - 25 =
// 285 and y is 50 + 100 + 20 - 20 = 150. For the stretched case, the width is 400 - 20 = 380.
TEST_F(RectLayout, AnElementsScreenRectFollowsItsAnchorsPivotPositionAndSize) {
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}, {285, 150, 50, 40}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 10}, {475, 235, 20, 10}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 55, 380, 190}},
        {"stretched across, pivot at its bottom",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0},
         {0, 10},
         {0, 30},
         {100, 160, 400, 30}},
        {"top-left pivot", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {30, 30}, {110, 210, 30, 30}},
    };
    GameObject& parent = Element("parent", nullptr, {100, 50, 400, 200});
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The children pile up under one parent across the cases. That does no harm, since no
        // layout group is present and siblings do not affect each other's rects.
        GameObject& child = world.CreateObject(c.name, &parent);
        child.AddComponent<RectTransform>([&](RectTransform& t) {
            t.anchorMin = c.anchorMin;
            t.anchorMax = c.anchorMax;
            t.pivot = c.pivot;
            t.anchoredPosition = c.anchoredPosition;
            t.sizeDelta = c.sizeDelta;
        });
        EXPECT_TRUE(RectNear(ui.screenRect(child), c.expected));
    }
}

TEST_F(RectLayout, LocalScaleGrowsAnElementAboutItsPivotAndCarriesOverToItsChildren) {
    GameObject& parent = world.CreateObject("scaled", canvasObject);
    // Anchors and pivot keep their defaults, which put the element in the centre of the 1280 x 720
    // screen. At scale 2 it is 200 x 100 around (640, 360), so it starts at (540, 310).
    parent.AddComponent<RectTransform>([](RectTransform& t) { t.sizeDelta = {100, 50}; });
    parent.transform().setLocalScale({2, 2, 1});
    GameObject& corner = world.CreateObject("corner", &parent);
    corner.AddComponent<RectTransform>([](RectTransform& t) {
        // Sets the pivot along with the anchors: the corner's own top-right sits on the parent's,
        // at (740, 410). Its 10 x 10 doubles to 20 x 20 and so starts at (720, 390).
        t.AnchorAt({1, 1});
        t.sizeDelta = {10, 10};
    });
    EXPECT_TRUE(RectNear(ui.screenRect(parent), {540, 310, 200, 100}));
    EXPECT_TRUE(RectNear(ui.screenRect(corner), {720, 390, 20, 20}));
}

TEST_F(RectLayout, TheLocalPositionShiftsAnElementOnTopOfItsAnchoredPosition) {
    // What an animation clip posing a panel, or a local-position tween, changes.
    GameObject& parent = Element("parent", nullptr, {100, 100, 400, 300});
    parent.transform().setLocalScale({2, 2, 1});
    GameObject& panel = Element("panel", &parent, {10, 10, 50, 50});
    // The z of 7 has no part in the screen rect; only x and y shift the panel.
    panel.transform().setLocalPosition({30, -5, 7});
    // The parent grows about its bottom-left pivot (100, 100); the panel sits at (10 + 30, 10 - 5).
    EXPECT_TRUE(RectNear(ui.screenRect(panel), {100 + 2 * 40, 100 + 2 * 5, 100, 100}));
    // The pivot is the panel's lower-left corner, so the rect must start exactly at the requested
    // point. Neither the parent's scale nor the local shift of (30, -5) may push it off.
    ASSERT_TRUE(ui.PlaceAtScreenPoint(panel, {640, 360}));
    EXPECT_TRUE(RectNear(ui.screenRect(panel), {640, 360, 100, 100}));
}

TEST_F(RectLayout, AnObjectWithoutARectTransformFillsItsParent) {
    GameObject& parent = Element("parent", nullptr, {10, 20, 300, 100});
    GameObject& plain = world.CreateObject("plain", &parent);
    // Measured from the plain object's lower-left corner, which is the parent's: (10 + 5, 20 + 5)
    // = (15, 25).
    GameObject& inner = Element("inner", &plain, {5, 5, 10, 10});
    EXPECT_TRUE(RectNear(ui.screenRect(plain), {10, 20, 300, 100}));
    EXPECT_TRUE(RectNear(ui.screenRect(inner), {15, 25, 10, 10}));
}

TEST_F(RectLayout, AnElementOutsideEveryCanvasHasNoScreenRect) {
    GameObject& loose = world.CreateObject("loose");
    loose.AddComponent<RectTransform>();
    // Without a canvas there is no screen space to measure in, so the result is empty. Code that
    // dereferences it directly relies on the element being under a canvas.
    EXPECT_FALSE(ui.screenRect(loose).has_value());
}

struct ScaleCase {
    const char* name;
    CanvasScaleMode mode;
    ScreenMatchMode match;
    // Weighs the two axes: 0 follows the width, 1 the height.
    float matchWidthOrHeight;
    Vector2 screen;
    float expected;
};

TEST(CanvasScaling, TheScaleFactorFollowsTheScaleAndMatchModes) {
    // The expected values rest on a reference size of 1280 x 720. A 1280 x 1440 screen is then 1
    // times as wide and 2 times as high, so the modes differ: expand takes the smaller ratio,
    // shrink the larger, and halfway gives the square root of 1 x 2, about 1.414.
    const ScaleCase cases[] = {
        {"constant pixel size",
         CanvasScaleMode::ConstantPixelSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {2560, 1440},
         1.5f},
        {"twice the reference",
         CanvasScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {2560, 1440},
         2},
        {"match width", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1280, 1440}, 1},
        {"match height", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, {1280, 1440}, 2},
        {"halfway is the geometric mean",
         CanvasScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {1280, 1440},
         1.41421356f},
        {"expand fits the reference area",
         CanvasScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::Expand,
         0,
         {1280, 1440},
         1},
        {"shrink fills the screen", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {1280, 1440}, 2},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A bare canvas outside any world is enough, because the factor is worked out from its
        // fields and the screen size passed in.
        Canvas canvas;
        canvas.scaleMode = c.mode;
        canvas.screenMatchMode = c.match;
        canvas.matchWidthOrHeight = c.matchWidthOrHeight;
        // Set in every case but expected back only in the constant pixel size one; the modes that
        // scale with the screen must ignore it.
        canvas.scaleFactor = 1.5f;
        EXPECT_NEAR(canvas.ScaleFactorFor(c.screen), c.expected, 1e-4f);
    }
}

TEST_F(RectLayout, AScaledCanvasMeasuresTheScreenInReferenceUnits) {
    // Twice 1280 x 720 on both axes, so the canvas scales by 2 whatever its match setting is.
    world.screen().width = 2560;
    world.screen().height = 1440;
    canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    GameObject& box = Element("box", nullptr, {100, 100, 50, 50});
    EXPECT_TRUE(RectNear(ui.screenRect(*canvasObject), {0, 0, 2560, 1440}));
    // The frame is in canvas units, 2560 / 2 = 1280, while the screen rects above and below are in
    // pixels.
    EXPECT_NEAR(ui.frameOf(*canvasObject)->size.x, 1280, 1e-3f);
    EXPECT_TRUE(RectNear(ui.screenRect(box), {200, 200, 100, 100}));
}

TEST_F(RectLayout, PlacingAtAScreenPointPutsThePivotThereInsideScaledParents) {
    GameObject& parent = Element("parent", nullptr, {200, 100, 400, 300});
    // The parent shrinks by half, so placing a child has to turn the screen point back into the
    // parent's own units.
    parent.transform().setLocalScale({0.5f, 0.5f, 1});
    GameObject& bar = world.CreateObject("bar", &parent);
    bar.AddComponent<RectTransform>([](RectTransform& t) { t.sizeDelta = {40, 10}; });
    ASSERT_TRUE(ui.PlaceAtScreenPoint(bar, {640, 100}));
    // The 40 x 10 bar shows as 20 x 5. Its pivot is in the middle, so it starts at (640 - 10, 100
    // - 2.5).
    EXPECT_TRUE(RectNear(ui.screenRect(bar), {630, 97.5f, 20, 5}));
}

TEST_F(RectLayout, AHealthBarPlacedAtACamerasScreenPointOfAWorldPositionSitsOnIt) {
    GameObject& eye = world.CreateObject("eye");
    Camera& camera = eye.AddComponent<Camera>();
    // In front of a camera left at its defaults: the figures below treat it as standing at the
    // origin, looking along +z with a vertical field of view of 60 degrees. The point projects to
    // roughly (764.7, 484.7).
    Vector3 target{1, 1, 5};
    Vector3 screen = camera.WorldToScreenPoint(target);
    // Independently: x_ndc = x / (z tan(fov / 2) aspect), y_ndc = y / (z tan(fov / 2)).
    float t = std::tan(30 * Mathf::Deg2Rad);
    float aspect = 1280.0f / 720.0f;
    EXPECT_NEAR(screen.x, (1 / (5 * t * aspect) * 0.5f + 0.5f) * 1280, 1e-2f);
    EXPECT_NEAR(screen.y, (1 / (5 * t) * 0.5f + 0.5f) * 720, 1e-2f);
    // The third component is the depth in front of the camera, not a pixel value, so it is dropped
    // when the bar is placed.
    EXPECT_NEAR(screen.z, 5, 1e-4f);

    GameObject& bar = world.CreateObject("EnemyHealthBar", canvasObject);
    bar.AddComponent<RectTransform>([](RectTransform& r) { r.sizeDelta = {60, 8}; });
    ASSERT_TRUE(ui.PlaceAtScreenPoint(bar, {screen.x, screen.y}));
    // The bar keeps its central pivot, so the centre of its rect is what must meet the projected
    // point.
    Vector2 centre = ui.screenRect(bar)->center();
    EXPECT_NEAR(centre.x, screen.x, 1e-3f);
    EXPECT_NEAR(centre.y, screen.y, 1e-3f);
}

// ---- layout groups --------------------------------------------------------------------------

class LayoutGroups : public UITestScene {
protected:
    // Puts the child at the group's lower-left corner. Layout is expected to move it, so only the
    // size matters, and where the group controls sizes not even that.
    GameObject& Child(GameObject& group, const char* name, Vector2 size) {
        return Element(name, &group, {0, 0, size.x, size.y});
    }
};

TEST_F(LayoutGroups, AVerticalGroupStacksChildrenDownwardsWhereItsAlignmentPutsThem) {
    struct Case {
        TextAnchor alignment;
        Rect a, b, c;
    };
    // Children 50x40, 80x20, 30x30 with spacing 5: a block 100 tall in a padded 180 x 280.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {10, 250, 50, 40}, {10, 225, 80, 20}, {10, 190, 30, 30}},
        {TextAnchor::MiddleCenter, {75, 160, 50, 40}, {60, 135, 80, 20}, {85, 100, 30, 30}},
        {TextAnchor::LowerRight, {140, 70, 50, 40}, {110, 45, 80, 20}, {160, 10, 30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        GameObject& group = Element("group", nullptr, {0, 0, 200, 300});
        group.AddComponent<VerticalLayoutGroup>([&](VerticalLayoutGroup& g) {
            g.padding = {10, 10, 10, 10};
            g.spacing = 5;
            g.childAlignment = c.alignment;
        });
        GameObject& a = Child(group, "a", {50, 40});
        GameObject& b = Child(group, "b", {80, 20});
        GameObject& last = Child(group, "c", {30, 30});
        world.Step(1 / 60.f);
        EXPECT_TRUE(RectNear(ui.screenRect(a), c.a));
        EXPECT_TRUE(RectNear(ui.screenRect(b), c.b));
        EXPECT_TRUE(RectNear(ui.screenRect(last), c.c));
        world.DestroyImmediate(&group);
    }
}

TEST_F(LayoutGroups, ControlledExpandingChildrenShareTheSpareWidthAndFillTheHeight) {
    GameObject& group = Element("group", nullptr, {0, 0, 300, 50});
    group.AddComponent<HorizontalLayoutGroup>([](HorizontalLayoutGroup& g) {
        g.childControlWidth = g.childControlHeight = true;
        g.childForceExpandWidth = g.childForceExpandHeight = true;
    });
    GameObject* kids[3];
    const float preferred[3] = {50, 100, 50};
    for (int i = 0; i < 3; ++i) {
        kids[i] = &Child(group, "k", {10, 10});
        // With the group in control, the preferred width replaces the 10 x 10 the child was made
        // with.
        kids[i]->AddComponent<LayoutElement>([&](LayoutElement& e) { e.preferredWidth = preferred[i]; });
    }
    ui.Layout();
    // The preferred widths add up to 200 of 300, and the spare 100 is split evenly, not in
    // proportion. The widths become about 83.3, 133.3 and 83.3, and the children fill the group's
    // height of 50.
    const float share = 100.0f / 3;
    EXPECT_TRUE(RectNear(ui.screenRect(*kids[0]), {0, 0, 50 + share, 50}));
    EXPECT_TRUE(RectNear(ui.screenRect(*kids[1]), {50 + share, 0, 100 + share, 50}));
    EXPECT_TRUE(RectNear(ui.screenRect(*kids[2]), {150 + 2 * share, 0, 50 + share, 50}));
}

TEST_F(LayoutGroups, ExpandingWithoutControlWidensTheSlotsAndKeepsTheChildSizes) {
    GameObject& group = Element("group", nullptr, {0, 0, 300, 50});
    group.AddComponent<HorizontalLayoutGroup>([](HorizontalLayoutGroup& g) {
        g.childForceExpandWidth = true;
        // Lower for the vertical axis, centre for the place of each child within its widened slot.
        g.childAlignment = TextAnchor::LowerCenter;
    });
    GameObject& a = Child(group, "a", {50, 20});
    GameObject& b = Child(group, "b", {100, 20});
    ui.Layout();
    // 150 spare: slots of 125 and 175, each child centred in its slot, resting on the bottom.
    EXPECT_TRUE(RectNear(ui.screenRect(a), {37.5f, 0, 50, 20}));
    EXPECT_TRUE(RectNear(ui.screenRect(b), {162.5f, 0, 100, 20}));
}

TEST_F(LayoutGroups, InactiveAndIgnoredChildrenTakeNoPlace) {
    GameObject& group = Element("group", nullptr, {0, 0, 100, 300});
    group.AddComponent<VerticalLayoutGroup>();
    Child(group, "hidden", {100, 50}).SetActive(false);
    Child(group, "ignored", {100, 50}).AddComponent<LayoutElement>([](LayoutElement& e) { e.ignoreLayout = true; });
    GameObject& shown = Child(group, "shown", {100, 50});
    ui.Layout();
    // First place from the top: 300 - 50 = 250. Had either sibling above it been counted, it would
    // start at 200 or lower.
    EXPECT_TRUE(RectNear(ui.screenRect(shown), {0, 250, 100, 50}));
}

TEST_F(LayoutGroups, AContentSizeFitterGrowsAScrollListWithItsRows) {
    GameObject& content = Element("content", nullptr, {0, 0, 200, 10});
    content.AddComponent<VerticalLayoutGroup>([](VerticalLayoutGroup& g) {
        g.spacing = 10;
        g.padding.top = g.padding.bottom = 5;
    });
    // Fits the height only; the width stays at 200. The starting height of 10 is there to be
    // replaced.
    content.AddComponent<ContentSizeFitter>([](ContentSizeFitter& f) { f.verticalFit = FitMode::PreferredSize; });
    for (int i = 0; i < 4; ++i) Child(content, "row", {200, 30});
    world.Step(1 / 60.f);
    // Four rows, the three gaps between them, and 5 of padding at each end: 160.
    EXPECT_NEAR(ui.screenRect(content)->height, 4 * 30 + 3 * 10 + 10, 1e-3f);
    Child(content, "row", {200, 30});
    // Adding a row must be enough for the next step to lay the content out again, this time 200
    // tall.
    world.Step(1 / 60.f);
    EXPECT_NEAR(ui.screenRect(content)->height, 5 * 30 + 4 * 10 + 10, 1e-3f);
}

TEST_F(LayoutGroups, AGroupIsLaidOutOnceItsTreeIsMovedOntoACanvasOrShown) {
    // Children 50x40 in a 200x300 group stack from its top-left corner.
    const Rect arranged{0, 260, 50, 40};
    GameObject& holder = world.CreateObject("holder");
    GameObject& moved = Element("moved", &holder, {0, 0, 200, 300});
    moved.AddComponent<VerticalLayoutGroup>();
    GameObject& movedChild = Child(moved, "a", {50, 40});
    // A pass while the tree is under no canvas. It must not count the group as done, or the pass
    // after the move would leave the child where it was made.
    ui.Layout();
    // The group and its child are untouched here; the change is in an ancestor, and that alone
    // must bring about a new layout. The holder has no rect of its own and fills the canvas, so
    // the group still starts at (0, 0).
    holder.transform().SetParent(&canvasObject->transform(), false);
    ui.Layout();
    EXPECT_TRUE(RectNear(ui.screenRect(movedChild), arranged));

    GameObject& hidden = Element("hidden", nullptr, {0, 0, 200, 300});
    hidden.SetActive(false);
    GameObject& shownGroup = Element("group", &hidden, {0, 0, 200, 300});
    shownGroup.AddComponent<VerticalLayoutGroup>();
    GameObject& shownChild = Child(shownGroup, "b", {50, 40});
    // The same trap with an inactive ancestor: this pass runs while the group is hidden, and
    // showing the ancestor afterwards must get it arranged.
    ui.Layout();
    hidden.SetActive(true);
    ui.Layout();
    EXPECT_TRUE(RectNear(ui.screenRect(shownChild), arranged));
}

TEST(LayoutTracking, AUISystemMadeAfterItsLayoutGroupsLaysThemOut) {
    // Uses its own world instead of the fixture, whose UI system is already there before a test
    // adds its groups.
    World world;
    GameObject& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>([](Canvas& c) { c.scaleMode = CanvasScaleMode::ConstantPixelSize; });
    GameObject& group = world.CreateObject("group", &canvasObject);
    group.AddComponent<RectTransform>([](RectTransform& t) {
        t.AnchorAt({0, 0});
        t.sizeDelta = {200, 300};
    });
    group.AddComponent<VerticalLayoutGroup>();
    GameObject& child = world.CreateObject("a", &group);
    child.AddComponent<RectTransform>([](RectTransform& t) {
        t.AnchorAt({0, 0});
        t.sizeDelta = {50, 40};
    });
    // First asked for after the group and its child exist, so the system has to find them itself
    // and cannot rely on having seen them being added.
    UISystem& ui = world.system<UISystem>();
    ui.Layout();
    EXPECT_TRUE(RectNear(ui.screenRect(child), {0, 260, 50, 40}));
}

TEST_F(LayoutGroups, ControlledTextChildrenTakeTheirMeasuredSize) {
    GameObject& group = Element("group", nullptr, {0, 0, 400, 100});
    group.AddComponent<HorizontalLayoutGroup>([](HorizontalLayoutGroup& g) {
        // Control without forced expansion: the children get their preferred sizes and the rest of
        // the 400 x 100 group stays empty.
        g.childControlWidth = g.childControlHeight = true;
        g.spacing = 4;
    });
    GameObject& label = Child(group, "label", {1, 1});
    label.AddComponent<Text>([](Text& t) {
        t.text = "Hello";
        t.fontSize = 20;
    });
    GameObject& next = Child(group, "next", {1, 1});
    next.AddComponent<LayoutElement>([](LayoutElement& e) { e.preferredWidth = e.preferredHeight = 10; });
    ui.Layout();
    // Five letters at font size 20 are expected to measure 50 x 24, replacing the 1 x 1 the label
    // was made with. Hung from the top, it starts at 100 - 24 = 76, and the next child follows at
    // 50 + 4 = 54.
    EXPECT_TRUE(RectNear(ui.screenRect(label), {0, 76, 50, 24}));
    EXPECT_TRUE(RectNear(ui.screenRect(next), {54, 90, 10, 10}));
}

}  // namespace
}  // namespace engine::test
