/*
 * Renders small scenes through the real renderer and judges the resulting screenshots. A test
 * typically builds objects and cameras, shoots a frame, then projects world points through a
 * camera to find the pixels to inspect. Colours are mostly compared by their strongest channel,
 * because lighting changes exact values. The tests cover fog, sky, culling masks, camera order and
 * clear flags, render scale, hidden objects, preparing a frame ahead of the swap, and a failing
 * screenshot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "RenderFixture.h"

namespace zedtest {
namespace {

using namespace engine;

class SceneRenderTest : public RenderTest {
protected:
    /// The arena of the window tests: a floor, a few boxes, a capsule figure.
    void buildArena() {
        // The standing shapes are centred at half their height, so they rest on the floor at y 0:
        // the crate at 0.5, the wall at 1.5 and the capsule, two units high, at 1.
        addShape("Floor", PrimitiveShape::Plane, {0, 0, 0}, {40, 1, 40}, Color(0.35f, 0.36f, 0.33f));
        addShape("Crate", PrimitiveShape::Box, {-2.5f, 0.5f, 6}, {1, 1, 1}, Color(0.55f, 0.38f, 0.2f));
        addShape("Wall", PrimitiveShape::Box, {0, 1.5f, 14}, {12, 3, 0.5f}, Color(0.5f, 0.5f, 0.55f));
        addShape("Zombie", PrimitiveShape::Capsule, {1.5f, 1, 7}, {0.8f, 1, 0.8f}, Color(0.3f, 0.6f, 0.25f));
    }
    /// Which channel of `c` is strongest by a clear margin: 0 red, 1 green, 2 blue, -1 none.
    static int dominantChannel(const Color& c) {
        // The index wraps to compare a channel with the other two. (0.9, 0.1, 0.1) gives 0, while
        // the wall's (0.5, 0.5, 0.55) gives -1 because blue leads by only 0.05.
        const float v[3] = {c.r, c.g, c.b};
        for (int i = 0; i < 3; ++i)
            if (v[i] > v[(i + 1) % 3] + 0.15f && v[i] > v[(i + 2) % 3] + 0.15f) return i;
        return -1;
    }
};

TEST_F(SceneRenderTest, ArenaScreenshotIsNeitherBlankNorOneColour) {
    buildArena();
    addCamera({0, 1.7f, 0}, {0, 1.2f, 8});
    Shot shot = shoot();
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);
    // Flat fills of four objects and a background would give only a handful of colours, so passing
    // 20 needs shading or gradients.
    EXPECT_GT(shot.distinctColors(), 20);
}

TEST_F(SceneRenderTest, EachObjectShowsItsColourWhereItsCentreProjects) {
    buildArena();
    Camera& camera = addCamera({0, 1.7f, 0}, {0, 1.2f, 8});
    struct Case {
        Vector3 position;
        Color color;
        int channel;
    };
    const Case cases[] = {{{-1.5f, 1, 5}, Color(0.9f, 0.1f, 0.1f), 0},
                          {{0, 0.6f, 9}, Color(0.1f, 0.85f, 0.15f), 1},
                          {{1.8f, 1.6f, 5}, Color(0.1f, 0.2f, 0.95f), 2}};
    for (const Case& c : cases) addShape("Marker", PrimitiveShape::Box, c.position, {0.7f, 0.7f, 0.7f}, c.color);
    Shot shot = shoot();
    for (const Case& c : cases) {
        // The centre is inside the box, but the line of sight to it meets the box's surface first,
        // so this pixel shows the marker unless something stands in front.
        Vector3 screen = camera.WorldToScreenPoint(c.position);
        EXPECT_EQ(dominantChannel(shot.at(screen)), c.channel)
            << "at " << screen.x << ", " << screen.y << " for the box at z " << c.position.z;
    }
}

TEST_F(SceneRenderTest, FogTurnsDistantObjectsTowardsTheFogColour) {
    renderer->environment.fog.mode = FogMode::ExponentialSquared;
    // By the usual exp(-(density * distance)^2), about 0.98 of the surface colour is left at
    // distance 5 and about 0.16 at 45. The far box is nearly fog, yet keeps enough red for the
    // last check.
    renderer->environment.fog.density = 0.03f;
    Camera& camera = addCamera({0, 1, 0}, {0, 1, 10});
    // Keeps the far box, at z 45, well within the clip range, so that only fog can change its
    // look.
    camera.farClipPlane = 200;
    const Color red(0.9f, 0.1f, 0.1f);
    // The far box is larger and off to the side, so that it still covers its probe pixel and the
    // near box does not hide it.
    Vector3 nearBox(-1, 1, 5), farBox(6, 1, 45);
    addShape("Near", PrimitiveShape::Box, nearBox, {1, 1, 1}, red);
    addShape("Far", PrimitiveShape::Box, farBox, {6, 6, 6}, red);
    Shot shot = shoot();
    Color fog = renderer->environment.fog.color;
    Color nearPixel = shot.at(camera.WorldToScreenPoint(nearBox));
    Color farPixel = shot.at(camera.WorldToScreenPoint(farBox));
    // The same red is used for both boxes, so the difference in distance to the fog colour comes
    // from depth, with a margin of 0.2 to rule out mere shading differences.
    EXPECT_LT(ColorDistance(farPixel, fog), ColorDistance(nearPixel, fog) - 0.2f);
    EXPECT_GT(farPixel.r, farPixel.b) << "distant objects are fogged, not gone";
}

TEST_F(SceneRenderTest, DepthClearingCameraDrawsOverTheMainViewWithItsOwnMask) {
    constexpr int kWeaponLayer = 8;
    Camera& main = addCamera({0, 1, 0}, {0, 1, 10});
    // Clears bit 8 alone, so the main camera draws the other layers as before.
    main.cullingMask = ~(1 << kWeaponLayer);
    addShape("Target", PrimitiveShape::Box, {0, 1, 6}, {3, 3, 1}, Color(0.9f, 0.1f, 0.1f));
    // A weapon-layer box in the main camera's view: only the weapon camera may draw it.
    addShape("Hidden", PrimitiveShape::Box, {-2, 1, 4}, {0.6f, 0.6f, 0.6f}, Color(0.1f, 0.1f, 0.95f))
        .setLayer(kWeaponLayer);

    GameObject& rig = world.CreateObject("WeaponCamera");
    // The rig stands 100 units away from the main scene. The weapon camera's mask would accept the
    // hidden box too, but from here that box is far out of its view.
    rig.transform().setPosition({100, 0, 0});
    // The higher depth makes this camera draw after the main one. Clearing depth alone keeps the
    // main picture while letting the gun pass the depth test whatever was drawn there before.
    Camera& weapon = rig.AddComponent<Camera>([](Camera& c) {
        c.depth = 1;
        c.clearFlags = CameraClear::Depth;
        c.cullingMask = 1 << kWeaponLayer;
        c.fieldOfView = 40;
        c.nearClipPlane = 0.05f;
    });
    addShape("Gun", PrimitiveShape::Box, {100.25f, -0.15f, 1}, {0.2f, 0.2f, 0.2f}, Color(0.1f, 0.9f, 0.1f))
        .setLayer(kWeaponLayer);
    Shot shot = shoot();

    EXPECT_EQ(dominantChannel(shot.at(weapon.WorldToScreenPoint({100.25f, -0.15f, 1}))), 1)
        << "the weapon draws on top";
    // The target spans x -1.5 to 1.5 and y -0.5 to 2.5, so this point is on its upper left, away
    // from the gun, which sits right of and below the centre.
    EXPECT_EQ(dominantChannel(shot.at(main.WorldToScreenPoint({-1.2f, 1.6f, 6}))), 0)
        << "the main view shows around it";
    // Only blue is ruled out, since what shows in place of the hidden box depends on the sky
    // behind it.
    EXPECT_NE(dominantChannel(shot.at(main.WorldToScreenPoint({-2, 1, 4}))), 2)
        << "the main camera leaves out layers outside its mask";
}

TEST_F(SceneRenderTest, TheSkyShowsAroundWhatIsDrawnAndNeverOverIt) {
    renderer->environment.fog.enabled = false;
    // The order is zenith, horizon, ground. Giving each a channel of its own lets one pixel tell
    // which part of the sky it shows.
    renderer->environment.sky = {Color(0, 0, 0.9f), Color(0, 0.9f, 0), Color(0.9f, 0, 0)};
    Camera& camera = addCamera({0, 0, 0}, {0, 0, 10});
    addShape("Block", PrimitiveShape::Box, {0, 0, 10}, {2, 2, 1}, Color::white());
    Shot shot = shoot();
    const Color block = shot.at(camera.WorldToScreenPoint({0, 0, 9.5f}));
    // A pure sky colour here has two channels at zero, and a blend of two neighbours still has
    // one, so three channels above 0.2 can only be the white block.
    EXPECT_GT(std::min({block.r, block.g, block.b}), 0.2f) << "the block, lit white, not the sky";
    // Straight ahead beside the block: the horizon; high up: towards the zenith; low down: the ground.
    EXPECT_EQ(dominantChannel(shot.at(camera.WorldToScreenPoint({8, 0.3f, 10}))), 1) << "horizon";
    // A rise of 5.5 over 10 is about 29 degrees above the horizon, enough for blue to lead green
    // clearly.
    EXPECT_EQ(dominantChannel(shot.at(camera.WorldToScreenPoint({0, 5.5f, 10}))), 2) << "towards the zenith";
    EXPECT_EQ(dominantChannel(shot.at(camera.WorldToScreenPoint({0, -5.5f, 10}))), 0) << "ground";
}

TEST_F(SceneRenderTest, ASkyboxCameraLeavesNothingDrawnBeforeItWhicheverWayItLooks) {
    renderer->environment.fog.enabled = false;
    renderer->environment.sky = {Color(0, 0, 0.9f), Color(0, 0.9f, 0), Color(0.9f, 0, 0)};
    // A magenta frame underneath, which no colour of the sky can come near.
    Camera& under = addCamera({0, 0, 0}, {0, 0, 10});
    under.clearFlags = CameraClear::SolidColor;
    under.backgroundColor = Color(1, 0, 1);
    Camera& sky = addCamera({0, 0, 0}, {0, 0, 10});
    // Drawn second and from the same place, so a pixel that its sky fails to cover shows the
    // magenta below.
    sky.depth = 1;
    struct Case {
        const char* name;
        Vector3 euler;
        int centreChannel;
    };
    // A positive x angle looks down and a negative one up. The tilted view has -1 because its
    // centre falls on no single band; there only the coverage count applies.
    const Case cases[] = {{"StraightDown", {90, 0, 0}, 0},
                          {"Down", {40, 30, 0}, 0},
                          {"Level", {0, 0, 0}, 1},
                          {"StraightUp", {-90, 0, 0}, 2},
                          {"Tilted", {-20, 200, 25}, -1}};
    for (const Case& c : cases) {
        sky.transform().setLocalEulerAngles(c.euler);
        Shot shot = shoot(std::string(".") + c.name);
        ASSERT_EQ(shot.width, kWidth);
        int underneath = 0;
        // Steps through whole RGBA pixels and counts those strong in both red and blue. Even an
        // equal mix of the red ground and the blue zenith reaches only about 115 in each, so a sky
        // pixel is not counted.
        for (std::size_t i = 0; i + 3 < shot.rgba.size(); i += 4)
            if (shot.rgba[i] > 128 && shot.rgba[i + 2] > 128) ++underneath;
        EXPECT_EQ(underneath, 0) << c.name << ": pixels left to what was drawn before the sky";
        if (c.centreChannel >= 0) {
            EXPECT_EQ(dominantChannel(shot.at(kWidth / 2, kHeight / 2)), c.centreChannel) << c.name;
        }
    }
}

// A first camera frames a red wall near it over the left of the screen and the centre; a later
// one, with a layer of its own, frames a green box in the centre, farther away than the wall.
TEST_F(SceneRenderTest, ALaterCameraShowsWhatItsClearFlagsLeaveOfTheOneBefore) {
    constexpr int kOwnLayer = 8;
    const Color sky(0.1f, 0.2f, 0.9f), background(0.9f, 0.8f, 0.1f);
    renderer->environment.fog.enabled = false;
    // One colour for the whole sky, so that it can be matched closely wherever the probe falls.
    renderer->environment.sky = {sky, sky, sky};
    Camera& first = addCamera({0, 0, 0}, {0, 0, 10});
    first.cullingMask = ~(1 << kOwnLayer);
    // The wall spans x -2.25 to 0.25 with its front at z 2.9, so it covers the centre as well as
    // the left.
    addShape("Wall", PrimitiveShape::Box, {-1, 0, 3}, {2.5f, 4, 0.2f}, Color(0.9f, 0.1f, 0.1f));
    Camera& later = addCamera({100, 0, 0}, {100, 0, 10});
    later.depth = 1;
    later.cullingMask = 1 << kOwnLayer;
    later.backgroundColor = background;
    // The front of this box is 5.5 from its camera, behind the wall's 2.9. At the centre it
    // therefore shows only if the wall's depth has been cleared.
    addShape("Box", PrimitiveShape::Box, {100, 0, 6}, {1, 1, 1}, Color(0.1f, 0.9f, 0.1f)).setLayer(kOwnLayer);
    // Names what a pixel shows. The unlit sky and background are matched closely first; the
    // background's red and green are only 0.1 apart, so the channel test alone would not recognise
    // it. Returning std::string makes the comparisons below compare text rather than pointers.
    const auto seen = [&](const Color& c) -> std::string {
        if (ColorDistance(c, sky) < 0.05f) return "sky";
        if (ColorDistance(c, background) < 0.05f) return "background";
        switch (dominantChannel(c)) {
            case 0: return "wall";
            case 1: return "box";
            default: return "something else";
        }
    };
    struct Case {
        const char* name;
        CameraClear flags;
        float nearClip, farClip;
        const char* left;
        const char* centre;
    };
    // Skybox and SolidColor replace both colour and depth, Depth keeps the wall's colour but lets
    // the box over it, and Nothing also keeps the wall's depth, which hides the box. The case with
    // other clip planes shows that drawing over the wall does not depend on matching depth ranges.
    const Case cases[] = {{"Skybox", CameraClear::Skybox, 0.3f, 1000, "sky", "box"},
                          {"SolidColor", CameraClear::SolidColor, 0.3f, 1000, "background", "box"},
                          {"Depth", CameraClear::Depth, 0.3f, 1000, "wall", "box"},
                          {"DepthWithWeaponClipPlanes", CameraClear::Depth, 0.01f, 10, "wall", "box"},
                          {"Nothing", CameraClear::Nothing, 0.3f, 1000, "wall", "wall"}};
    for (const Case& c : cases) {
        // The same camera serves all cases, so the three settings are assigned each time; one left
        // out would carry over from the case before.
        later.clearFlags = c.flags;
        later.nearClipPlane = c.nearClip;
        later.farClipPlane = c.farClip;
        Shot shot = shoot(std::string(".") + c.name);
        // The point is on the wall's front face and far outside the small box in the later view,
        // so it shows what the clear left behind.
        EXPECT_EQ(seen(shot.at(first.WorldToScreenPoint({-1.8f, 0, 2.9f}))), c.left) << c.name << ", left";
        EXPECT_EQ(seen(shot.at(kWidth / 2, kHeight / 2)), c.centre) << c.name << ", centre";
    }
}

// Three cameras in a row, each framing a box in the centre, each farther away than the last and
// smaller on screen: every depth-clearing camera draws over all before it.
TEST_F(SceneRenderTest, EachDepthClearingCameraDrawsOverEveryCameraBeforeIt) {
    const Color colors[] = {Color(0.9f, 0.1f, 0.1f), Color(0.1f, 0.9f, 0.1f), Color(0.1f, 0.2f, 0.95f)};
    // Half the size over the front distance gives the reach on screen at unit distance: 1/2 = 0.5,
    // 1/4 = 0.25 and 0.5/8 = 0.0625. The probes at 0.4, 0.15 and 0 each fall inside one box and
    // outside the next.
    const float fronts[] = {2, 4, 8};
    const float sizes[] = {2, 2, 1};
    Camera* cameras[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The cameras stand 100 units apart, each with a layer of its own, so that they see only
        // their own box.
        const float x = 100.0f * static_cast<float>(i);
        cameras[i] = &addCamera({x, 0, 0}, {x, 0, 10});
        cameras[i]->depth = static_cast<float>(i);
        cameras[i]->cullingMask = 1 << (8 + i);
        if (i > 0) cameras[i]->clearFlags = CameraClear::Depth;
        addShape("Box", PrimitiveShape::Box, {x, 0, fronts[i] + sizes[i] / 2}, Vector3(1, 1, 1) * sizes[i], colors[i])
            .setLayer(8 + i);
    }
    Shot shot = shoot();
    // Across the screen at unit distance: inside only the first box, inside the second, the centre.
    const float across[] = {0.4f, 0.15f, 0};
    // The cameras look the same way from matching places, so the first can project the probes for
    // all three.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dominantChannel(shot.at(cameras[0]->WorldToScreenPoint({across[i], 0, 1}))), i)
            << "the box of camera " << i;
}

TEST_F(SceneRenderTest, LowerRenderScaleStillFillsTheWindow) {
    renderer->settings.renderScale = 0.5f;
    Camera& camera = addCamera({0, 1, 0}, {0, 1, 10});
    addShape("Left", PrimitiveShape::Box, {-2, 1, 6}, {1, 1, 1}, Color(0.9f, 0.1f, 0.1f));
    addShape("Right", PrimitiveShape::Box, {2.5f, 0.4f, 6}, {1, 1, 1}, Color(0.1f, 0.2f, 0.95f));
    // Screen points are in window pixels. Probing both sides catches a half-size picture left in a
    // corner instead of being stretched over the window.
    Shot shot = shoot();
    ASSERT_EQ(shot.width, kWidth);
    EXPECT_EQ(dominantChannel(shot.at(camera.WorldToScreenPoint({-2, 1, 6}))), 0);
    EXPECT_EQ(dominantChannel(shot.at(camera.WorldToScreenPoint({2.5f, 0.4f, 6}))), 2);
}

TEST_F(SceneRenderTest, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
    addBlackCamera({0, 1, 0}, {0, 1, 10});
    addShape("Off", PrimitiveShape::Box, {-1.5f, 1, 6}, {1, 1, 1}, Color::white()).SetActive(false);
    addShape("Disabled", PrimitiveShape::Box, {1.5f, 1, 6}, {1, 1, 1}, Color::white())
        .GetComponent<MeshRenderer>()
        ->setEnabled(false);
    Shot shot = shoot();
    // The boxes are white on black, so any trace of either would add a second colour.
    EXPECT_EQ(shot.distinctColors(), 1);
}

TEST_F(SceneRenderTest, FramePreparedWhileTheOneBeforeIsUnshownDrawsTheSamePixelsAsRender) {
    buildArena();
    addCamera({0, 1.7f, 0}, {0, 1.2f, 8});
    GameObject* crate = world.Find("Crate");
    ASSERT_NE(crate, nullptr);
    // The window loop's order: the last frame is still rasterising, unswapped, when the world
    // has moved on and the next is prepared.
    renderer->render(world, window->width(), window->height());
    crate->transform().setPosition({1, 0.5f, 5});
    crate->GetComponent<MeshRenderer>()->color = Color(0.1f, 0.2f, 0.9f);
    // Must come after the crate has moved and before the swap: the prepared frame has to hold the
    // new position and colour while the earlier frame is still pending.
    renderer->prepare(world, window->width(), window->height());
    window->swap();
    renderer->draw();
    const std::string path =
        (std::filesystem::path(ZEDLINE_TEST_BINARY_DIR) / "render-shots" / "FramePreparedBeforeTheSwap.png").string();
    // Taken before the second swap, because the contents of a back buffer are undefined once it
    // has been swapped.
    ASSERT_TRUE(renderer->screenshot(path).ok());
    window->swap();
    Shot pipelined = ReadShot(path);
    // The reference goes through the ordinary path. It matches only if nothing in the world
    // changes after the prepare above.
    Shot rendered = shoot();
    ASSERT_EQ(pipelined.width, rendered.width);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole images.
    EXPECT_TRUE(pipelined.rgba == rendered.rgba) << "the prepared frame is the world as it was prepared";
}

TEST_F(SceneRenderTest, ScreenshotToAMissingFolderIsAnError) {
    addCamera({0, 1, 0}, {0, 1, 10});
    renderer->render(world, window->width(), window->height());
    auto written = renderer->screenshot("/nonexistent-folder/shot.png");
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().find("/nonexistent-folder/shot.png"), std::string::npos);
}

}  // namespace
}  // namespace zedtest
