// The touch overlay as the window draws it: nothing until the screen is touched, then the
// stick's translucent disc with its knob and the fire button at their layout rects.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/TouchControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"

namespace zedtest {
namespace {

using namespace engine;

class TouchOverlayRender : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        addBlackCamera();
        world.system<UISystem>().routeInput = true;
        canvas = &content::MakeCanvas(world, "HUD", "MainCanvas");
        content::AddTouchControls(world, *canvas);
        world.Step(1.0f / 60.0f);
    }
    Image& control(const char* name) {
        return *world.FindByPath(std::string("/HUD/TouchControls/") + name, true)->GetComponent<Image>();
    }
    Rect rectOf(const char* name) { return *world.system<UISystem>().screenRect(control(name).gameObject()); }
    static Color pixel(const Shot& shot, Vector2 p) { return shot.at(Vector3(p.x, p.y, 0)); }
    /// The image's colour blended over the black frame.
    static Color overBlack(const Color& c) { return Color(c.r * c.a, c.g * c.a, c.b * c.a); }

    GameObject* canvas = nullptr;
};

TEST_F(TouchOverlayRender, NothingShowsBeforeTheScreenIsTouched) {
    Rect stick = rectOf("Stick");
    Shot shot = shoot();
    EXPECT_LT(ColorDistance(pixel(shot, stick.center() + Vector2(stick.width * 0.35f, 0)), Color::black()), 0.02f);
}

TEST_F(TouchOverlayRender, OnceTouchedTheStickAndFireButtonDrawAtTheirRects) {
    world.input().setTouches({{0, {5, 5}, {}, TouchPhase::Began}});
    world.Step(1.0f / 60.0f);
    world.input().setTouches({});
    world.Step(1.0f / 60.0f);
    Rect stick = rectOf("Stick");
    Rect fire = rectOf("Fire1");
    Shot shot = shoot();

    const Color ring = overBlack(control("Stick").color);
    for (Vector2 dir : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1)}) {
        Vector2 p = stick.center() + dir * (stick.width * 0.35f);  // between the knob and the rim
        EXPECT_LT(ColorDistance(pixel(shot, p), ring), 0.04f) << p.x << ", " << p.y;
    }
    const Color knobOverRing = pixel(shot, stick.center());
    EXPECT_GT(knobOverRing.r, ring.r + 0.2f) << "the knob is drawn over the disc";
    EXPECT_LT(ColorDistance(pixel(shot, stick.center() + Vector2(stick.width * 0.6f, 0)), Color::black()), 0.02f)
        << "nothing outside the disc";

    const Color fireAt = pixel(shot, fire.center() + Vector2(0, fire.height * 0.35f));  // above the label
    EXPECT_LT(ColorDistance(fireAt, overBlack(control("Fire1").color)), 0.04f);
    EXPECT_GT(shot.distinctColors(), 6) << "labels, rims and discs";
}

}  // namespace
}  // namespace zedtest
