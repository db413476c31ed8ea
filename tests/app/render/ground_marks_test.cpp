/*
 * Checks where ground marks come to lie. Each test puts objects into a World, calls gather() with
 * or without the static ground, and reads the result from marks(). One GroundMarks serves a whole
 * test, so a later gather() shows both what is worked out afresh and what is kept from an earlier
 * call.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/fx/BlobShadow.h"
#include "engine/fx/FloorStain.h"
#include "engine/render/DecalPass.h"
#include "engine/render/StaticOccluders.h"

namespace zedtest {
namespace {

using namespace engine;

/// A floor slab with its top at y = 0 and a crate on it whose top is at y = 1.
class GroundMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ground.add(PrimitiveShape::Box, Matrix4x4::TRS({0, -0.5f, 0}, Quaternion::identity(), {20, 1, 20}));
        // The crate covers x from 3 to 5, and its top is at 0.5 + 0.5 = 1.
        ground.add(PrimitiveShape::Box, Matrix4x4::TRS({4, 0.5f, 0}, Quaternion::identity(), {2, 1, 2}));
    }
    GameObject& at(Vector3 position) {
        GameObject& go = world.CreateObject("Figure");
        go.transform().setPosition(position);
        return go;
    }
    World world;
    StaticOccluders ground;
    GroundMarks marks;
};

TEST_F(GroundMarksTest, ABlobShadowLiesOnTheTopOfTheStaticSolidBelowItsObject) {
    at({0, 0.05f, 0}).AddComponent<BlobShadow>();
    // Starts just above the crate, so the first solid below it is the crate and not the floor a
    // metre further down.
    at({4, 1.1f, 0}).AddComponent<BlobShadow>();
    marks.gather(world, &ground);
    ASSERT_EQ(marks.marks().size(), 2u);
    EXPECT_NEAR(marks.marks()[0].centre.y, 0, 0.05f) << "on the floor";
    EXPECT_NEAR(marks.marks()[1].centre.y, 1, 0.05f) << "on the crate the figure stands on";
    marks.gather(world, nullptr);
    EXPECT_NEAR(marks.marks()[1].centre.y, 1.1f, 0.05f) << "without static ground, at the object's own height";
}

TEST_F(GroundMarksTest, AStainSpreadsAndStaysWhereItsObjectWasLastSeen) {
    GameObject& body = at({-3, 0.2f, 2});
    body.AddComponent<FloorStain>([](FloorStain& f) {
        f.radius = 1;
        f.spreadSeconds = 2;
    });
    marks.gather(world, &ground);
    ASSERT_EQ(marks.marks().size(), 1u);
    const float fresh = marks.marks()[0].radius;
    world.StepSeconds(1);
    body.transform().setPosition({-2, 0.2f, 2});
    // This is the last gather while the body exists, and the one that sees it at x = -2. Without
    // it the last position seen would be -3.
    marks.gather(world, &ground);
    EXPECT_GT(marks.marks()[0].radius, fresh) << "it spreads";
    world.Destroy(&body);
    world.StepFrames(2);
    marks.gather(world, &ground);
    ASSERT_EQ(marks.marks().size(), 1u) << "the stain outlives the body";
    EXPECT_NEAR(marks.marks()[0].centre.x, -2, 1e-4f) << "where the body was last seen";
    EXPECT_NEAR(marks.marks()[0].centre.y, 0, 0.05f);
}

}  // namespace
}  // namespace zedtest
