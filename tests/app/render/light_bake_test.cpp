#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/BakeCache.h"
#include "engine/render/LightBake.h"

namespace zedtest {
namespace {

using namespace engine;

/// A 20 x 20 m floor slab with its top at y = 0, a dark sky and no sun: only what a test adds
/// lights it.
class LightBakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.ambientSky = Color(0.3f, 0.3f, 0.3f);
        input.ambientGround = Color(0.3f, 0.3f, 0.3f);
        addBox({0, -0.5f, 0}, {20, 1, 20});
    }
    void addBox(Vector3 centre, Vector3 size) {
        input.surfaces.push_back({PrimitiveShape::Box, false, Matrix4x4::TRS(centre, Quaternion::identity(), size),
                                  Color(0.5f, 0.5f, 0.5f), SurfaceMaterial::Plain, true, 0});
    }
    void addLamp(Vector3 at, float range) {
        PointLightData lamp;
        lamp.position = at;
        lamp.range = range;
        lamp.color = Color::white();
        lamp.mixed = true;
        input.lights.push_back(lamp);
    }
    /// The baked vertex on the floor's top nearest to (x, z).
    const BakedVertex& floorAt(const BakedScene& scene, float x, float z, const BakedChunk** outChunk = nullptr) {
        const BakedVertex* best = nullptr;
        float bestDistance = 1e9f;
        for (const BakedChunk& chunk : scene.chunks)
            for (const BakedVertex& v : chunk.vertices) {
                if (v.normal.y < 0.9f || std::abs(v.position.y) > 1e-3f) continue;
                const float d = Vector3::Distance(v.position, Vector3(x, 0, z));
                if (d < bestDistance) {
                    bestDistance = d;
                    best = &v;
                    if (outChunk) *outChunk = &chunk;
                }
            }
        EXPECT_NE(best, nullptr);
        return *best;
    }
    static float lampWeight(const BakedChunk& chunk, const BakedVertex& v, int lamp) {
        for (int s = 0; s < BakedChunk::kLampSlots; ++s)
            if (chunk.lamps[s] == lamp) return v.lampWeights[s];
        return 0;
    }
    static float brightness(const Vector3& light) { return (light.x + light.y + light.z) / 3; }

    LightBakeInput input;
};

TEST_F(LightBakeTest, ALampsWeightFallsWithDistanceAndIsZeroPastItsRange) {
    addLamp({0, 3, 0}, 8);
    auto scene = BakeStaticLighting(input);
    const BakedChunk* chunk = nullptr;
    float previous = 2;
    for (float x : {0.0f, 2.0f, 4.0f, 6.0f}) {
        const BakedVertex& v = floorAt(*scene, x, 0, &chunk);
        const float w = lampWeight(*chunk, v, 0);
        EXPECT_LT(w, previous) << "x " << x;
        EXPECT_GT(w, 0) << "x " << x;
        previous = w;
    }
    const BakedVertex& far = floorAt(*scene, 9, 9, &chunk);
    EXPECT_EQ(lampWeight(*chunk, far, 0), 0) << "beyond the lamp's range";
}

TEST_F(LightBakeTest, ABoxOnTheFloorShadowsItFromALampAndDarkensItsBase) {
    addLamp({0, 1.5f, 0}, 10);
    addBox({3, 1, 0}, {1, 2, 4});  // a wall piece between the lamp and x > 3.5
    auto scene = BakeStaticLighting(input);
    const BakedChunk* chunk = nullptr;
    const BakedVertex& behind = floorAt(*scene, 5, 0, &chunk);
    const float shadowed = lampWeight(*chunk, behind, 0);
    const BakedVertex& open = floorAt(*scene, -5, 0, &chunk);
    EXPECT_GT(lampWeight(*chunk, open, 0), 0.05f);
    EXPECT_LT(shadowed, lampWeight(*chunk, open, 0) * 0.1f) << "the box stands between the lamp and the floor";

    const float atBase = brightness(floorAt(*scene, 2, 0).light);
    const float inTheOpen = brightness(floorAt(*scene, -5, 0).light);
    EXPECT_LT(atBase, inTheOpen - 0.03f) << "occlusion darkens the corner at the box's foot";
}

