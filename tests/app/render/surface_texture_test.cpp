#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/fx/LightingSettings.h"

namespace zedtest {
namespace {

using namespace engine;

/// A long asphalt floor, baked as static geometry, seen from eye height in flat light.
class SurfaceTextureTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        LightingSettings& settings = world.system<LightingSettings>();
        settings.ambientLight = Color(0.5f, 0.5f, 0.5f);
        settings.fog = false;
        camera = &addBlackCamera({0, 1.6f, 0}, {0, 0, 40});
        GameObject& floor = addShape("Floor", PrimitiveShape::Box, {0, -0.1f, 100}, {60, 0.2f, 200},
                                     Color(0.6f, 0.6f, 0.6f));
        MeshRenderer& renderer = *floor.GetComponent<MeshRenderer>();
        renderer.staticGeometry = true;
        renderer.material = SurfaceMaterial::Asphalt;
    }
    /// Spread of brightness (standard deviation) along a screen row through the floor at `z`.
    float rowSpread(const Shot& shot, float z) const {
        const Vector3 centre = camera->WorldToScreenPoint({0, 0, z});
        const int y = static_cast<int>(centre.y);
        double sum = 0, squares = 0;
        int n = 0;
        for (int x = kWidth * 3 / 8; x < kWidth * 5 / 8; ++x, ++n) {
            const Color c = shot.at(x, y);
            const double v = (c.r + c.g + c.b) / 3;
            sum += v;
            squares += v * v;
        }
        const double mean = sum / n;
        return static_cast<float>(std::sqrt(std::max(0.0, squares / n - mean * mean)));
    }
    Camera* camera = nullptr;
};

TEST_F(SurfaceTextureTest, TheFloorShowsItsGrainNearbyAndCalmsToItsAverageInTheDistance) {
    const Shot shot = shoot();
    const float near = rowSpread(shot, 3);
    const float far = rowSpread(shot, 30);
    // Nearby a pixel covers about one texel: the grain shows. Far away a pixel covers dozens, and
    // a texel picked from the full-size pattern there would sparkle as the view moves.
    EXPECT_GT(near, 0.02f) << "the pattern is visible up close";
    EXPECT_LT(far, near * 0.5f) << "the distance reads from smaller levels";
}

}  // namespace
}  // namespace zedtest
