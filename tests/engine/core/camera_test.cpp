/*
 * Checks projection from world to screen, the reverse ray, and the lookup of the main camera. The
 * fixture gives each test its own world with one tagged camera and an 800 by 600 screen, so the
 * centre is at (400, 300) and y grows upward.
 */
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"

namespace engine {
namespace {

struct CameraTest : ::testing::Test {
    World world;
    // Built from world, so it must stay declared after it.
    Camera& cam = world.CreateObject("Main Camera").AddComponent<Camera>();
    void SetUp() override {
        cam.gameObject().setTag("MainCamera");
        world.screen() = Screen{800, 600};
    }
};

TEST_F(CameraTest, APointStraightAheadProjectsToTheScreenCentre) {
    cam.transform().setPosition(Vector3(1, 2, 3));
    Vector3 s = cam.WorldToScreenPoint(Vector3(1, 2, 13));
    EXPECT_NEAR(s.x, 400, 1e-3);
    EXPECT_NEAR(s.y, 300, 1e-3);
    EXPECT_NEAR(s.z, 10, 1e-4);
}

TEST_F(CameraTest, UpAndRightInTheWorldAreUpAndRightOnTheScreenAndBehindIsNegative) {
    Vector3 upRight = cam.WorldToScreenPoint(Vector3(1, 1, 5));
    EXPECT_GT(upRight.x, 400);
    EXPECT_GT(upRight.y, 300);
    EXPECT_LT(cam.WorldToScreenPoint(Vector3(0, 0, -5)).z, 0);
    // The top edge of the view at the vertical field of view.
    float top = std::tan(30 * Mathf::Deg2Rad) * 10;
    // Half of a 60 degree view is 30 degrees, so at depth 10 the edge is about 5.77 up and lands
    // on y = 600.
    EXPECT_NEAR(cam.WorldToScreenPoint(Vector3(0, top, 10)).y, 600, 1e-2);
}

TEST_F(CameraTest, AScreenRayPassesThroughThePointThatProjectsThere) {
    cam.transform().setRotation(Quaternion::Euler(10, 30, 0));
    Vector3 target(3, 1, 8);
    Vector3 s = cam.WorldToScreenPoint(target);
    Ray ray = cam.ScreenPointToRay(Vector2(s.x, s.y));
    Vector3 toTarget = (target - ray.origin).normalized();
    // For unit vectors a dot product of 1 means the same direction.
    EXPECT_NEAR(Vector3::Dot(ray.direction, toTarget), 1.0f, 1e-5);
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), &cam);
    cam.setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
