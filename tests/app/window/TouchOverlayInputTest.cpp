// Synthetic SDL finger events through the input mapper to the on-screen controls and back into
// the touch-input layer, as the window loop runs them: events, the mapper's frame end, a step.
#include <gtest/gtest.h>

#include "app/window/SdlInputMapper.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/TouchControls.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "tests/app/window/SdlEvents.h"

namespace zedtest {
namespace {

using engine::Vector2;

/// The look axes as game code reads them in Update.
class LookReader : public engine::Component {
    ZED_COMPONENT(LookReader)
public:
    Vector2 look;
    void Update() override { look = {input().GetAxisRaw("Mouse X"), input().GetAxisRaw("Mouse Y")}; }
};

class TouchOverlayInput : public ::testing::Test {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    TouchOverlayInput() {
        mapper.setScreenSize(kWidth, kHeight);
        canvas = &content::MakeCanvas(world, "HUD", "MainCanvas");
        content::AddTouchControls(world, *canvas);
        reader = &world.CreateObject("Reader").AddComponent<LookReader>();
        frame({});
    }
    /// A finger event at screen point `at` (pixels, y up), in SDL's window fractions (y down).
    static SDL_Event Finger(Uint32 type, Vector2 at) {
        return finger(type, 1, at.x / kWidth, 1 - at.y / kHeight);
    }
    void frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) mapper.handle(e, world.input());
        mapper.endEvents(world.input(), 1.0f / 60.0f);
        world.Step(1.0f / 60.0f);
    }
    Vector2 centreOf(const char* name) {
        auto* go = world.FindByPath(std::string("/HUD/TouchControls/Controls/") + name, true);
        return world.system<engine::UISystem>().screenRect(*go)->center();
    }
    engine::Input& input() { return world.input(); }

    engine::World world;
    app::SdlInputMapper mapper;
    engine::GameObject* canvas = nullptr;
    LookReader* reader = nullptr;
};

TEST_F(TouchOverlayInput, AFingerOnTheStickMovesAndLiftingItStops) {
    const Vector2 at = centreOf("Stick") + Vector2(-70, 0);  // full left
    frame({Finger(SDL_FINGERDOWN, at)});
    frame({});
    EXPECT_NEAR(input().GetAxisRaw("Horizontal"), -1, 1e-3f);
    EXPECT_NEAR(input().GetAxisRaw("Vertical"), 0, 1e-3f);
    frame({Finger(SDL_FINGERUP, at)});
    frame({});
    EXPECT_EQ(input().GetAxisRaw("Horizontal"), 0);
}

TEST_F(TouchOverlayInput, ATapOnJumpReadsDownHeldAndUp) {
    const Vector2 at = centreOf("Jump");
    frame({Finger(SDL_FINGERDOWN, at)});
    frame({});
    EXPECT_TRUE(input().GetButtonDown("Jump"));
    frame({});
    EXPECT_TRUE(input().GetButton("Jump"));
    EXPECT_FALSE(input().GetButtonDown("Jump"));
    frame({Finger(SDL_FINGERUP, at)});
    frame({});
    EXPECT_TRUE(input().GetButtonUp("Jump"));
}

TEST_F(TouchOverlayInput, DraggingOnTheRightHalfLooksWhileTheMouseIsStill) {
    const Vector2 start(760, 620);
    frame({Finger(SDL_FINGERDOWN, start)});
    frame({Finger(SDL_FINGERMOTION, start + Vector2(40, -20))});
    frame({});  // the mapper's frame end comes between the look's write and the game's read
    EXPECT_GT(reader->look.x, 0);
    EXPECT_LT(reader->look.y, 0);
    frame({});
    EXPECT_EQ(reader->look.x, 0) << "a still finger does not look";
}

}  // namespace
}  // namespace zedtest
