// On-screen touch controls driven the way a front end drives them: touches written into the
// input layer between frames, dispatched by the UISystem, read back by game code in Update.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchLookArea.h"
#include "engine/ui/TouchOverlay.h"
#include "engine/ui/TouchStick.h"
#include "tests/engine/ui/UITestScene.h"

namespace engine::test {
namespace {

/// What game code reads of the input layer in each frame's Update.
class InputReader : public Component {
    ZED_COMPONENT(InputReader)
public:
    // The first four are axis values. The flags follow the Fire1 button, except keyDown, which
    // follows the left bracket key.
    struct Frame {
        float horizontal, vertical, lookX, lookY;
        bool down, held, up, keyDown;
    };
    std::vector<Frame> frames;
    // Touches are dispatched after Update, so what a control does in one frame is recorded here in
    // the next. That is why most tests step two frames before they look.
    void Update() override {
        const Input& in = input();
        frames.push_back({in.GetAxisRaw("Horizontal"), in.GetAxisRaw("Vertical"), in.GetAxisRaw("Mouse X"),
                          in.GetAxisRaw("Mouse Y"), in.GetButtonDown("Fire1"), in.GetButton("Fire1"),
                          in.GetButtonUp("Fire1"), in.GetKeyDown(KeyCode::LeftBracket)});
    }
    // Needs at least one stepped frame, since back() on an empty vector is undefined.
    const Frame& last() const { return frames.back(); }
};

/// A touch screen's report between frames: began and moved read so for one frame, then
/// stationary; an ended touch reads so for one frame and is then gone.
class Fingers {
public:
    // The id must not be in use by another finger, because find returns the first match. An id is
    // free again once the frame after up has run.
    void down(int id, Vector2 at) { touches_.push_back({id, at, {}, TouchPhase::Began}); }
    void move(int id, Vector2 to) {
        Touch& t = find(id);
        // The delta has to be taken before the position is overwritten. Two moves without a frame
        // between them would keep only the second delta.
        t.deltaPosition = to - t.position;
        t.position = to;
        t.phase = TouchPhase::Moved;
    }
    // The touch stays in the list so that the next frame can report it as ended, at its last
    // position.
    void up(int id) { find(id).phase = TouchPhase::Ended; }
    /// The screen went away (the window lost focus): touches vanish without ending.
    void drop() { touches_.clear(); }
    // Hands the touches over, steps the world and only then ages them. Ageing first would hide
    // Began, Moved and Ended from the step that should see them.
    void frame(World& world) {
        world.input().setTouches(touches_);
        world.Step(1.0f / 60.0f);
        std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
        for (Touch& t : touches_) {
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = {};
        }
    }

private:
    // The id must belong to a finger that is down. For an unknown id this would dereference the
    // end iterator, so move and up may not follow a drop or a finished up.
    Touch& find(int id) {
        return *std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == id; });
    }
    std::vector<Touch> touches_;
};

// Layout, canvas units = pixels: the look area over the right half, a stick of radius 80
// centred at (200, 200), a fire button and a weapon-switch button over the look area.
class TouchControls : public UITestScene {
protected:
    // These points are the centres of the rects laid out in the constructor: the fire button's
    // 900, 100, 100, 100 gives (950, 150).
    static constexpr Vector2 kStickCentre{200, 200};
    static constexpr Vector2 kFire{950, 150};
    static constexpr Vector2 kSwitch{1150, 150};

