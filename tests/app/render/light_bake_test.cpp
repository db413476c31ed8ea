#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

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
    input.evenLightTolerance = 0;  // every grid point kept, to be read where it is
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
    addLamp({3, 2, 3}, 6);  // uneven light: blocks of several sizes side by side
    for (float tolerance : {0.0f, input.evenLightTolerance}) {
        LightBakeInput baked = input;
        baked.evenLightTolerance = tolerance;
        auto scene = BakeStaticLighting(baked);
        int checked = 0;
        for (const BakedChunk& chunk : scene->chunks)
            for (std::size_t i = 0; i + 2 < chunk.indices.size(); i += 3) {
                const BakedVertex& a = chunk.vertices[chunk.indices[i]];
                const Vector3 b = chunk.vertices[chunk.indices[i + 1]].position,
                              c = chunk.vertices[chunk.indices[i + 2]].position;
                EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a.position, c - a.position), a.normal), 0)
                    << "tolerance " << tolerance;
                ++checked;
            }
        if (tolerance == 0) {
            EXPECT_GT(checked, 400) << "the 20 m floor is cut into cells of about a metre";
        }
    }
}

/// The floor's top triangles of a bake, as x-z corners and the lamp weight of slot 0 at each.
struct FloorTriangle {
    Vector3 corner[3];
    float weight[3];
};
std::vector<FloorTriangle> FloorTop(const BakedScene& scene) {
    std::vector<FloorTriangle> out;
    for (const BakedChunk& chunk : scene.chunks)
        for (std::size_t i = 0; i + 2 < chunk.indices.size(); i += 3) {
            FloorTriangle t;
            bool top = true;
            for (int k = 0; k < 3; ++k) {
                const BakedVertex& v = chunk.vertices[chunk.indices[i + k]];
                top = top && v.normal.y > 0.9f && std::abs(v.position.y) < 1e-3f;
                t.corner[k] = v.position;
                t.weight[k] = chunk.lamps[0] == 0 ? v.lampWeights[0] : 0;
            }
            if (top) out.push_back(t);
        }
    return out;
}

TEST_F(LightBakeTest, EvenlyLitBlocksOfCellsAreJoinedAndTheLightBetweenStaysAsBaked) {
    addLamp({4, 2, 4}, 7);
    LightBakeInput full = input;
    full.evenLightTolerance = 0;
    const auto fine = FloorTop(*BakeStaticLighting(full));
    const auto thinned = FloorTop(*BakeStaticLighting(input));
    EXPECT_LT(thinned.size() * 2, fine.size()) << "most of the floor lies outside the lamp's pool";
    EXPECT_GT(thinned.size(), 4u);
    // Every grid point of the full cut, read from the thinned triangle it lies in.
    int compared = 0;
    for (const FloorTriangle& t : fine)
        for (int k = 0; k < 3; ++k) {
            const Vector3 p = t.corner[k];
            for (const FloorTriangle& c : thinned) {
                const Vector3 a = c.corner[0], b = c.corner[1], d = c.corner[2];
                const float area = (b.x - a.x) * (d.z - a.z) - (d.x - a.x) * (b.z - a.z);
                const float wb = ((p.x - a.x) * (d.z - a.z) - (d.x - a.x) * (p.z - a.z)) / area;
                const float wd = ((b.x - a.x) * (p.z - a.z) - (p.x - a.x) * (b.z - a.z)) / area;
                const float wa = 1 - wb - wd;
                if (wa < -1e-4f || wb < -1e-4f || wd < -1e-4f) continue;
                const float read = c.weight[0] * wa + c.weight[1] * wb + c.weight[2] * wd;
                EXPECT_NEAR(read, t.weight[k], 2 * input.evenLightTolerance) << "at " << p.x << ", " << p.z;
                ++compared;
                break;
            }
        }
    EXPECT_EQ(compared, static_cast<int>(fine.size()) * 3) << "the thinned floor covers every point of the full one";
}