TEST_F(LightBakeTest, FloorCellsBuriedUnderABoxAreLeftOut) {
    addBox({0, 1, 0}, {4, 2, 4});
    auto scene = BakeStaticLighting(input);
    for (const BakedChunk& chunk : scene->chunks)
        for (std::size_t i = 0; i + 2 < chunk.indices.size(); i += 3) {
            Vector3 middle;
            for (int k = 0; k < 3; ++k) middle += chunk.vertices[chunk.indices[i + k]].position / 3;
            const bool floorTop = std::abs(middle.y) < 1e-3f;
            EXPECT_FALSE(floorTop && std::abs(middle.x) < 1.9f && std::abs(middle.z) < 1.9f)
                << "a floor triangle under the box at " << middle.x << ", " << middle.z;
        }
}

TEST_F(LightBakeTest, TrianglesFaceOutwardsClockwise) {
    auto scene = BakeStaticLighting(input);
    int checked = 0;
    for (const BakedChunk& chunk : scene->chunks)
        for (std::size_t i = 0; i + 2 < chunk.indices.size(); i += 3) {
            const BakedVertex& a = chunk.vertices[chunk.indices[i]];
            const Vector3 b = chunk.vertices[chunk.indices[i + 1]].position,
                          c = chunk.vertices[chunk.indices[i + 2]].position;
            EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a.position, c - a.position), a.normal), 0);
            ++checked;
        }
    EXPECT_GT(checked, 400) << "the 20 m floor is cut into cells of about a metre";
}

TEST_F(LightBakeTest, TheCacheBakesAnInputOnceAndAMovedLampAgain) {
    addLamp({0, 3, 0}, 8);
    BakeCache cache;
    auto first = cache.get(input);
    EXPECT_EQ(cache.get(input), first);
    EXPECT_EQ(cache.bakes(), 1);
    input.lights[0].position.x = 2;
    EXPECT_NE(cache.get(input), first);
    EXPECT_EQ(cache.bakes(), 2);
    input.lights[0].color = Color(0.2f, 0, 0);
    cache.get(input);
    EXPECT_EQ(cache.bakes(), 2) << "a lamp's colour is applied per frame, not baked";
}

TEST_F(LightBakeTest, TheGroundBelowAPointIsTheTopOfTheSolidUnderIt) {
    addBox({4, 0.5f, 4}, {2, 1, 2});
    auto scene = BakeStaticLighting(input);
    EXPECT_NEAR(*scene->occluders.groundBelow({4, 1.5f, 4}, 3), 1, 1e-4f);
    EXPECT_NEAR(*scene->occluders.groundBelow({-4, 1.5f, 4}, 3), 0, 1e-4f);
    EXPECT_FALSE(scene->occluders.groundBelow({40, 1.5f, 4}, 3)) << "nothing static out there";
}

TEST_F(LightBakeTest, GeometryInsideARegionIsBakedWithItsOwnAmbientAndSun) {
    RegionLighting red;
    red.min = {0, -5, -15};
    red.max = {15, 5, 15};
    red.ambientSky = red.ambientGround = Color(0.6f, 0, 0);
    red.directional.push_back({Vector3(0, -1, 0), Color(0, 0, 0.5f)});
    input.regions.push_back(red);
    auto scene = BakeStaticLighting(input);
    const Vector3 inside = floorAt(*scene, 5, 0).light, outside = floorAt(*scene, -5, 0).light;
    EXPECT_GT(inside.x, 0.4f);
    EXPECT_LT(inside.y, 0.05f);
    EXPECT_GT(inside.z, 0.3f) << "the region's sun";
    EXPECT_NEAR(outside.x, outside.y, 1e-4f) << "the scene's grey ambient outside";
    EXPECT_NEAR(outside.z, outside.y, 1e-4f) << "and no sun";

    const std::uint64_t hash = input.hash();
    input.regions[0].fog.color = Color(0, 1, 0);
    EXPECT_EQ(input.hash(), hash) << "fog is drawn per frame, not baked";
    input.regions[0].ambientSky = Color(0, 0.6f, 0);
    EXPECT_NE(input.hash(), hash);
}

}  // namespace
}  // namespace zedtest
