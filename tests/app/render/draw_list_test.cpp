/*
 * Checks, without a window, how a world becomes the list of meshes one camera draws. A
 * DrawListBuilder first gathers the world's renderers and then builds a list for a camera view,
 * splitting them into opaque and transparent instances, while static surfaces meant for the light
 * bake stay with the builder. Most tests use a new builder through seenBy; those about changes
 * between frames keep one builder and gather again, since build works from what the last gather
 * collected.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/core/World.h"
#include "engine/render/DrawList.h"

namespace zedtest {
namespace {

using namespace engine;

class DrawListTest : public ::testing::Test {
protected:
    Camera& addCamera(float depth = 0) {
        GameObject& go = world.CreateObject("Camera");
        go.transform().setPosition({0, 0, 0});
        return go.AddComponent<Camera>([&](Camera& c) { c.depth = depth; });
    }
    MeshRenderer& addBox(Vector3 position, Color color = Color::white(), PrimitiveShape shape = PrimitiveShape::Box) {
        GameObject& go = world.CreateObject("Box");
        go.transform().setPosition(position);
        return go.AddComponent<MeshRenderer>([&](MeshRenderer& r) {
            r.color = color;
            r.shape = shape;
        });
    }
    // The builder lives for this call only, so nothing gathered earlier can hide a mistake or leak
    // into the next list. Changes made to the world before the call are seen because gather runs
    // inside it.
    CameraDrawList seenBy(const Camera& camera) {
        DrawListBuilder builder;
        builder.gather(world);
        CameraDrawList list;
        builder.build(CameraView::Of(camera, 16.0f / 9.0f, 720), list);
        return list;
    }
    World world;
};

TEST_F(DrawListTest, KeepsWhatIsInsideTheFrustumAndDropsTheRest) {
    Camera& camera = addCamera();
    camera.farClipPlane = 100;
    struct Case {
        Vector3 position;
        bool seen;
    };
    // The boxes are one unit wide, so the one centred at 100.3 reaches from 99.8 to 100.8 and
    // still counts as seen with the far plane at 100, while the one at 150 lies wholly beyond it.
    // Culling by centre alone would drop the former.
    const Case cases[] = {
        {{0, 0, 5}, true},    {{0, 0, -5}, false},  {{0, 0, 150}, false},  {{30, 0, 5}, false},
        {{0, 0, 0.5f}, true}, {{2.6f, 0, 5}, true}, {{0, 0, 100.3f}, true}};  // straddles the far plane
    for (const Case& c : cases) {
        World::BuildScope scope(world);
        // Clears the previous case's box so that the expected count is one or zero. The camera was
        // given no tag either, so the MeshRenderer check is what keeps it from being destroyed
        // along with the box.
        for (GameObject* go : world.FindGameObjectsWithTag("Untagged"))
            if (go->GetComponent<MeshRenderer>()) world.DestroyImmediate(go);
        addBox(c.position);
        CameraDrawList list = seenBy(camera);
        EXPECT_EQ(list.opaque.size(), c.seen ? 1u : 0u) << c.position.x << ", " << c.position.y << ", " << c.position.z;
    }
}

TEST_F(DrawListTest, CullingMaskSelectsLayers) {
    Camera& camera = addCamera();
    camera.cullingMask = 1 << 3;
    addBox({0, 0, 5}).gameObject().setLayer(3);
    addBox({0, 1, 5}).gameObject().setLayer(4);
    CameraDrawList list = seenBy(camera);
    ASSERT_EQ(list.opaque.size(), 1u);
    // The box on layer 3 sits at height 0 and the one on layer 4 at height 1, so the height tells
    // which one passed the mask.
    EXPECT_NEAR(list.opaque[0].model.position().y, 0, 1e-5f);
}

TEST_F(DrawListTest, OpaqueGroupByMeshFrontToBackAndTransparentBackToFront) {
    Camera& camera = addCamera();
    addBox({0, 0, 9});
    addBox({0, 0, 3}, Color::white(), PrimitiveShape::Sphere);
    addBox({0, 0, 6});
    addBox({0, 0, 4}, Color(1, 1, 1, 0.5f));
    addBox({0, 0, 8}, Color(1, 1, 1, 0.5f), PrimitiveShape::Sphere);
    CameraDrawList list = seenBy(camera);
    ASSERT_EQ(list.opaque.size(), 3u);
    ASSERT_EQ(list.transparent.size(), 2u);
    for (std::size_t i = 1; i < list.opaque.size(); ++i) {
        const auto &a = list.opaque[i - 1], &b = list.opaque[i];
        if (a.mesh == b.mesh) {
            EXPECT_LT(a.viewDepth, b.viewDepth);
        }
    }
    // The loop above compares depths only between neighbours of the same mesh. If the sphere stood
    // between the two boxes it would compare nothing and pass, so their adjacency is checked
    // separately.
    EXPECT_TRUE(list.opaque[0].mesh == list.opaque[1].mesh || list.opaque[1].mesh == list.opaque[2].mesh)
        << "the two boxes sit next to each other";
    // Here distance outranks mesh: the sphere at 8 has to come before the box at 4, because
    // blending needs what lies behind to be drawn already.
    EXPECT_GT(list.transparent[0].viewDepth, list.transparent[1].viewDepth);
}

TEST_F(DrawListTest, ModelMatrixAppliesTheRendererOffsetAndSizeInsideTheObject) {
    Camera& camera = addCamera();
    MeshRenderer& r = addBox({0, 0, 5});
    r.transform().setLocalScale({2, 2, 2});
    r.offset = {0, 1, 0};
    r.size = {0.5f, 3, 0.5f};
    CameraDrawList list = seenBy(camera);
    ASSERT_EQ(list.opaque.size(), 1u);
    const Matrix4x4& m = list.opaque[0].model;
    // The top of the unit box is traced from the inside out: 0.5 times size 3 is 1.5, plus offset
    // 1 is 2.5, times the object's scale 2 is 5. Applying the offset before the size would give 9
    // instead.
    Vector3 top = m.MultiplyPoint3x4({0, 0.5f, 0});
    EXPECT_NEAR(top.y, 2 * (1 + 1.5f), 1e-4f);
    EXPECT_NEAR(m.MultiplyVector({1, 0, 0}).x, 1, 1e-4f);
}

TEST_F(DrawListTest, SmallDistantPrimitivesDrawCoarse) {
    Camera& camera = addCamera();
    camera.farClipPlane = 500;
    addBox({0, 0, 3}, Color::white(), PrimitiveShape::Capsule);
    addBox({0, 0, 200}, Color::white(), PrimitiveShape::Capsule);
    CameraDrawList list = seenBy(camera);
    ASSERT_EQ(list.opaque.size(), 2u);
    // The instances are told apart by depth, not by their place in the list: the capsule at 3 must
    // be full and the one at 200 coarse. The far plane at 500 keeps the distant one from being
    // culled.
    for (const MeshInstance& i : list.opaque)
        EXPECT_EQ(i.mesh.detail, i.viewDepth < 10 ? MeshDetail::Full : MeshDetail::Coarse) << i.viewDepth;
}

TEST_F(DrawListTest, CamerasDrawByAscendingDepthSkippingDisabledOnes) {
    Camera& late = addCamera(5);
    Camera& early = addCamera(-1);
    Camera& off = addCamera(0);
    off.setEnabled(false);
    Camera& middle = addCamera(1);
    // Creation order is 5, -1, 0, 1, so returning the cameras as they were made would fail. The
    // disabled camera's depth would place it between early and middle.
    std::vector<Camera*> order = CamerasInDrawOrder(world);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], &early);
    EXPECT_EQ(order[1], &middle);
    EXPECT_EQ(order[2], &late);
}

TEST_F(DrawListTest, OpaqueStaticGeometryGoesToTheBakeAndGlowingOrSeeThroughStaysLive) {
    Camera& camera = addCamera();
    struct Case {
        bool isStatic;
        Color color;
        Color emission;
        bool baked;
    };
    const Case cases[] = {{true, Color::white(), Color::black(), true},
                          {false, Color::white(), Color::black(), false},
                          {true, Color(1, 1, 1, 0.5f), Color::black(), false},
                          {true, Color::white(), Color(1, 0.8f, 0.2f), false}};
    for (const Case& c : cases) {
        MeshRenderer& r = addBox({0, 0, 5}, c.color);
        r.staticGeometry = c.isStatic;
        r.emission = c.emission;
        DrawListBuilder builder;
        builder.gather(world);
        CameraDrawList list;
        builder.build(CameraView::Of(camera, 16.0f / 9.0f, 720), list);
        EXPECT_EQ(builder.staticSurfaces().size(), c.baked ? 1u : 0u);
        // Both lists are summed because the half-transparent box lands in the transparent one.
        // Together with the check above, this shows that a surface goes either to the bake or to
        // the live list, so it is neither drawn twice nor lost.
        EXPECT_EQ(list.opaque.size() + list.transparent.size(), c.baked ? 0u : 1u);
        world.DestroyImmediate(&r.gameObject());
    }
}

TEST_F(DrawListTest, AMovedOrReparentedObjectIsGatheredAtItsNewPlaceTheSameFrame) {
    struct Case {
        const char* change;
        std::function<void(Transform& part, Transform& parent, Transform& grandparent, Transform& other)> apply;
    };
    const Case cases[] = {
        {"the part moved",
         [](Transform& part, Transform&, Transform&, Transform&) {
             part.setLocalPosition({1, 0, 0});
         }},
        {"its parent scaled",
         [](Transform&, Transform& parent, Transform&, Transform&) {
             parent.setLocalScale({2, 2, 2});
         }},
        {"its grandparent turned",
         [](Transform&, Transform&, Transform& grandparent, Transform&) {
             grandparent.setLocalRotation(Quaternion::Euler({0, 30, 0}));
         }},
        {"it was reparented",
         [](Transform& part, Transform&, Transform&, Transform& other) { part.SetParent(&other, false); }},
    };
    for (const Case& c : cases) {
        World scene;
        GameObject& grandparent = scene.CreateObject("Grandparent");
        grandparent.transform().setPosition({0, 0, 6});
        GameObject& parent = scene.CreateObject("Parent");
        parent.transform().SetParent(&grandparent.transform(), false);
        parent.transform().setLocalPosition({0, 1, 0});
        GameObject& other = scene.CreateObject("Other");
        other.transform().setPosition({-2, 0, 8});
        GameObject& part = scene.CreateObject("Part");
        part.transform().SetParent(&parent.transform(), false);
        part.AddComponent<MeshRenderer>();
        GameObject& eye = scene.CreateObject("Camera");
        Camera& sceneCamera = eye.AddComponent<Camera>();
        DrawListBuilder builder;
        // Gathering once before the change gives the builder a chance to remember the old
        // placement. Without this first pass, a builder that never refreshed a remembered matrix
        // would still pass.
        builder.gather(scene);
        c.apply(part.transform(), parent.transform(), grandparent.transform(), other.transform());
        builder.gather(scene);
        CameraDrawList list;
        builder.build(CameraView::Of(sceneCamera, 16.0f / 9.0f, 720), list);
        ASSERT_EQ(list.opaque.size(), 1u) << c.change;
        // The renderer keeps its default offset and size, so its model matrix must equal the
        // part's own world matrix exactly, even when the change happened two levels up.
        EXPECT_EQ(list.opaque[0].model, part.transform().localToWorldMatrix()) << c.change;
    }
}

TEST_F(DrawListTest, TheStaticSurfacesVersionMovesExactlyWhenAStaticSurfaceChanged) {
    MeshRenderer& wall = addBox({0, 0, 5});
    wall.staticGeometry = true;
    GameObject& base = world.CreateObject("Base");
    wall.transform().SetParent(&base.transform(), true);
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool changed;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"its parent moved",
         [&] {
             base.transform().setPosition({0, 0, 1});
         },
         true},
        {"it was recoloured", [&] { wall.color = Color(0.2f, 0.3f, 0.4f); }, true},
        {"it was resized",
         [&] {
             wall.size = {2, 1, 1};
         },
         true},
        {"a live box moved",
         [&] {
             addBox({0, 0, 3}).transform().setPosition({1, 0, 3});
         },
         false},
        {"it was disabled", [&] { wall.setEnabled(false); }, true},
    };
    DrawListBuilder builder;
    builder.gather(world);
    for (const Case& c : cases) {
        // The cases build on each other in one world, so the version is read afresh before each
        // change and compared only with the gather that follows. Disabling the wall comes last
        // because it removes the one static surface the other cases rely on.
        const std::uint64_t before = builder.staticsVersion();
        c.apply();
        builder.gather(world);
        EXPECT_EQ(builder.staticsVersion() != before, c.changed) << c.change;
    }
}

}  // namespace
}  // namespace zedtest
