/*
 * Draws marks on a plain floor and compares the pixel under a mark with one beside it in the same
 * shot. The fixture's camera both renders the frame and projects floor points to the pixels to
 * read.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/fx/BlobShadow.h"
#include "engine/fx/FloorStain.h"
#include "engine/fx/LightingSettings.h"

namespace zedtest {
namespace {

using namespace engine;

/// A static grey floor seen from above at a slant, without fog.
class GroundMarkRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        world.system<LightingSettings>().fog = false;
        camera = &addBlackCamera({0, 4, -4}, {0, 0, 2});
        // The box is one unit high and centred at -0.5, so its top lies at height 0, where the
        // tests sample it.
        addStaticShape("Floor", PrimitiveShape::Box, {0, -0.5f, 0}, {20, 1, 20}, Color(0.6f, 0.6f, 0.6f));
    }
    // No mesh is added, so no body hides the floor point being read.
    GameObject& figure(Vector3 at) {
        GameObject& go = world.CreateObject("Figure");
        go.transform().setPosition(at);
        return go;
    }
    Color floorAt(const Shot& shot, Vector3 point) { return shot.at(camera->WorldToScreenPoint(point)); }
    Camera* camera = nullptr;
};

TEST_F(GroundMarkRenderTest, ABlobShadowDarkensTheFloorUnderItsObjectOnly) {
    figure({0, 0, 2}).AddComponent<BlobShadow>([](BlobShadow& b) { b.radius = 0.8f; });
    Shot shot = shoot();
    const Color under = floorAt(shot, {0, 0, 2}), beside = floorAt(shot, {2, 0, 2});
    EXPECT_LT(under.r, beside.r - 0.1f);
    EXPECT_NEAR(under.r / under.b, beside.r / beside.b, 0.1f) << "a shadow darkens, it does not colour";
}

TEST_F(GroundMarkRenderTest, AFloorStainColoursTheFloorInItsOwnColour) {
    // No time is stepped before the shot, so the stain must not need any to spread.
    figure({0, 0.2f, 2}).AddComponent<FloorStain>([](FloorStain& f) { f.spreadSeconds = 0; });
    Shot shot = shoot();
    const Color stain = floorAt(shot, {0, 0, 2});
    EXPECT_GT(stain.r, stain.g + 0.05f) << "blood red where the body lies";
    const Color clean = floorAt(shot, {2.5f, 0, 2});
    EXPECT_LT(clean.r - clean.g, 0.05f) << "beside it the floor keeps its grey";
}

}  // namespace
}  // namespace zedtest