TEST_F(LightBakeTest, JoinedBlocksMeetTheirNeighboursWithoutCracks) {
    addLamp({4, 2, 4}, 7);
    addLamp({-5, 2, 2}, 5);
    // The chunk border at x = z = 0 falls on an even grid line of the floor, then (floor moved by
    // a metre) on an odd one, where the blocks of either side start from different cells.
    for (int shift : {0, 1}) {
        input.surfaces.clear();
        addBox({static_cast<float>(shift), -0.5f, static_cast<float>(shift)}, {20, 1, 20});
        // Each edge inside the floor is shared by two triangles (one each way round); an edge
        // used once that is not on the floor's border would be a crack (a block's side passing a
        // neighbour's corner).
        std::map<std::pair<std::pair<int, int>, std::pair<int, int>>, int> edges;
        auto key = [](const Vector3& v) {
            return std::pair{static_cast<int>(std::lround(v.x * 100)), static_cast<int>(std::lround(v.z * 100))};
        };
        for (const FloorTriangle& t : FloorTop(*BakeStaticLighting(input)))
            for (int k = 0; k < 3; ++k) {
                auto a = key(t.corner[k]), b = key(t.corner[(k + 1) % 3]);
                ++edges[std::minmax(a, b)];
            }
        auto onRim = [shift](int first, int second) {
            return first == second && std::abs(first - shift * 100) == 1000;
        };
        int inside = 0;
        for (const auto& [edge, uses] : edges) {
            if (onRim(edge.first.first, edge.second.first) || onRim(edge.first.second, edge.second.second)) continue;
            ++inside;
            EXPECT_EQ(uses, 2) << "shift " << shift << ": edge " << edge.first.first << "," << edge.first.second
                               << " to " << edge.second.first << "," << edge.second.second;
        }
        EXPECT_GT(inside, 20) << "shift " << shift;
    }
}

TEST_F(LightBakeTest, AFaceRunningPastAChunkBorderIsJoinedFromTheBorderOn) {
    // Evenly lit floor from x = -1 to 15: its grid starts a cell before the chunk border at
    // x = 0, so blocks laid from the face's own corner would all straddle the border.
    input.surfaces.clear();
    addBox({7, -0.5f, 4}, {16, 1, 8});
    const auto scene = BakeStaticLighting(input);
    int insideFirstBlock = 0;
    for (const BakedChunk& chunk : scene->chunks)
        for (const BakedVertex& v : chunk.vertices) {
            if (v.normal.y < 0.9f || std::abs(v.position.y) > 1e-3f) continue;
            if (v.position.x > 0.01f && v.position.x < 7.99f && v.position.z > 0.01f && v.position.z < 7.99f)
                ++insideFirstBlock;
        }
    EXPECT_LE(insideFirstBlock, 1) << "the first 8 x 8 cells past the border are one block (with its middle)";
}

TEST_F(LightBakeTest, AnEvenlyLitFaceOneCellWideIsJoinedAlongItsLength) {
    addBox({5, 0.5f, 5}, {8, 1, 0.3f});  // a low wall: its top is 8 cells by 1
    const auto scene = BakeStaticLighting(input);
    int topTriangles = 0;
    for (const BakedChunk& chunk : scene->chunks)
        for (std::size_t i = 0; i + 2 < chunk.indices.size(); i += 3) {
            const BakedVertex& v = chunk.vertices[chunk.indices[i]];
            if (v.normal.y > 0.9f && std::abs(v.position.y - 1) < 1e-3f) ++topTriangles;
        }
    EXPECT_EQ(topTriangles, 2);
}

/// The triangles of a bake facing up at height y.
int TrianglesFacingUpAt(const BakedScene& scene, float y) {
    int count = 0;
    for (const BakedChunk& chunk : scene.chunks)
        for (std::size_t i = 0; i + 2 < chunk.indices.size(); i += 3) {
            const BakedVertex& v = chunk.vertices[chunk.indices[i]];
            if (v.normal.y > 0.9f && std::abs(v.position.y - y) < 1e-3f) ++count;
        }
    return count;
}

