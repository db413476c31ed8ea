/*
 * Draws a small arena through the render fixture and checks that the picture read back has the
 * window's size and a spread of colours.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace zedtest {
namespace {

using namespace engine;

class SceneRenderTest : public RenderTest {
protected:
    /// The arena of the window tests: a floor, a few boxes, a capsule figure.
    void buildArena() {
        addShape("Floor", PrimitiveShape::Plane, {0, 0, 0}, {40, 1, 40}, Color(0.35f, 0.36f, 0.33f));
        addShape("Crate", PrimitiveShape::Box, {-2.5f, 0.5f, 6}, {1, 1, 1}, Color(0.55f, 0.38f, 0.2f));
        addShape("Wall", PrimitiveShape::Box, {0, 1.5f, 14}, {12, 3, 0.5f}, Color(0.5f, 0.5f, 0.55f));
        addShape("Zombie", PrimitiveShape::Capsule, {1.5f, 1, 7}, {0.8f, 1, 0.8f}, Color(0.3f, 0.6f, 0.25f));
    }
};

TEST_F(SceneRenderTest, ArenaScreenshotIsNeitherBlankNorOneColour) {
    buildArena();
    addCamera({0, 1.7f, 0}, {0, 1.2f, 8});
    Shot shot = shoot();
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);
    // Four shapes of one flat colour each over a plain background would give about five colours,
    // so passing 20 takes variation within them, such as shading.
    EXPECT_GT(shot.distinctColors(), 20);
}

}  // namespace
}  // namespace zedtest
