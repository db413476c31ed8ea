/*
 * Renders small scenes and reads pixels back to check how lights, fog zones and baked light show
 * on a grey wall. The fixture sets up the dark scene, the camera and the wall; a test then adds
 * lights, calls shoot() and samples the pixel onto which a world point projects. Expectations
 * compare brightness or colour channels with a margin instead of asking for exact colours. Where
 * static geometry is involved, renderer->bakes() tells changes that need a new bake from those
 * applied while drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "RenderFixture.h"
#include "engine/fx/Light.h"
#include "engine/fx/LightingSettings.h"
#include "engine/fx/LightingZone.h"

namespace zedtest {
namespace {

using namespace engine;

/// A grey wall facing the camera in a dark scene without fog.
class LightingTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        useFlatLight(Color(0.05f, 0.05f, 0.05f));
        camera = &addBlackCamera({0, 1, 0}, {0, 1, 10});
        // The wall is 0.2 thick around z = 6, so the face towards the camera is at 5.9, the depth
        // at which the tests sample it.
        addShape("Wall", PrimitiveShape::Box, {0, 1, 6}, {6, 4, 0.2f}, Color(0.7f, 0.7f, 0.7f));
    }
    // The returned reference lets a test change the light between shots while the rest of the
    // scene stays the same.
    Light& addLight(LightType type, Vector3 position, Color color, float intensity, float range = 8) {
        GameObject& go = world.CreateObject("Light");
        go.transform().setPosition(position);
        return go.AddComponent<Light>([&](Light& l) {
            l.type = type;
            l.color = color;
            l.intensity = intensity;
            l.range = range;
        });
    }
    // Averages the channels at the point of the wall straight ahead of the camera, so (0.6, 0.3,
    // 0.3) reads as 0.4.
    float wallBrightness(const Shot& shot) {
        Color c = shot.at(camera->WorldToScreenPoint({0, 1, 5.9f}));
        return (c.r + c.g + c.b) / 3;
    }
    Camera* camera = nullptr;
};

TEST_F(LightingTest, PointLightBrightensTheWallMoreWithMoreIntensity) {
    Light& lamp = addLight(LightType::Point, {0, 1, 4.5f}, Color(1, 0.9f, 0.7f), 0);
    // Starts below any real brightness, so the first shot, at intensity 0, only has to exceed
    // -0.95.
    float previous = -1;
    for (float intensity : {0.0f, 0.6f, 1.5f}) {
        lamp.intensity = intensity;
        float brightness = wallBrightness(shoot("-" + std::to_string(intensity)));
        EXPECT_GT(brightness, previous + 0.05f) << "intensity " << intensity;
        previous = brightness;
    }
}

TEST_F(LightingTest, SmallObjectsAreLitByNearbyPointLightsToo) {
    Vector3 at(-1.5f, 1, 4);
    addShape("Crate", PrimitiveShape::Box, at, {0.6f, 0.6f, 0.6f}, Color(0.7f, 0.7f, 0.7f));
    // Stands 1.2 in front of the crate's near face at z = 3.7. It starts at intensity 0, so the
    // dark and the lit shot differ in nothing else.
    Light& lamp = addLight(LightType::Point, {-1.5f, 1, 2.5f}, Color::white(), 0, 4);
    auto brightness = [&](const Shot& shot) {
        Color c = shot.at(camera->WorldToScreenPoint(at + Vector3(0, 0, -0.3f)));
        return (c.r + c.g + c.b) / 3;
    };
    float dark = brightness(shoot("-dark"));
    lamp.intensity = 2;
    EXPECT_GT(brightness(shoot("-lit")), dark + 0.2f);
}

TEST_F(LightingTest, DisabledOrOutOfRangeLightsLeaveTheWallInAmbientLight) {
    float ambient = wallBrightness(shoot("-ambient"));
    Light& off = addLight(LightType::Point, {0, 1, 4.5f}, Color::white(), 2);
    off.setEnabled(false);
    // With a range of 3 this light reaches no further than z = -2, far short of the wall at 5.9.
    addLight(LightType::Point, {0, 1, -5}, Color::white(), 2, 3);
    EXPECT_NEAR(wallBrightness(shoot()), ambient, 0.02f);
    // Switching the first light back on proves that being disabled, not its place or range, kept
    // it off the wall.
    off.setEnabled(true);
    EXPECT_GT(wallBrightness(shoot("-on")), ambient + 0.2f);
}

TEST_F(LightingTest, LightColourTintsTheSurface) {
    addLight(LightType::Point, {0, 1, 4.5f}, Color(1, 0.1f, 0.1f), 2);
    Color c = shoot().at(camera->WorldToScreenPoint({0, 1, 5.9f}));
    EXPECT_GT(c.r, c.g + 0.3f);
}

TEST_F(LightingTest, SceneDirectionalLightReplacesTheDefaultSun) {
    GameObject& sun = world.CreateObject("Sun");
    Light& light = sun.AddComponent<Light>([](Light& l) { l.type = LightType::Directional; });
    sun.transform().LookAt({0, 0, -1});  // shining back at the camera: the wall's face is unlit
    float away = wallBrightness(shoot("-away"));
    sun.transform().LookAt({0, 0, 1});
    float towards = wallBrightness(shoot("-towards"));
    EXPECT_GT(towards, away + 0.4f);
    // The sun still points at the wall here, so the brightness can fall back to the unlit level
    // only if nothing else takes its place.
    light.intensity = 0;
    EXPECT_NEAR(wallBrightness(shoot("-dark")), away, 0.02f) << "no default sun while the scene has its own";
}

TEST_F(LightingTest, SpotLightLightsInsideItsConeOnly) {
    Light& spot = addLight(LightType::Spot, {0, 1, 3}, Color::white(), 3, 10);
    spot.spotAngle = 20;
    spot.transform().LookAt({0, 1, 6});
    Shot shot = shoot();
    Color centre = shot.at(camera->WorldToScreenPoint({0, 1, 5.9f}));
    // Seen from the spot, 2.9 in front of the wall, this point lies about 41 degrees off the axis,
    // well outside the cone.
    Color side = shot.at(camera->WorldToScreenPoint({2.5f, 1, 5.9f}));
    EXPECT_GT(centre.r, side.r + 0.3f);
}

TEST_F(LightingTest, AMixedLampLightsStaticGeometryFromTheBakeAndItsIntensityStillActs) {
    // Set before the first shot, so the wall is already static when the only bake expected below
    // is made.
    world.FindObjectOfType<MeshRenderer>()->staticGeometry = true;
    Light& lamp = addLight(LightType::Point, {0, 1, 4.5f}, Color(1, 0.9f, 0.7f), 0);
    lamp.mode = LightMode::Mixed;
    const float off = wallBrightness(shoot("-off"));
    lamp.intensity = 1.5f;
    const float on = wallBrightness(shoot("-on"));
    EXPECT_GT(on, off + 0.2f);
    lamp.setEnabled(false);
    EXPECT_NEAR(wallBrightness(shoot("-disabled")), off, 0.02f);
    // Three shots, with the lamp at 0, at 1.5 and disabled, share one bake, so the differences
    // between them come from what is applied at draw time.
    EXPECT_EQ(renderer->bakes(), 1) << "flicker changes no bake";
}

TEST_F(LightingTest, EachZoneIsSeenInItsOwnFogAndMovingBetweenThemBakesNothingAgain) {
    // Thick fog: the wall in front takes most of its colour.
    auto zone = [&](float x, Color fog) {
        GameObject& go = world.CreateObject("Zone");
        go.transform().setPosition({x, 0, 0});
        go.AddComponent<LightingZone>([&](LightingZone& z) {
            z.size = {20, 20, 20};
            z.fogColor = fog;
            // The wall's face is 5.9 from the camera, about 74% of the way from the fog's start to
            // its end at 8.
            z.fogStartDistance = 0;
            z.fogEndDistance = 8;
        });
    };
    const Color red(0.8f, 0.1f, 0.1f), blue(0.1f, 0.2f, 0.8f);
    zone(100, red);
    zone(200, blue);
    // Red is visited a second time at the end, so that going back to an earlier zone is covered by
    // the bake count as well.
    const struct {
        float x;
        const char* where;
    } places[] = {{100, "red zone"}, {200, "blue zone"}, {0, "outside every zone"}, {100, "red zone again"}};
    // The place outside the zones needs no wall here: it looks at the one from SetUp at x = 0.
    for (float x : {100.0f, 200.0f})
        addStaticShape("Wall", PrimitiveShape::Box, {x, 1, 6}, {6, 4, 0.2f}, Color(0.7f, 0.7f, 0.7f));
    for (const auto& place : places) {
        camera->transform().setPosition({place.x, 1, 0});
        const Color seen = shoot(std::string("-") + place.where).at(camera->WorldToScreenPoint({place.x, 1, 5.9f}));
        if (place.x == 100) {
            EXPECT_GT(seen.r, seen.b + 0.3f) << place.where;
        }
        if (place.x == 200) {
            EXPECT_GT(seen.b, seen.r + 0.3f) << place.where;
        }
        if (place.x == 0) {
            EXPECT_LT(std::abs(seen.r - seen.b), 0.1f) << "no fog outside: the grey wall in a warm sun";
        }
    }
    EXPECT_EQ(renderer->bakes(), 1) << "the zones' light is baked once for all of them";
}

TEST_F(LightingTest, ChangingWhatTheBakeReadsBakesAgainAndFlickerDoesNot) {
    MeshRenderer& wall = *world.FindObjectOfType<MeshRenderer>();
    wall.staticGeometry = true;
    Light& lamp = addLight(LightType::Point, {0, 1, 4.5f}, Color(1, 0.9f, 0.7f), 1.5f);
    lamp.mode = LightMode::Mixed;
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool bakes;
    };
    // The cases run in order and their changes add up, since none is undone. The shot after the
    // loop relies on this: it expects the wall both moved and recoloured.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"the lamp dimmed", [&] { lamp.intensity = 0.5f; }, false},
        {"the wall moved",
         [&] {
             wall.transform().setPosition({0.5f, 1, 6});
         },
         true},
        {"the wall recoloured", [&] { wall.color = Color(0.2f, 0.6f, 0.2f); }, true},
        {"the lamp moved",
         [&] {
             lamp.transform().setPosition({1, 1, 4.5f});
         },
         true},
        {"the lamp's range grew", [&] { lamp.range = 12; }, true},
        {"the ambient light changed", [&] { world.system<LightingSettings>().ambientLight = Color(0.2f, 0.1f, 0.1f); },
         true},
    };
    // Makes the first bake before counting starts; otherwise it would be charged to the case that
    // changes nothing.
    shoot();
    for (const Case& c : cases) {
        // The counter runs on through the whole test, so only the difference shows what a single
        // change caused.
        const int before = renderer->bakes();
        c.apply();
        const Shot shot = shoot(std::string("-") + c.change);
        EXPECT_EQ(renderer->bakes() - before, c.bakes ? 1 : 0) << c.change;
    }
    // Samples x = 0.5, where the wall was moved. The lamp and the ambient light both hold more red
    // than green by now, so a lead in green has to come from the wall's own colour.
    const Color seen = shoot("-last").at(camera->WorldToScreenPoint({0.5f, 1, 5.9f}));
    EXPECT_GT(seen.g, seen.r + 0.05f) << "the wall shows as last recoloured";
}

}  // namespace
}  // namespace zedtest
