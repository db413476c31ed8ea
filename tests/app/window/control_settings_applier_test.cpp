// The stored control settings reach the window front end: the mapper's bindings (through
// synthetic SDL events), the renderer's scale, and the main camera's and weapons' fields of view
// (in a small world and on the real gameplay scene).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <optional>

#include "app/window/ControlSettingsApplier.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "game/menu/ControlSettings.h"
#include "tests/app/window/RealGameWorld.h"
#include "tests/app/window/SdlEvents.h"

namespace zedtest {
namespace {

using engine::KeyCode;
using game::ControlSettings;

/// A component with a weapon's two fields of view.
class FakeWeapon : public engine::Component {
    ZED_COMPONENT(FakeWeapon)
public:
    // The expected zoom values in the tests are worked out from this pair.
    float normalFOV = 65, aimFOV = 45;
    // The type is local to this file, so the applier can reach the two values only through the
    // names given here.
    void Fields(engine::FieldVisitor& v) override {
        v.field("normalFOV", normalFOV);
        v.field("aimFOV", aimFOV);
    }
};

class ControlSettingsApplied : public ::testing::Test {
protected:
    // Differs from the 0.5 a test stores, so the two sources of the scale can be told apart.
    static constexpr float kAutomaticScale = 0.75f;

    // Builds the smallest world the applier can act on: one camera tagged as the main one and one
    // object with weapon fields. Nothing is applied yet; each test does that through Save or
    // apply.
    ControlSettingsApplied() : applier(base, kAutomaticScale) {
        engine::GameObject& eye = world.CreateObject("Main Camera");
        eye.setTag("MainCamera");
        camera = &eye.AddComponent<engine::Camera>();
        weapon = &world.CreateObject("Weapon").AddComponent<FakeWeapon>();
    }
    // The settings travel through the world's store: the applier is never handed `s`, so a value
    // that fails to save also fails the test.
    void Save(const ControlSettings& s) {
        s.Save(world.store());
        apply();
    }
    void apply() { applier.apply(world, mapper, renderer); }
    /// Sends the events and ends the frame as the window loop does.
    void frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) mapper.handle(e, world.input());
        mapper.endEvents(world.input(), 1.0f / 60.0f);
        world.input().BeginFrame(1.0f / 60.0f);
    }
    engine::Input& input() { return world.input(); }

    engine::World world;
    // Declared before `applier`, whose constructor receives it; members are built in declaration
    // order. The sensitivity test also uses it as the unscaled reference.
    app::InputBindings base;
    app::SdlInputMapper mapper;
    engine::RendererSettings renderer;
    app::ControlSettingsApplier applier;
    engine::Camera* camera = nullptr;
    FakeWeapon* weapon = nullptr;
};

TEST_F(ControlSettingsApplied, AReboundActionFollowsItsNewKeyAndLeavesTheOld) {
    ControlSettings s;
    s.Rebind(*game::ControlActionIndex("Reload"), KeyCode::Q);
    Save(s);
    frame({keyEvent(SDLK_q, true)});
    EXPECT_TRUE(input().GetButtonDown("Reload"));
    // Q goes up and R goes down in the same frame, so any Reload press seen here could only come
    // from the old key.
    frame({keyEvent(SDLK_q, false), keyEvent(SDLK_r, true)});
    EXPECT_FALSE(input().GetButtonDown("Reload"));
    EXPECT_TRUE(input().GetKeyDown(KeyCode::R)) << "R is still a key";
}

TEST_F(ControlSettingsApplied, FireOnAKeyLeavesTheLeftButtonToTheUi) {
    ControlSettings s;
    s.Rebind(*game::ControlActionIndex("Fire1"), KeyCode::F);
    Save(s);
    frame({mouseButton(SDL_BUTTON_LEFT, true)});
    EXPECT_FALSE(input().GetButton("Fire1"));
    // The button loses its action but keeps its key code, which the UI needs for clicks.
    EXPECT_TRUE(input().GetKeyDown(KeyCode::Mouse0));
    frame({keyEvent(SDLK_f, true)});
    EXPECT_TRUE(input().GetButtonDown("Fire1"));
}