    TouchControls() {
        // The fingers only write to the input layer, so the UI system has to be told to take its
        // pointers from there.
        ui.routeInput = true;
        look = &Panel("Look", nullptr, {640, 0, 640, 720}).AddComponent<TouchLookArea>();
        GameObject& stickObject = Panel("Stick", nullptr, {100, 100, 200, 200});
        GameObject& knob = Element("Knob", &stickObject, {0, 0, 60, 60});
        // Anchored to the middle of the stick with no offset, the knob's anchored position is its
        // distance from the stick's centre and can be compared with the axes times the radius.
        knob.GetComponent<RectTransform>()->AnchorAt({0.5f, 0.5f});
        knob.GetComponent<RectTransform>()->anchoredPosition = {};
        stick = &stickObject.AddComponent<TouchStick>([&](TouchStick& s) {
            s.radius = 80;
            // Without a dead zone an axis is simply the offset divided by the radius, so 40 units
            // read 40 / 80 = 0.5. The dead zone test sets its own.
            s.deadZone = 0;
            s.knob = knob.GetComponent<RectTransform>();
        });
        fire = &Panel("Fire", nullptr, {900, 100, 100, 100}).AddComponent<TouchButton>([](TouchButton& b) {
            b.button = "Fire1";
        });
        // This button has a key but no button name, the reverse of the fire button.
        Panel("Switch", nullptr, {1100, 100, 100, 100}).AddComponent<TouchButton>([](TouchButton& b) {
            b.key = KeyCode::LeftBracket;
        });
        reader = &world.CreateObject("Reader").AddComponent<InputReader>();
    }

    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) fingers.frame(world);
    }
    Vector2 knobAt() const { return stick->knob->anchoredPosition; }

    // Declared per fixture, so a new test starts with no finger down. The pointers below refer to
    // objects that live in the world.
    Fingers fingers;
    TouchLookArea* look = nullptr;
    TouchStick* stick = nullptr;
    TouchButton* fire = nullptr;
    InputReader* reader = nullptr;
};

