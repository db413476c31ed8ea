#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "RenderFixture.h"
#include "engine/fx/LightingSettings.h"
#include "engine/render/SurfaceTextures.h"

namespace zedtest {
namespace {

using namespace engine;

/// A long asphalt floor, baked as static geometry, seen from eye height in flat light.
class SurfaceTextureTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        useFlatLight(Color(0.5f, 0.5f, 0.5f));
        camera = &addBlackCamera({0, 1.6f, 0}, {0, 0, 40});
        addStaticShape("Floor", PrimitiveShape::Box, {0, -0.1f, 100}, {60, 0.2f, 200}, Color(0.6f, 0.6f, 0.6f),
                       SurfaceMaterial::Asphalt);
    }
    /// Spread of brightness (standard deviation) along a screen row through the floor at `z`.
    float rowSpread(const Shot& shot, float z) const { return rowSpread(shot, Vector3(0, 0, z)); }
    /// The same along the row through `point`.
    float rowSpread(const Shot& shot, const Vector3& point) const {
        const Vector3 centre = camera->WorldToScreenPoint(point);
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

TEST_F(SurfaceTextureTest, AWallFacingTheCameraKeepsItsGrainWhereTheFloorHasCalmed) {
    const float farFloor = rowSpread(shoot("floor"), 30);
    addStaticShape("Wall", PrimitiveShape::Box, {0, 10, 30.5f}, {60, 20, 1}, Color(0.6f, 0.6f, 0.6f),
                   SurfaceMaterial::Asphalt);
    const float wallSpread = rowSpread(shoot("wall"), Vector3(0, 1, 30));
    // As far off, but seen straight on a pixel covers only a texel or two: it is the floor's
    // slope, not the distance alone, that calls for the smaller levels there.
    EXPECT_GT(wallSpread, 0.02f) << "the wall's pattern is visible";
    EXPECT_GT(wallSpread, farFloor * 2) << "the wall reads from a finer level than the floor";
}

/// One layer's texels as RGBA bytes, rows top first.
const std::uint8_t* Layer(int material, int level) {
    constexpr std::size_t kLayerBytes = static_cast<std::size_t>(kSurfaceTextureSize) * kSurfaceTextureSize * 4;
    return SurfaceTexturePixels().data() + kLayerBytes * static_cast<std::size_t>(SurfaceLayer(material, level));
}

int Texel(const std::uint8_t* layer, int x, int y, int channel) {
    return layer[(static_cast<std::size_t>(y) * kSurfaceTextureSize + static_cast<std::size_t>(x)) * 4 +
                 static_cast<std::size_t>(channel)];
}

std::array<double, 3> MeanColour(const std::uint8_t* layer) {
    std::array<double, 3> sum{};
    for (int y = 0; y < kSurfaceTextureSize; ++y)
        for (int x = 0; x < kSurfaceTextureSize; ++x)
            for (int c = 0; c < 3; ++c) sum[static_cast<std::size_t>(c)] += Texel(layer, x, y, c);
    for (double& v : sum) v /= kSurfaceTextureSize * kSurfaceTextureSize;
    return sum;
}

TEST(SurfaceLevels, EveryLevelOfAMaterialKeepsTheAverageColourOfItsFullDetail) {
    ASSERT_EQ(SurfaceTexturePixels().size(),
              static_cast<std::size_t>(kSurfaceLayers) * kSurfaceTextureSize * kSurfaceTextureSize * 4);
    for (int m = 0; m < kSurfaceMaterials; ++m) {
        const std::array<double, 3> full = MeanColour(Layer(m, 0));
        for (int level = 1; level < kSurfaceLevels; ++level) {
            const std::array<double, 3> mean = MeanColour(Layer(m, level));
            for (std::size_t c = 0; c < 3; ++c)
                EXPECT_NEAR(mean[c], full[c], 0.5) << "material " << m << " level " << level << " channel " << c;
        }
    }
}

TEST(SurfaceLevels, ATexelOfALevelIsTheAverageOfTheFullDetailSquareItCovers) {
    for (int m = 1; m < kSurfaceMaterials; ++m) {
        const std::uint8_t* full = Layer(m, 0);
        for (int level = 1; level < kSurfaceLevels; ++level) {
            const std::uint8_t* layer = Layer(m, level);
            const int side = 1 << level;
            // A few squares across the layer, each checked at every texel it spreads over.
            for (int square = 0; square < 5; ++square) {
                const int x0 = (square * 37 * side) % kSurfaceTextureSize / side * side;
                const int y0 = (square * 53 * side + side) % kSurfaceTextureSize / side * side;
                for (int c = 0; c < 3; ++c) {
                    double sum = 0;
                    for (int y = y0; y < y0 + side; ++y)
                        for (int x = x0; x < x0 + side; ++x) sum += Texel(full, x, y, c);
                    const double average = sum / (side * side);
                    for (int y = y0; y < y0 + side; ++y)
                        for (int x = x0; x < x0 + side; ++x)
                            ASSERT_NEAR(Texel(layer, x, y, c), average, 0.5)
                                << "material " << m << " level " << level << " at " << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace zedtest