TEST_F(ControlSettingsApplied, MovingMovementKeysKeepsTheArrows) {
    ControlSettings s;
    s.Rebind(*game::ControlActionIndex("Forward"), KeyCode::I);
    Save(s);
    frame({keyEvent(SDLK_w, true)});
    EXPECT_EQ(input().GetAxisRaw("Vertical"), 0);
    frame({keyEvent(SDLK_w, false), keyEvent(SDLK_i, true)});
    EXPECT_EQ(input().GetAxisRaw("Vertical"), 1);
    // The arrow goes down in the frame that lets go of I, so the axis must be held by whichever
    // key is still down, not cleared by a release.
    frame({keyEvent(SDLK_UP, true), keyEvent(SDLK_i, false)});
    EXPECT_EQ(input().GetAxisRaw("Vertical"), 1) << "the arrow still holds it";
    frame({keyEvent(SDLK_UP, false)});
    EXPECT_EQ(input().GetAxisRaw("Vertical"), 0);
}

TEST_F(ControlSettingsApplied, AReboundWeaponSwitchTakesTheKeyCodeGameCodeReads) {
    ControlSettings s;
    s.Rebind(*game::ControlActionIndex("SwitchWeapon"), KeyCode::E);
    Save(s);
    frame({keyEvent(SDLK_e, true)});
    // The rebinding works in reverse here: game code keeps asking for LeftBracket, and E is made
    // to report that code.
    EXPECT_TRUE(input().GetKeyDown(KeyCode::LeftBracket));
    frame({keyEvent(SDLK_e, false), keyEvent(SDLK_LEFTBRACKET, true)});
    EXPECT_FALSE(input().GetKey(KeyCode::LeftBracket)) << "the bracket no longer switches";
}

TEST_F(ControlSettingsApplied, InvertAndSensitivityShapeTheMouseLook) {
    ControlSettings s;
    s.invertY = true;
    s.mouseSensitivity = 2;
    Save(s);
    // SDL counts y downwards, so 5 is a downward move. Without inversion it would give a negative
    // look value; inverted it gives plus 5 times the base sensitivity times 2.
    frame({mouseMotion(0, 0, 10, 5)});  // right and down
    EXPECT_FLOAT_EQ(input().GetAxisRaw("Mouse X"), 10 * base.mouseSensitivity * 2);
    EXPECT_FLOAT_EQ(input().GetAxisRaw("Mouse Y"), 5 * base.mouseSensitivity * 2) << "down looks up";
}

TEST_F(ControlSettingsApplied, MouseLookLeavesTheAxesToOtherWritersWhileStill) {
    apply();
    frame({});
    // Written after one frame's latch and before the next frame end. With no mouse motion the
    // mapper must not put a zero over it.
    input().SetAxis("Mouse X", 4);  // the on-screen look area, between frames
    frame({});
    EXPECT_EQ(input().GetAxisRaw("Mouse X"), 4);
}

TEST_F(ControlSettingsApplied, RenderScaleIsTheStoredOneOrTheAutomaticOne) {
    apply();
    EXPECT_EQ(renderer.renderScale, kAutomaticScale);
    ControlSettings s;
    s.renderScale = 0.5f;
    Save(s);
    EXPECT_EQ(renderer.renderScale, 0.5f);
    // Saving an empty scale has to undo the stored 0.5, otherwise the automatic scale would not
    // return.
    s.renderScale.reset();
    Save(s);
    EXPECT_EQ(renderer.renderScale, kAutomaticScale);
}