TEST_F(LightBakeTest, AnEvenlyLitFloorAcrossAChunkBorderIsOneBlockOnEachSide) {
    // 16 x 8 m on each side of the border at x = 0: the grid points along the border are where
    // the blocks of both sides end, so neither keeps the others.
    input.surfaces.clear();
    addBox({0, -0.5f, 4}, {32, 1, 8});
    EXPECT_EQ(TrianglesFacingUpAt(*BakeStaticLighting(input), 0), 4);
}

TEST_F(LightBakeTest, LightChangingAcrossAWallsFootOnlyIsJoinedInLongBlocksBesideIt) {
    // A wall along x on a floor 16 m square, lit by a sun that shadows a strip beside it: the
    // light changes across z only, so the cells along the wall join along x.
    input.surfaces.clear();
    addBox({8, -0.5f, 8}, {16, 1, 16});
    addBox({8, 1.5f, 8.5f}, {16, 3, 1});
    input.directional.push_back({Vector3(0, -1, -1).normalized(), Color(0.6f, 0.6f, 0.6f)});
    LightBakeInput full = input;
    full.evenLightTolerance = 0;
    const int cells = TrianglesFacingUpAt(*BakeStaticLighting(full), 0);
    const int joined = TrianglesFacingUpAt(*BakeStaticLighting(input), 0);
    EXPECT_GT(cells, 400) << "the floor's shadow and the wall's foot change the light across z";
    EXPECT_LT(joined, 60) << "rows of cells along x are joined, not single cells";
}

TEST_F(LightBakeTest, TheFloorAtAWallsFootDarkensAlikeOnEverySideWithoutGoingBlack) {
    // Walls whose faces fall on the floor's grid lines on either side, where rounding puts a grid
    // point just inside one wall and just outside the other.
    addBox({-3.5f, 1, 0}, {1, 2, 12});
    addBox({3.5f, 1, 0}, {1, 2, 12});
    addBox({0, 1, 6.5f}, {6, 2, 1});
    input.evenLightTolerance = 0;
    auto scene = BakeStaticLighting(input);
    const float open = brightness(floorAt(*scene, 0, -8).light);
    for (const auto& [x, z] : {std::pair{-3.0f, 0.0f}, {3.0f, 0.0f}, {0.0f, 6.0f}}) {
        const float foot = brightness(floorAt(*scene, x, z).light) / open;
        EXPECT_LT(foot, 0.85f) << "the corner darkens, at " << x << ", " << z;
        EXPECT_GT(foot, 0.4f) << "but is lit as the floor beside the wall, at " << x << ", " << z;
    }
}

TEST_F(LightBakeTest, ASunShadowsEdgeStaysSharpAndTheOpenFloorAroundItJoins) {
    // A sun from -x, 45 degrees up, behind a wall 4 m tall: its shadow ends 4 m past the wall.
    addBox({-5.5f, 2, 0}, {1, 4, 20});
    input.directional.push_back({Vector3(1, -1, 0).normalized(), Color(0.6f, 0.6f, 0.6f)});
    LightBakeInput full = input;
    full.evenLightTolerance = 0;
    auto scene = BakeStaticLighting(full);
    const float shadow = brightness(floorAt(*scene, -3, 0).light), lit = brightness(floorAt(*scene, 4, 0).light);
    ASSERT_GT(lit, shadow + 0.2f);
    int between = 0;  // grid points along x neither in shadow nor lit
    for (int x = -4; x <= 3; ++x) {
        const float b = brightness(floorAt(*scene, static_cast<float>(x), 0).light);
        if (b > shadow + 0.1f * (lit - shadow) && b < lit - 0.1f * (lit - shadow)) ++between;
    }
    EXPECT_LE(between, 1) << "the edge falls within a cell";
    EXPECT_LT(TrianglesFacingUpAt(*BakeStaticLighting(input), 0) * 8, TrianglesFacingUpAt(*scene, 0))
        << "the floor joins into long blocks on either side of the edge and beside the wall's foot";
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