TEST_F(TouchControls, StickPressedAtAnOffsetWritesItAsAxesClampedToTheUnitCircle) {
    struct Case {
        Vector2 offset, axes;
    };
    // Offsets within 80 units are scaled: -20 and 60 give -0.25 and 0.75. Longer ones keep their
    // direction and shrink to length 1: 95 gives 1, and (60, 60), about 84.9 long, gives 0.7071 on
    // both axes.
    const Case cases[] = {{{40, 0}, {0.5f, 0}},
                          {{0, -80}, {0, -1}},
                          {{-20, 60}, {-0.25f, 0.75f}},
                          {{95, 0}, {1, 0}},
                          {{60, 60}, {0.7071f, 0.7071f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.offset.x << ", " << c.offset.y);
        fingers.down(0, kStickCentre + c.offset);
        frame(2);
        EXPECT_NEAR(reader->last().horizontal, c.axes.x, 1e-4f);
        EXPECT_NEAR(reader->last().vertical, c.axes.y, 1e-4f);
        EXPECT_NEAR(knobAt().x, c.axes.x * stick->radius, 1e-2f) << "the knob follows";
        EXPECT_NEAR(knobAt().y, c.axes.y * stick->radius, 1e-2f);
        fingers.up(0);
        // The first frame dispatches the release and the second reads it. The finger is gone by
        // then, so the next case can use id 0 again.
        frame(2);
        EXPECT_EQ(reader->last().horizontal, 0);
        EXPECT_EQ(reader->last().vertical, 0);
        EXPECT_EQ(knobAt(), Vector2::zero()) << "released, the knob is centred";
    }
}

TEST_F(TouchControls, StickFollowsTheDraggingFingerEvenOutsideItsRect) {
    fingers.down(0, kStickCentre);
    frame();
    fingers.move(0, kStickCentre + Vector2(0, 40));
    frame(2);
    EXPECT_NEAR(reader->last().vertical, 0.5f, 1e-4f);
    // The point is at x = -100, far outside the stick's rect of 100 to 300. The finger still owns
    // the stick, and the axis stops at -1.
    fingers.move(0, kStickCentre + Vector2(-300, 0));
    frame(2);
    EXPECT_NEAR(reader->last().horizontal, -1, 1e-4f);
    EXPECT_NEAR(reader->last().vertical, 0, 1e-4f);
    fingers.up(0);
    frame(2);
    EXPECT_EQ(reader->last().horizontal, 0);
}

TEST_F(TouchControls, StickDeadZoneReadsZeroAndTheRestRisesFromZeroToOne) {
    stick->deadZone = 0.2f;
    // Beyond the dead zone the rest is stretched to the full range: 0.6 gives (0.6 - 0.2) / (1 -
    // 0.2) = 0.5. A reach of exactly 0.2 still reads 0.
    const std::pair<float, float> cases[] = {{0.1f, 0}, {0.2f, 0}, {0.6f, 0.5f}, {1, 1}};
    for (auto [reach, expected] : cases) {
        fingers.down(0, kStickCentre + Vector2(reach * stick->radius, 0));
        frame(2);
        EXPECT_NEAR(reader->last().horizontal, expected, 1e-4f) << reach;
        fingers.up(0);
        frame();
    }
}

TEST_F(TouchControls, ButtonHeldByAFingerReadsDownHeldThenUpInTheFollowingFrames) {
    fingers.down(0, kFire);
    frame();  // dispatched after this frame's Update
    EXPECT_FALSE(reader->last().held);
    frame();
    EXPECT_TRUE(reader->last().down);
    EXPECT_TRUE(reader->last().held);
    frame();
    EXPECT_FALSE(reader->last().down);
    EXPECT_TRUE(reader->last().held);
    fingers.up(0);
    // One frame to dispatch the release, one for Update to see it. Up then reads true for that
    // single frame, as down did before.
    frame(2);
    EXPECT_TRUE(reader->last().up);
    EXPECT_FALSE(reader->last().held);
    frame();
    EXPECT_FALSE(reader->last().up);
}

TEST_F(TouchControls, ButtonShowsItsPressedColourWhileHeld) {
    Image* image = fire->GetComponent<Image>();
    const Color idle(0.2f, 0.3f, 0.4f, 0.5f);
    // A colour set by the test shows that releasing restores what the image had before the press,
    // not some default.
    image->color = idle;
    fingers.down(0, kFire);
    // One frame is enough because the colour is read from the image after the step, not through an
    // Update.
    frame();
    EXPECT_EQ(image->color, fire->pressedColor);
    fingers.up(0);
    frame();
    EXPECT_EQ(image->color, idle);
}

TEST_F(TouchControls, TapBetweenTwoFramesStillReadsDownAndUp) {
    // Press and release both happen before the next frame, so the same Update must see down and up
    // together. A control that kept only its latest state would lose the tap.
    ASSERT_TRUE(ui.TapObject(fire->gameObject()).delivered());
    frame();
    EXPECT_TRUE(reader->last().down);
    EXPECT_TRUE(reader->last().up);
}

TEST_F(TouchControls, ButtonWithAKeyHoldsThatKey) {
    fingers.down(0, kSwitch);
    frame(2);
    EXPECT_TRUE(reader->last().keyDown);
    EXPECT_FALSE(reader->last().held) << "it names no button";
}

TEST_F(TouchControls, DraggingTheFreeAreaGivesOneFrameOfLookPerFrameOfMovement) {
    const Vector2 start(800, 400);
    fingers.down(0, start);
    frame();
    fingers.move(0, start + Vector2(6, -3));  // under the drag threshold: counted later
    frame();
    fingers.move(0, start + Vector2(30, -10));
    // The small first move is not lost: once the drag starts, the whole way from the press point,
    // 30 and -10, arrives in one frame.
    frame(2);
    EXPECT_NEAR(reader->last().lookX, 30 * look->sensitivity, 1e-4f) << "counted from the press point";
    EXPECT_NEAR(reader->last().lookY, -10 * look->sensitivity, 1e-4f);
    frame();
    EXPECT_EQ(reader->last().lookX, 0) << "a still finger does not look";
    // The finger goes from offset (30, -10) to (20, 0), so this frame's look is (-10, 10),
    // measured from its last place and no longer from the press point.
    fingers.move(0, start + Vector2(20, 0));
    frame(2);
    EXPECT_NEAR(reader->last().lookX, -10 * look->sensitivity, 1e-4f);
    EXPECT_NEAR(reader->last().lookY, 10 * look->sensitivity, 1e-4f);
}

TEST_F(TouchControls, InvertedLookTurnsVerticalMovementAround) {
    look->invertY = true;
    fingers.down(0, {800, 400});
    frame();
    // The finger moves up by 40, which would read as plus 40 without the inversion.
    fingers.move(0, {800, 440});
    frame(2);
    EXPECT_NEAR(reader->last().lookY, -40 * look->sensitivity, 1e-4f);
}

TEST_F(TouchControls, LookAreaLeavesTheAxesAloneOnceItHasNothingToSay) {
    fingers.down(0, {800, 400});
    frame();
    fingers.move(0, {840, 400});
    frame(2);
    frame();                              // writes 0 once
    world.input().SetAxis("Mouse X", 7);  // another writer: the mouse
    // The finger is still down but at rest. An area that kept writing 0 while held would wipe out
    // the other writer's 7.
    frame();
    EXPECT_EQ(reader->last().lookX, 7);
}

TEST_F(TouchControls, TwoFingersWorkTheStickAndAButtonAtOnce) {
    fingers.down(0, kStickCentre + Vector2(0, 80));
    fingers.down(1, kFire);
    frame(2);
    EXPECT_NEAR(reader->last().vertical, 1, 1e-4f);
    EXPECT_TRUE(reader->last().held);
    fingers.up(1);
    frame(2);
    EXPECT_FALSE(reader->last().held);
    EXPECT_NEAR(reader->last().vertical, 1, 1e-4f) << "the stick's finger still holds it";
}

TEST_F(TouchControls, ASecondFingerOnAHeldStickIsIgnored) {
    fingers.down(0, kStickCentre + Vector2(40, 0));
    frame();
    // Taken on its own this finger would read -1, so the 0.5 below shows that the first finger
    // keeps the stick.
    fingers.down(1, kStickCentre + Vector2(-80, 0));
    frame(2);
    EXPECT_NEAR(reader->last().horizontal, 0.5f, 1e-4f);
    // Lifting the ignored finger must not release the stick either.
    fingers.up(1);
    frame(2);
    EXPECT_NEAR(reader->last().horizontal, 0.5f, 1e-4f);
    EXPECT_EQ(stick->pointer(), 0);
}

TEST_F(TouchControls, FingersThatVanishWithoutEndingLetGoAndTheNextTouchPressesAfresh) {
    fingers.down(0, kFire);
    fingers.down(1, kStickCentre + Vector2(80, 0));
    frame(2);
    ASSERT_TRUE(reader->last().held);
    fingers.drop();
    frame(2);
    EXPECT_FALSE(reader->last().held);
    EXPECT_EQ(reader->last().horizontal, 0);
    // The UI system's own record of the press must go too, because the next finger uses the same
    // id.
    EXPECT_FALSE(ui.isPressed(0));
    fingers.down(0, kFire);
    frame(2);
    // Down is read only at the start of a press, so this also shows that the earlier hold really
    // ended.
    EXPECT_TRUE(reader->last().down);
}

TEST_F(TouchControls, DeactivatingAHeldControlLetsGo) {
    fingers.down(0, kStickCentre + Vector2(80, 0));
    fingers.down(1, kFire);
    frame(2);
    // Both fingers stay on the screen, so no release is ever dispatched. A single frame follows,
    // which means the very next Update must already read the controls as let go.
    stick->gameObject().SetActive(false);
    fire->gameObject().SetActive(false);
    frame();
    EXPECT_EQ(reader->last().horizontal, 0);
    EXPECT_FALSE(reader->last().held);
}

TEST_F(TouchControls, ControlsUnderANonInteractableGroupTakeNoPresses) {
    fire->gameObject().AddComponent<CanvasGroup>([](CanvasGroup& g) { g.interactable = false; });
    fingers.down(0, kFire);
    frame(2);
    EXPECT_FALSE(reader->last().held);
}

class TouchOverlayShowing : public UITestScene {
protected:
    TouchOverlayShowing() {
        ui.routeInput = true;
        GameObject& root = Element("Touch", nullptr, {0, 0, 1280, 720});
        controls = &Panel("Controls", &root, {0, 0, 400, 400});
        controls->SetActive(false);
        // The overlay sits on the root and not on the panel it switches, so its own object stays
        // active while the controls are hidden.
        overlay = &root.AddComponent<TouchOverlay>([&](TouchOverlay& o) { o.controls = controls; });
    }
    GameObject* controls = nullptr;
    TouchOverlay* overlay = nullptr;
};

TEST_F(TouchOverlayShowing, ControlsStayHiddenUntilTheFirstTouchAndThenStay) {
    world.StepFrames(3);
    EXPECT_FALSE(controls->activeSelf());
    // The touch lands outside the 400 x 400 controls: a touch anywhere brings them up.
    world.input().setTouches({{0, {1000, 600}, {}, TouchPhase::Began}});
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(controls->activeSelf());
    world.input().setTouches({});
    world.StepFrames(3);
    EXPECT_TRUE(controls->activeSelf());
}

TEST_F(TouchOverlayShowing, AlwaysShownControlsShowWithoutATouchAndHideWhilePaused) {
    overlay->alwaysShown = true;
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(controls->activeSelf());
    // A time scale of 0 counts as paused, and the overlay has to keep working in that state to
    // hide the controls and bring them back.
    world.setTimeScale(0);
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(controls->activeSelf());
    world.setTimeScale(1);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(controls->activeSelf());
}

}  // namespace
}  // namespace engine::test
