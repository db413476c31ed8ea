/*
 * Checks which UI object receives a pointer press, drag or tap, and what the scene reports when
 * none does. Each test builds buttons and panels on the fixture's canvas, sends pointer events
 * through `ui` or, in one test, through the world's input layer, and then compares click counters
 * and the returned `TapResult`. Rects are x, y, width, height, with y growing upwards. The scroll
 * view tests share a fixture whose constructor builds a masked view over taller content, so their
 * numbers follow from that geometry.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestScene.h"

namespace engine::test {
namespace {

using PointerDispatch = UITestScene;

// One way of altering the front panel, with the clicks the button behind it should then get and
// the outcome the tap should report.
struct CoverCase {
    const char* name;
    std::function<void(GameObject& front)> arrange;
    int backClicks;
    TapOutcome outcome;
};

TEST_F(PointerDispatch, ATapReachesTheTopmostVisibleRayCastTargetUnderIt) {
    const CoverCase cases[] = {
        {"an image in front takes the tap and has no handler", [](GameObject&) {}, 0, TapOutcome::NoReceiver},
        {"not a ray-cast target", [](GameObject& f) { f.GetComponent<Image>()->raycastTarget = false; }, 1,
         TapOutcome::Delivered},
        {"inactive", [](GameObject& f) { f.SetActive(false); }, 1, TapOutcome::Delivered},
        {"graphic disabled", [](GameObject& f) { f.GetComponent<Image>()->setEnabled(false); }, 1,
         TapOutcome::Delivered},
        {"its group does not block rays",
         [](GameObject& f) { f.AddComponent<CanvasGroup>([](CanvasGroup& g) { g.blocksRaycasts = false; }); }, 1,
         TapOutcome::Delivered},
        {"its group is fully transparent",
         [](GameObject& f) { f.AddComponent<CanvasGroup>([](CanvasGroup& g) { g.alpha = 0; }); }, 1,
         TapOutcome::Delivered},
        {"an invisible colour still catches taps", [](GameObject& f) { f.GetComponent<Image>()->color.a = 0; }, 0,
         TapOutcome::NoReceiver},
    };
    // Each round builds a fresh pair, so a change made by one `arrange` cannot leak into the next
    // case.
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        GameObject& back = CountingButton("back", nullptr, {100, 100, 200, 100}, clicks);
        GameObject& front = Panel("front", nullptr, {150, 120, 100, 50});
        // Created after `back`, so it is the later sibling and lies on top. The tap at (200, 145)
        // is inside both: `back` spans x 100 to 300 and y 100 to 200, `front` x 150 to 250 and y
        // 120 to 170.
        c.arrange(front);
        TapResult r = ui.Tap({200, 145});
        EXPECT_EQ(clicks, c.backClicks);
        EXPECT_EQ(r.outcome, c.outcome) << TapOutcomeName(r.outcome);
        if (c.outcome == TapOutcome::Delivered) {
            EXPECT_EQ(r.receiver.get(), &back);
        }
        // The button counts into `clicks`, which lives only for this round, and leftovers would
        // also lie under the next round's tap point. Both objects therefore go before the loop
        // body ends.
        world.DestroyImmediate(&back);
        world.DestroyImmediate(&front);
    }
}

TEST_F(PointerDispatch, LaterSiblingsAndHigherSortOrdersAreOnTop) {
    int first = 0, second = 0;
    GameObject& a = CountingButton("a", nullptr, {0, 0, 100, 100}, first);
    CountingButton("b", nullptr, {0, 0, 100, 100}, second);
    ui.Tap({50, 50});
    EXPECT_EQ(second, 1);
    // Reordering alone changes who is hit: `a` and `b` share one rect, and moving `a` to the end
    // puts it above `b`.
    a.transform().SetAsLastSibling();
    ui.Tap({50, 50});
    EXPECT_EQ(first, 1);

    // A canvas created earlier but sorted higher covers this one.
    int overlay = 0;
    canvas->sortOrder = 0;
    GameObject& top = world.CreateObject("TopCanvas");
    top.AddComponent<Canvas>([](Canvas& c) {
        c.scaleMode = CanvasScaleMode::ConstantPixelSize;
        c.sortOrder = 5;
    });
    CountingButton("overlay", &top, {0, 0, 100, 100}, overlay);
    // Puts the fixture's canvas after `TopCanvas` among the roots, so sibling order would now
    // favour it. The overlay can win only through its sort order of 5 against 0.
    canvasObject->transform().SetAsLastSibling();
    ui.Tap({50, 50});
    EXPECT_EQ(overlay, 1);
    // Still the two clicks from before, so the tap on the overlay did not also reach `a` or `b`.
    EXPECT_EQ(first + second, 2);
}

TEST_F(PointerDispatch, ANonInteractableGroupSwallowsTapsOnItsButtonsInsteadOfPassingThem) {
    int behind = 0, inside = 0;
    CountingButton("behind", nullptr, {0, 0, 300, 300}, behind);
    GameObject& popup = Element("popup", nullptr, {0, 0, 300, 300});
    // The flag sits on the popup, not on the button, so the refusal below has to come from looking
    // up through the parents of `ok`.
    CanvasGroup& group = popup.AddComponent<CanvasGroup>([](CanvasGroup& g) { g.interactable = false; });
    GameObject& ok = CountingButton("ok", &popup, {100, 100, 100, 50}, inside);

    TapResult r = ui.Tap({150, 125});
    EXPECT_EQ(r.outcome, TapOutcome::NotInteractable);
    // A refused tap still names the button that was hit, which tells a disabled control apart from
    // a tap that found no receiver.
    EXPECT_EQ(r.receiver.get(), &ok);
    EXPECT_EQ(inside + behind, 0);

    // A group on the button itself that ignores its parents cuts off the popup's `interactable =
    // false`, so the same tap now clicks.
    ok.AddComponent<CanvasGroup>([](CanvasGroup& g) { g.ignoreParentGroups = true; });
    EXPECT_TRUE(ui.Tap({150, 125}).delivered());
    EXPECT_EQ(inside, 1);

    // The button's own flag is enough to refuse the tap, even though no group blocks it any more.
    ok.GetComponent<Button>()->interactable = false;
    EXPECT_EQ(ui.Tap({150, 125}).outcome, TapOutcome::NotInteractable);
    group.interactable = true;
    EXPECT_EQ(inside, 1);
}

TEST_F(PointerDispatch, ATapOnAButtonsLabelClicksTheButton) {
    int clicks = 0;
    GameObject& button = CountingButton("button", nullptr, {0, 0, 200, 60}, clicks);
    // The label covers x 10 to 190 and y 10 to 50 of the button, so the tap at (100, 30) falls
    // inside both. The label has no click handler and the result must name its parent.
    GameObject& label = Element("label", &button, {10, 10, 180, 40});
    label.AddComponent<Text>([](Text& t) { t.text = "Play"; });
    TapResult r = ui.Tap({100, 30});
    EXPECT_TRUE(r.delivered());
    EXPECT_EQ(r.receiver.get(), &button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatch, TappingAnObjectGoesThroughTheSameHitTest) {
    int clicks = 0, coverClicks = 0;
    GameObject& button = CountingButton("Play", nullptr, {100, 100, 200, 80}, clicks);
    // The target can be given as an object, as a path from the root or as a bare name. All three
    // lead to the same button, hence three clicks.
    EXPECT_TRUE(ui.TapObject(button).delivered());
    EXPECT_TRUE(ui.TapObject("/Canvas/Play").delivered());
    EXPECT_TRUE(ui.TapObject("Play").delivered());
    EXPECT_EQ(clicks, 3);

    // A later sibling as large as the 1280 x 720 screen leaves no part of the button uncovered.
    GameObject& cover = CountingButton("cover", nullptr, {0, 0, 1280, 720}, coverClicks);
    TapResult covered = ui.TapObject(button);
    EXPECT_EQ(covered.outcome, TapOutcome::Covered);
    // For a covered target the receiver is the object that was asked for, not the one in the way,
    // and neither of the two is clicked.
    EXPECT_EQ(covered.receiver.get(), &button);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(coverClicks, 0);

    // With the cover out of the way, the `Hidden` result below can come only from the button's own
    // inactive state.
    cover.SetActive(false);
    button.SetActive(false);
    EXPECT_EQ(ui.TapObject(button).outcome, TapOutcome::Hidden);
    EXPECT_EQ(ui.TapObject("Nothing").outcome, TapOutcome::NotFound);
    EXPECT_EQ(ui.TapObject(Panel("plain", nullptr, {0, 0, 10, 10})).outcome, TapOutcome::NoReceiver);
}

TEST_F(PointerDispatch, ARectMaskHidesWhatLiesOutsideItFromTaps) {
    int clicks = 0;
    GameObject& viewport = Element("viewport", nullptr, {0, 0, 200, 100});
    viewport.AddComponent<RectMask2D>();
    // Spans y 50 to 150 while the mask ends at y 100, so its lower half stays visible.
    GameObject& halfOut = CountingButton("halfOut", &viewport, {0, 50, 200, 100}, clicks);
    GameObject& out = CountingButton("out", &viewport, {0, 120, 200, 50}, clicks);
    // y 120 is within `halfOut` but above the mask's edge. The viewport is a bare element with
    // nothing to hit, so the tap finds nothing at all.
    EXPECT_EQ(ui.Tap({100, 120}).outcome, TapOutcome::Missed);
    EXPECT_TRUE(ui.Tap({100, 80}).delivered());
    // Its own centre (y 100) is clipped; the middle of its visible part (y 75) is not.
    EXPECT_TRUE(ui.TapObject(halfOut).delivered());
    // `out` starts at y 120, wholly outside the mask, so there is no visible part left to aim at.
    EXPECT_EQ(ui.TapObject(out).outcome, TapOutcome::Missed);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerDispatch, AClickNeedsTheReleaseOverTheButtonThatWasPressed) {
    int a = 0, b = 0;
    CountingButton("a", nullptr, {0, 0, 100, 100}, a);
    CountingButton("b", nullptr, {200, 0, 100, 100}, b);
    ui.PointerDown(1, {50, 50});
    // Leaves `a` and ends over `b`. Neither is clicked: `a` lost the release and `b` never had the
    // press.
    ui.PointerMove(1, {250, 50});
    ui.PointerUp(1, {250, 50});
    EXPECT_EQ(a + b, 0);
    ui.PointerDown(1, {50, 50});
    // A small move that stays on the same button, about 5 units, does not spoil the click.
    ui.PointerMove(1, {55, 52});
    ui.PointerUp(1, {55, 52});
    EXPECT_EQ(a, 1);
    ui.PointerDown(2, {50, 50});
    // A cancelled pointer ends without a click and must not stay registered as pressed.
    ui.PointerCancel(2);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(ui.isPressed(2));
}

TEST_F(PointerDispatch, TouchesAndTheMouseFromTheInputLayerReachTheUI) {
    // Lets `world.Step` feed the input layer's touches and mouse to the UI; the other tests here
    // call the pointer methods directly.
    ui.routeInput = true;
    int clicks = 0;
    CountingButton("button", nullptr, {0, 0, 100, 100}, clicks);
    world.input().setTouches({Touch{7, {40, 40}, {}, TouchPhase::Began}});
    world.Step(1 / 60.f);
    world.Step(1 / 60.f);  // the same Began reported twice is one press
    // The same touch id, 7, ties this end to the press above.
    world.input().setTouches({Touch{7, {40, 40}, {}, TouchPhase::Ended}});
    world.Step(1 / 60.f);
    world.input().setTouches({});
    EXPECT_EQ(clicks, 1);

    world.input().setMousePosition({60, 60});
    world.input().SetKey(KeyCode::Mouse0, true);
    // Press and release each get a step of their own, so the UI sees the button go down before it
    // sees it go up.
    world.Step(1 / 60.f);
    world.input().SetKey(KeyCode::Mouse0, false);
    world.Step(1 / 60.f);
    EXPECT_EQ(clicks, 2);

    // While the cursor is locked, the same press and release at the same position must leave the
    // count at 2.
    world.input().cursorLocked = true;
    world.input().SetKey(KeyCode::Mouse0, true);
    world.Step(1 / 60.f);
    world.input().SetKey(KeyCode::Mouse0, false);
    world.Step(1 / 60.f);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerDispatch, ADeactivatedPressTargetGetsNoClick) {
    int clicks = 0;
    GameObject& button = CountingButton("button", nullptr, {0, 0, 100, 100}, clicks);
    ui.PointerDown(1, {50, 50});
    button.SetActive(false);
    // The button is active again and the pointer has not moved, yet the release gives no click:
    // being deactivated drops the press for good.
    button.SetActive(true);
    ui.PointerUp(1, {50, 50});
    EXPECT_EQ(clicks, 0);
}

// ---- scroll views ---------------------------------------------------------------------------

class ScrollViews : public UITestScene {
protected:
    // The view covers screen x 100 to 300 and y 100 to 200. The content is 400 tall and hangs from
    // the view's top-left corner, so it starts out over y -200 to 200, and 400 - 100 = 300 units
    // can be scrolled. The row takes the content's top 50 units, y 150 to 200 on screen.
    ScrollViews() {
        view = &Panel("view", nullptr, {100, 100, 200, 100});
        view->AddComponent<RectMask2D>();
        GameObject& content = world.CreateObject("content", view);
        contentRect = &content.AddComponent<RectTransform>([](RectTransform& t) {
            t.AnchorAt({0, 1});
            t.sizeDelta = {200, 400};
        });
        scroll = &view->AddComponent<ScrollRect>([&](ScrollRect& s) {
            // The content has to exist before the scroll view is added, because the handle is made
            // from its rect.
            s.content = Handle<RectTransform>(contentRect);
            s.horizontal = false;
        });
        row = &CountingButton("row", &content, {0, 350, 200, 50}, rowClicks);
        scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p.y); });
    }
    GameObject* view = nullptr;
    RectTransform* contentRect = nullptr;
    ScrollRect* scroll = nullptr;
    GameObject* row = nullptr;
    int rowClicks = 0;
    // The normalised y of each change the scroll view reports, in order: 1 is the top of the
    // content, 0 its end.
    std::vector<float> positions;
};

TEST_F(ScrollViews, ContentStartsAtTheTopAndDraggingUpRevealsWhatLiesBelow) {
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f);
    ui.PointerDown(1, {150, 150});
    ui.PointerMove(1, {150, 200});  // 50 up, past the drag threshold
    ui.PointerUp(1, {150, 200});
    EXPECT_NEAR(contentRect->anchoredPosition.y, 50, 1e-3f);
    // Of the 300 units that can be scrolled, 50 are used, so the position falls from 1 to about
    // 0.833.
    EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 50.0f / 300, 1e-4f);
    EXPECT_EQ(rowClicks, 0);  // the drag took the press from the row's button
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back(), 1 - 50.0f / 300, 1e-4f);
}

TEST_F(ScrollViews, ScrollingStopsAtTheEndsOfTheContent) {
    // Far more than the 300 units available, so the offset stops at 300 and the normalised
    // position at 0.
    scroll->ScrollBy({0, 1000});
    EXPECT_NEAR(contentRect->anchoredPosition.y, 300, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);
    ui.Scroll({150, 150}, {0, 100});  // the wheel away from the user: back to the top
    EXPECT_NEAR(contentRect->anchoredPosition.y, 0, 1e-3f);
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(contentRect->anchoredPosition.y, 150, 1e-3f);
}

TEST_F(ScrollViews, ContentThatShrinksIsPulledBackIntoTheViewAtTheNextLayout) {
    scroll->setVerticalNormalizedPosition(0);
    // The content is now 150 tall in a view of 100, which leaves a range of 50. The old offset of
    // 300 lies beyond it until the layout in the next step pulls it back to 50, the new end.
    contentRect->sizeDelta.y = 150;
    world.Step(1 / 60.f);
    EXPECT_NEAR(contentRect->anchoredPosition.y, 50, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);
}

TEST_F(ScrollViews, ATapOnARowStillClicksIt) {
    EXPECT_TRUE(ui.TapObject(*row).delivered());
    EXPECT_EQ(rowClicks, 1);
}

TEST_F(ScrollViews, ADragStartingOnAControlThatRefusesItScrollsTheViewThenARowBelowTheFoldTakesATap) {
    // A row's progress bar: a slider that shows a value and takes no input.
    GameObject& bar = Panel("bar", &contentRect->gameObject(), {0, 300, 200, 50});
    // Being a panel, the bar can be hit, so the press lands on it, and the drag must pass from the
    // refusing slider to the scroll view above it.
    bar.AddComponent<Slider>([](Slider& s) { s.interactable = false; });
    int lowClicks = 0;
    // The content's lowest 50 units, at screen y -200 to -150 before scrolling, well under the
    // view's lower edge at 100.
    GameObject& low = CountingButton("low", &contentRect->gameObject(), {0, 0, 200, 50}, lowClicks);
    EXPECT_EQ(ui.TapObject(low).outcome, TapOutcome::Missed) << "below the fold";

    // The bar shows at screen y 100 … 150; 300 up, to the content's end, brings the last row in.
    ui.PointerDown(1, {150, 125});
    // Thirty moves of 10 units, 300 in all. Whole steps of 10 are exact in a float, so the last
    // move really is at 425.
    for (float y = 135; y <= 425; y += 10) ui.PointerMove(1, {150, y});
    ui.PointerUp(1, {150, 425});
    EXPECT_NEAR(contentRect->anchoredPosition.y, 300, 1e-3f);
    EXPECT_FLOAT_EQ(bar.GetComponent<Slider>()->value(), 0) << "the refused drag moved the bar";

    // The same screen point where the drag began. The content has moved up by 300, so `low` now
    // lies at y 100 to 150 and the bar is clipped above the view.
    ui.PointerDown(2, {150, 125});
    ui.PointerUp(2, {150, 125});
    EXPECT_EQ(lowClicks, 1);
    EXPECT_EQ(rowClicks, 0);
}

}  // namespace
}  // namespace engine::test
