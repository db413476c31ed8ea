// Synthetic SDL finger events through the input mapper to the on-screen controls and back into
// the touch-input layer, as the window loop runs them: events, the mapper's frame end, a step.
#include <gtest/gtest.h>

#include "app/window/SdlInputMapper.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/TouchControls.h"
#include "engine/core/World.h"
#include "engine/ui/UISystem.h"
#include "tests/app/window/RealGameWorld.h"
#include "tests/app/window/SdlEvents.h"

namespace zedtest {
namespace {

using engine::Vector2;

/// The look axes as game code reads them in Update.
class LookReader : public engine::Component {
    ZED_COMPONENT(LookReader)
public:
    // Copied during Update, because that is when the game reads the axes; their values after the
    // step may already differ.
    Vector2 look;
    void Update() override { look = {input().GetAxisRaw("Mouse X"), input().GetAxisRaw("Mouse Y")}; }
};

class TouchOverlayInput : public ::testing::Test {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    // The canvas has to exist before the controls are added to it. The closing empty frame steps
    // the world once before any test asks where a control lies on the screen.
    TouchOverlayInput() {
        mapper.setScreenSize(kWidth, kHeight);
        canvas = &content::MakeCanvas(world, "HUD", "MainCanvas");
        content::AddTouchControls(world, *canvas);
        reader = &world.CreateObject("Reader").AddComponent<LookReader>();
        frame({});
    }
    /// A finger event at screen point `at` (pixels, y up), in SDL's window fractions (y down).
    static SDL_Event Finger(Uint32 type, Vector2 at) { return finger(type, 1, at.x / kWidth, 1 - at.y / kHeight); }
    // Steps the whole world, not just its input. The on-screen controls see a touch during the
    // step and write their result into the same input, so it is read one frame later.
    void frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) mapper.handle(e, world.input());
        mapper.endEvents(world.input(), 1.0f / 60.0f);
        world.Step(1.0f / 60.0f);
    }
    Vector2 centreOf(const char* name) {
        // The path ends in the control's own name. The rectangle is used unchecked, so a wrong
        // name stops the test here.
        auto* go = world.FindByPath(std::string("/HUD/TouchControls/") + name, true);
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
    // The first frame delivers the touch to the stick; this empty one lets the axis it wrote be
    // read.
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
    // With the finger still down the press edge must last one frame only, while the button stays
    // held.
    frame({});
    EXPECT_TRUE(input().GetButton("Jump"));
    EXPECT_FALSE(input().GetButtonDown("Jump"));
    frame({Finger(SDL_FINGERUP, at)});
    frame({});
    EXPECT_TRUE(input().GetButtonUp("Jump"));
}

TEST_F(TouchOverlayInput, DraggingOnTheRightHalfLooksWhileTheMouseIsStill) {
    // Right of the middle at 640, so the finger lands in the look area.
    const Vector2 start(760, 620);
    frame({Finger(SDL_FINGERDOWN, start)});
    // Moves 40 right and 20 down, as y points up here; hence the positive x and negative y
    // expected below.
    frame({Finger(SDL_FINGERMOTION, start + Vector2(40, -20))});
    frame({});  // the mapper's frame end comes between the look's write and the game's read
    EXPECT_GT(reader->look.x, 0);
    EXPECT_LT(reader->look.y, 0);
    // The finger is still down but has not moved, so the earlier drag must not go on turning the
    // view.
    frame({});
    EXPECT_EQ(reader->look.x, 0) << "a still finger does not look";
}

TEST(TouchOnTheRealLevel, HoldingTheStickForwardWalksThePlayer) {
    RealGameWorld game;
    engine::World& world = game.world;
    ASSERT_TRUE(game.PlayFirstStage());
    world.StepSeconds(3);  // past the cover screen
    auto* stick = world.FindByPath("/HUD/Controls/TouchControls/Stick", true);
    ASSERT_NE(stick, nullptr) << "the HUD carries the touch controls";
    engine::GameObject* player = world.Find("playerController");
    ASSERT_NE(player, nullptr);

    app::SdlInputMapper mapper;
    // The mapper and the finger fractions use the world's own screen size, so the touch lands
    // where the UI placed the stick.
    mapper.setScreenSize(world.screen().width, world.screen().height);
    // An offset of 60 pixels above the centre pushes the stick forward.
    const Vector2 at = world.system<engine::UISystem>().screenRect(*stick)->center() + Vector2(0, 60);
    const SDL_Event down = finger(SDL_FINGERDOWN, 1, at.x / static_cast<float>(world.screen().width),
                                  1 - at.y / static_cast<float>(world.screen().height));
    const engine::Vector3 start = player->transform().position();
    // The finger goes down once and is never lifted, so the mapper has to keep the touch alive
    // through all 60 frames.
    mapper.handle(down, world.input());
    for (int i = 0; i < 60; ++i) {
        mapper.endEvents(world.input(), RealGameWorld::kFrame);
        world.Step(RealGameWorld::kFrame);
    }
    EXPECT_TRUE(stick->activeInHierarchy()) << "the first touch showed the controls";
    const engine::Vector3 moved = player->transform().position() - start;
    // Projects the movement on the player's facing direction, so drifting sideways does not count
    // as walking.
    EXPECT_GT(engine::Vector3::Dot(moved, player->transform().forward()), 1) << "a second of walking forward";
}

}  // namespace
}  // namespace zedtest