TEST_F(ControlSettingsApplied, FieldOfViewReachesTheCameraAndTheWeaponsKeepingTheirZoom) {
    ControlSettings s;
    s.fieldOfView = 78;
    Save(s);
    EXPECT_EQ(camera->fieldOfView, 78);
    EXPECT_FLOAT_EQ(weapon->normalFOV, 78);
    // The aim view keeps its ratio to the normal one: 45 * 78 / 65 = 54.
    EXPECT_FLOAT_EQ(weapon->aimFOV, 45 * 78 / 65.0f);
    s.fieldOfView = 65;
    Save(s);
    // At 65 the ratio is one again, so the value must come back from 54. Taking the widened 54 as
    // the authored zoom would leave it there.
    EXPECT_FLOAT_EQ(weapon->aimFOV, 45) << "back to the authored zoom";
}

TEST_F(ControlSettingsApplied, FieldOfViewIsAppliedOnceUntilAnotherCameraAppears) {
    apply();
    camera->fieldOfView = 40;  // the game zooming
    apply();
    EXPECT_EQ(camera->fieldOfView, 40) << "an unchanged setting leaves the game's zoom alone";
    // From here on `camera` points at a destroyed component, so only `next` may be used.
    world.DestroyImmediate(&camera->gameObject());
    engine::GameObject& eye = world.CreateObject("Next Camera");
    eye.setTag("MainCamera");
    // Starts at 30, so reading the default afterwards shows that the applier wrote to the new
    // camera.
    engine::Camera& next = eye.AddComponent<engine::Camera>([](engine::Camera& c) { c.fieldOfView = 30; });
    apply();
    EXPECT_EQ(next.fieldOfView, ControlSettings::kDefaultFieldOfView);
}

TEST_F(ControlSettingsApplied, AnUnusableStoredValueIsLoggedOnce) {
    // An out-of-range number is replaced by the default view, and the second apply must not repeat
    // the log line.
    world.store().setFloat("fov", 500);
    apply();
    apply();
    EXPECT_EQ(world.log().count("\"fov\""), 1u);
    EXPECT_EQ(camera->fieldOfView, ControlSettings::kDefaultFieldOfView);
}

TEST(ControlSettingsOnTheRealLevel, TheStoredFieldOfViewHoldsWhileTheWeaponEasesTheView) {
    RealGameWorld game;
    ControlSettings s;
    s.fieldOfView = 80;
    s.Save(game.world.store());
    ASSERT_TRUE(game.PlayFirstStage());
    app::SdlInputMapper mapper;
    engine::RendererSettings renderer;
    app::ControlSettingsApplier applier({}, 1);
    // Applied only after the stage is up, because the weapons and camera it changes belong to the
    // loaded scene.
    applier.apply(game.world, mapper, renderer);
    int weapons = 0, others = 0;
    for (const auto& object : game.world.objects())
        for (const auto& component : object->components()) {
            // Collects the field by name from whatever component is visited. Components without
            // it, or whose value does not convert to a float, leave `normal` empty and are not
            // counted.
            struct Reader : engine::FieldVisitor {
                std::optional<float> normal;
                void visitField(std::string_view name, const engine::FieldRef& ref) override {
                    float v = 0;
                    if (name == "normalFOV" && ref.get().toFloat(v)) normal = v;
                }
            } read;
            component->Fields(read);
            if (read.normal) ++(*read.normal == 80 ? weapons : others);
        }
    EXPECT_GT(weapons, 0) << "the real weapons have the field";
    // This alone would also pass in a scene without weapons, which is why the count above is
    // checked too.
    EXPECT_EQ(others, 0);
    game.world.StepSeconds(4);
    engine::Camera* camera = app::MainCameraOf(game.world);
    ASSERT_NE(camera, nullptr);
    // The view is eased by the running game, so it is compared with a tolerance after four seconds
    // instead of exactly.
    EXPECT_NEAR(camera->fieldOfView, 80, 0.5f);
}

}  // namespace
}  // namespace zedtest
