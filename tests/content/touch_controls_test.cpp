// The touch overlay a canvas gets: its layout on the screen, what each control writes when
// touched where the player sees it, and the two settings it reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/TouchControls.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchLookArea.h"
#include "engine/ui/TouchOverlay.h"
#include "engine/ui/TouchStick.h"
#include "engine/ui/UISystem.h"
#include "game/menu/ControlSettings.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::TouchPhase;
using engine::Vector2;

// Each string serves twice, as the name of an object under TouchControls and as the button name
// handed to GetButton, so a renamed control breaks both lookups. The weapon switch is not listed
// because it is read as a key.
const std::vector<std::string> kButtons = {"Fire1", "Aim",    "Reload", "ThrowGrenade",
                                           "Melee", "Crouch", "Jump",   "Fire2"};

// Builds a HUD canvas with one ordinary text on it and the touch controls added after, then drives
// it through raw touches. Tests that change ControlSettings save them to the world's store before
// calling Build, so the values are in place when the controls are made.
class TouchOverlayContent : public ::testing::Test {
protected:
    void Build() {
        canvas = &MakeCanvas(world, "HUD", "MainCanvas");
        MakeText(world, "Counter", *canvas, {{0.5f, 1}, {0, -30}, {200, 40}}, "0/0", 30);
        AddTouchControls(world, *canvas);
        world.Step(kFrame);
    }
    // The `true` lets the lookup find inactive objects too, which the controls are until the first
    // touch unless the setting keeps them shown.
    GameObject& Control(const std::string& name) const {
        GameObject* go = world.FindByPath("/HUD/TouchControls/" + name, true);
        EXPECT_NE(go, nullptr) << name;
        return *go;
    }
    Rect RectOf(const std::string& name) const { return *ui.screenRect(Control(name)); }
    /// One touch held for two frames at `at` (what game code sees after them), then lifted.
    void Touch(Vector2 at, const std::function<void()>& whileHeld) {
        // Began and Stationary are fed on separate frames, so the callback sees a hold and not
        // just the press. After Ended, one more frame runs with no touches, which lets the next
        // call reuse finger id 0 as a new touch.
        world.input().setTouches({{0, at, {}, TouchPhase::Began}});
        world.Step(kFrame);
        world.input().setTouches({{0, at, {}, TouchPhase::Stationary}});
        world.Step(kFrame);
        whileHeld();
        world.input().setTouches({{0, at, {}, TouchPhase::Ended}});
        world.Step(kFrame);
        world.input().setTouches({});
        world.Step(kFrame);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    engine::World world;
    // Initialised from `world`, so it has to stay declared after it.
    engine::UISystem& ui = world.system<engine::UISystem>();
    GameObject* canvas = nullptr;
};

// Builds the canvas by hand instead of through Build, because the active objects have to be
// counted between making the canvas and adding the controls.
TEST_F(TouchOverlayContent, SitsUnderTheRestOfTheCanvasAndAddsNothingActiveUntilATouch) {
    auto active = [&] {
        int n = 0;
        for (const auto& o : world.objects()) n += o->activeInHierarchy() ? 1 : 0;
        return n;
    };
    canvas = &MakeCanvas(world, "HUD", "MainCanvas");
    MakeText(world, "Counter", *canvas, {{0.5f, 1}, {0, -30}, {200, 40}}, "0/0", 30);
    const int before = active();
    AddTouchControls(world, *canvas);
    world.StepFrames(3);
    EXPECT_EQ(active(), before) << "a level nobody touches keeps its objects (and its replays)";
    // The controls were added after the counter and still come first among the children; sibling
    // order is what puts them beneath the rest of the canvas.
    EXPECT_EQ(canvas->transform().children().front()->gameObject().name(), "TouchControls");
    GameObject& controls = *world.FindByPath("/HUD/TouchControls", true);
    // One Began frame is enough to bring the controls up.
    world.input().setTouches({{0, {20, 700}, {}, TouchPhase::Began}});
    world.Step(kFrame);
    EXPECT_TRUE(controls.activeSelf());
}

TEST_F(TouchOverlayContent, ControlsLieOnScreenWithoutCoveringEachOther) {
    game::ControlSettings always;
    always.touchControlsAlways = true;
    always.Save(world.store());
    Build();
    std::vector<std::string> names = kButtons;
    names.push_back("SwitchWeapon");
    names.push_back("Stick");
    const Rect screen{0, 0, 1280, 720};
    for (std::size_t i = 0; i < names.size(); ++i) {
        Rect r = RectOf(names[i]);
        EXPECT_TRUE(screen.Contains(r.min()) && screen.Contains(r.max())) << names[i];
        // Comparing with earlier names only checks each pair once.
        for (std::size_t j = 0; j < i; ++j) {
            Rect o = RectOf(names[j]);
            // The comparisons are strict, so controls that share an edge pass: spans 0 to 100 and
            // 100 to 200 fail at 100 < 100 and count as apart.
            EXPECT_FALSE(r.x < o.x + o.width && o.x < r.x + r.width && r.y < o.y + o.height && o.y < r.y + r.height)
                << names[i] << " covers " << names[j];
        }
    }
    // Left out of the overlap check because it fills the whole right half, x from 640 to 1280, and
    // the controls on that side lie over it.
    Rect look = RectOf("LookArea");
    EXPECT_EQ(look.x, 640);
    EXPECT_EQ(look.width, 640);
    EXPECT_LT(RectOf("Stick").x + RectOf("Stick").width, 640) << "the stick is on the left half";
}

TEST_F(TouchOverlayContent, EachButtonHoldsItsNamedButtonWhereItIsDrawn) {
    game::ControlSettings always;
    always.touchControlsAlways = true;
    always.Save(world.store());
    Build();
    // The inner loop makes sure that a touch on one button does not hold any other, which would
    // happen if two touch areas met at the drawn centre.
    for (const std::string& name : kButtons) {
        SCOPED_TRACE(name);
        Touch(RectOf(name).center(), [&] {
            EXPECT_TRUE(world.input().GetButton(name));
            for (const std::string& other : kButtons)
                if (other != name) {
                    EXPECT_FALSE(world.input().GetButton(other)) << other;
                }
        });
        EXPECT_FALSE(world.input().GetButton(name));
    }
    Touch(RectOf("SwitchWeapon").center(), [&] { EXPECT_TRUE(world.input().GetKey(engine::KeyCode::LeftBracket)); });
}

TEST_F(TouchOverlayContent, TheStickMovesAndTheFreeRightHalfLooks) {
    game::ControlSettings always;
    always.touchControlsAlways = true;
    always.Save(world.store());
    Build();
    const Vector2 centre = RectOf("Stick").center();
    // The touch starts 60 above the centre and never moves, so the deflection has to come from its
    // distance to the stick's centre and not from a drag. Straight up must leave the horizontal
    // axis at zero.
    Touch(centre + Vector2(0, 60), [&] {
        EXPECT_GT(world.input().GetAxisRaw("Vertical"), 0.7f);
        EXPECT_NEAR(world.input().GetAxisRaw("Horizontal"), 0, 1e-4f);
    });
    EXPECT_EQ(world.input().GetAxisRaw("Vertical"), 0);

    // A point in the right half that no button covers. The raycast confirms this first, so a later
    // change of layout fails here and not as a puzzling zero on the look axis.
    const Vector2 free(760, 620);
    ASSERT_EQ(&ui.Raycast(free)->gameObject(), &Control("LookArea"));
    world.input().setTouches({{0, free, {}, TouchPhase::Began}});
    world.Step(kFrame);
    world.input().setTouches({{0, free + Vector2(50, 0), {50, 0}, TouchPhase::Moved}});
    world.Step(kFrame);
    EXPECT_GT(world.input().GetAxisRaw("Mouse X"), 0);
}

// Leaves touchControlsAlways at its default, so the last check also shows that the overlay is not
// kept on screen unless asked for.
TEST_F(TouchOverlayContent, TheInvertSettingReachesTheLookArea) {
    game::ControlSettings s;
    s.invertY = true;
    s.Save(world.store());
    Build();
    EXPECT_TRUE(Control("LookArea").GetComponent<engine::TouchLookArea>()->invertY);
    EXPECT_FALSE(world.FindByPath("/HUD")->GetComponent<engine::TouchOverlay>()->alwaysShown);
}

}  // namespace
}  // namespace content
