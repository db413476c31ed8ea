// The static pass hands fog and the screen tint to its pixels as one multiply-add worked out
// per vertex; what comes out must still be the finish every other pass applies: fogged by the
// scene's fog at the surface's distance, then tinted.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/fx/LightingSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace zedtest {
namespace {

using namespace engine;

constexpr float kWallDistance = 20;

/// A plain static wall facing the camera, baked, in flat light.
class StaticFinishTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        useFlatLight(Color(0.5f, 0.5f, 0.5f));
        camera = &addBlackCamera({0, 1, 0}, {0, 1, kWallDistance});
        addStaticShape("Wall", PrimitiveShape::Box, {0, 1, kWallDistance + 0.1f}, {8, 6, 0.2f},
                       Color(0.8f, 0.7f, 0.3f));
    }
    Color wallPixel(const std::string& suffix) {
        world.system<UISystem>().Layout();
        return shoot(suffix).at(camera->WorldToScreenPoint({0, 1, kWallDistance}));
    }
    void coverWithTint(const Color& tint) {
        GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Canvas>([](Canvas& c) { c.scaleMode = CanvasScaleMode::ConstantPixelSize; });
        GameObject& cover = world.CreateObject("Tint", &canvas);
        cover.AddComponent<RectTransform>([](RectTransform& t) { t.StretchToParent(); });
        cover.AddComponent<Image>([&](Image& i) { i.color = tint; });
    }
    static Color mix(const Color& a, const Color& b, float t) {
        return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t);
    }
    Camera* camera = nullptr;
};

TEST_F(StaticFinishTest, AStaticWallIsFoggedByItsDistanceAndThenTintedLikeEveryPass) {
    const Color clear = wallPixel("clear");
    ASSERT_GT(clear.r, 0.2f) << "the wall is lit";

    LightingSettings& settings = world.system<LightingSettings>();
    settings.fog = true;
    settings.fogMode = FogMode::Linear;
    settings.fogColor = Color(0.1f, 0.4f, 0.9f);
    settings.fogStartDistance = 0;
    settings.fogEndDistance = 2 * kWallDistance;
    const float kept = settings.FogFactor(kWallDistance);
    const Color fogged = mix(settings.fogColor, clear, kept);
    EXPECT_LT(ColorDistance(wallPixel("fogged"), fogged), 0.03f) << "half fog at half the fog's end";

    const Color tint(0.9f, 0.1f, 0.1f, 0.4f);
    coverWithTint(tint);
    const Color tinted = mix(fogged, tint, tint.a);
    EXPECT_LT(ColorDistance(wallPixel("tinted"), tinted), 0.03f) << "the tint over the fogged wall";
}

}  // namespace
}  // namespace zedtest
