// The character controller: walking, sliding, steps, slopes, falling, thin walls.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"

namespace engine::test {
namespace {

class Controller : public PhysicsTest {
protected:
    static constexpr float kGravity = -9.81f;

    // The three members depend on their order: the controller is added to the player, and both
    // stand in the world before the test body starts.
    GameObject& ground = box("ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& player = object("player", {0, 0.08f, 0});
    CharacterController& cc = player.AddComponent<CharacterController>([](CharacterController& c) {
        c.radius = 0.4f;
        c.height = 1.8f;
        // Half the height, which puts the capsule's lowest point at the object's origin, so that
        // `feet` can simply return the position.
        c.center = {0, 0.9f, 0};
        c.stepOffset = 0.3f;
    });
    float fallSpeed = 0;

    Vector3 feet() const { return player.transform().position(); }

    // One frame of walking at `velocity` (horizontal) with gravity, as a game would drive it.
    void walk(const Vector3& velocity, float dt) {
        world.Step(dt);
        // Uses the grounded state left by the previous Move. On the ground the speed falls back to
        // one frame of gravity, about -0.16 m/s at 60 frames per second, which keeps pressing the
        // capsule down so that the next Move finds the ground again. In the air it adds up from
        // frame to frame.
        fallSpeed = cc.isGrounded() ? kGravity * dt : fallSpeed + kGravity * dt;
        cc.Move(Vector3{velocity.x, fallSpeed, velocity.z} * dt);
    }
    void walkFor(const Vector3& velocity, float seconds, float dt = 1.0f / 60.0f) {
        // Adding up `dt` rounds, so the walk can run one frame longer than the division suggests.
        for (float t = 0; t < seconds; t += dt) walk(velocity, dt);
    }
};

TEST_F(Controller, WalksOnFlatGroundAndStaysGrounded) {
    walkFor({0, 0, 0}, 0.2f);
    ASSERT_TRUE(cc.isGrounded());
    const float restHeight = feet().y;
    EXPECT_NEAR(restHeight, cc.skinWidth, 0.02f);  // floats by its skin
    walkFor({0, 0, 4}, 1.0f);
    EXPECT_NEAR(feet().z, 4.0f, 0.1f);
    EXPECT_NEAR(feet().y, restHeight, 0.01f);
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(cc.velocity().z, 4.0f, 0.05f);
}

TEST_F(Controller, SlidesAlongAWallInsteadOfStopping) {
    box("wall", {0, 1, 3}, {20, 2, 0.2f});
    walkFor({0, 0, 0}, 0.1f);
    walkFor({3, 0, 3}, 2.0f);  // diagonally into the wall
    // The wall's near face is at 2.9, and the capsule's centre stays a radius short of it, at 2.5.
    // Unhindered it would have reached z = 6.
    EXPECT_LT(feet().z, 3.0f - 0.1f - cc.radius + 0.01f);
    EXPECT_GT(feet().z, 2.3f);
    EXPECT_GT(feet().x, 4.5f);  // kept going along it
    EXPECT_NE(cc.collisionFlags() & CollisionFlags::Sides, 0);
}

TEST_F(Controller, ClimbsAStepLowerThanTheStepOffset) {
    box("step", {0, 0.1f, 5}, {4, 0.2f, 4});  // 0.2 high, top at y = 0.2
    walkFor({0, 0, 0}, 0.1f);
    walkFor({0, 0, 3}, 2.0f);
    EXPECT_GT(feet().z, 4.0f);
    EXPECT_NEAR(feet().y, 0.2f + cc.skinWidth, 0.03f);
    EXPECT_TRUE(cc.isGrounded());
}

TEST_F(Controller, StopsAtAStepHigherThanTheStepOffset) {
    // Twice the step offset of 0.3, so the capsule has to stop a radius before the face, at z =
    // 2.6.
    box("ledge", {0, 0.3f, 5}, {4, 0.6f, 4});  // 0.6 high, front face at z = 3
    walkFor({0, 0, 0}, 0.1f);
    walkFor({0, 0, 3}, 2.0f);
    EXPECT_LT(feet().z, 3.0f - cc.radius + 0.01f);
    EXPECT_NEAR(feet().y, cc.skinWidth, 0.03f);
}

TEST_F(Controller, WalksUpGentleSlopesButNotSteepOnes) {
    // Ramps 8 long rising towards +z, their middle at z = 6 on the ground.
    auto ramp = [&](const std::string& name, float x, float degrees) {
        GameObject& go = box(name, {x, 0, 6}, {2, 0.2f, 8});
        go.transform().setRotation(Quaternion::Euler(-degrees, 0, 0));
    };
    auto surface = [](float z, float degrees) {
        const float a = degrees * Mathf::Deg2Rad;
        // The vertical distance from the ramp's centre line to its top is half the thickness over
        // cos a, and the slope adds tan a per metre. At z = 7 and 25 degrees that is 0.11 + 0.47 =
        // 0.58.
        return 0.1f / std::cos(a) + (z - 6) * std::tan(a);
    };
    ramp("gentle", 0, 25);
    ramp("steep", 10, 65);
    walkFor({0, 0, 0}, 0.1f);
    walkFor({0, 0, 3}, 2.5f);
    EXPECT_GT(feet().z, 7.0f);
    EXPECT_NEAR(feet().y, surface(feet().z, 25) + cc.skinWidth, 0.15f);
    EXPECT_TRUE(cc.isGrounded());
    player.transform().setPosition({10, 0.1f, 0});
    walkFor({0, 0, 0}, 0.2f);
    walkFor({0, 0, 3}, 2.5f);
    // The steep ramp comes out of the ground at about z = 5.9, so the player is stopped at its
    // foot.
    EXPECT_LT(feet().z, 6.0f);
    EXPECT_LT(feet().y, 0.4f);
}

TEST_F(Controller, FallsUnderGravityAndLandsGrounded) {
    player.transform().setPosition({0, 3, 0});
    walk({0, 0, 0}, 1.0f / 60.0f);
    EXPECT_FALSE(cc.isGrounded());
    walkFor({0, 0, 0}, 0.3f);
    EXPECT_FALSE(cc.isGrounded());
    // 0.3 s of gravity is about -3 m/s; the fall of 3 m takes nearly 0.8 s, so it has not landed
    // yet.
    EXPECT_LT(cc.velocity().y, -2.0f);
    walkFor({0, 0, 0}, 1.0f);
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(feet().y, cc.skinWidth, 0.02f);
}

TEST_F(Controller, HitsCeilingsAbove) {
    box("ceiling", {0, 2.5f, 0}, {4, 0.2f, 4});
    walkFor({0, 0, 0}, 0.1f);
    // The head is near 1.8 and the ceiling's underside at 2.4, so only about 0.6 of the 2 m are
    // free.
    const int flags = cc.Move({0, 2, 0});
    EXPECT_NE(flags & CollisionFlags::Above, 0);
    EXPECT_LT(feet().y + 1.8f, 2.4f + 0.01f);
}

TEST_F(Controller, NeverPassesThroughAThinWallAtRunningSpeedWithLongFrames) {
    box("thin", {0, 1, 6}, {10, 2, 0.05f});
    GameObject& sheet = object("sheet", {0, 0, 9});
    sheet.AddComponent<MeshCollider>([](MeshCollider& m) {
        m.vertices = {{-5, 0, 0}, {5, 0, 0}, {5, 3, 0}, {-5, 3, 0}};
        m.indices = {0, 3, 2, 0, 2, 1};  // facing -z, towards the player
    });
    walkFor({0, 0, 0}, 0.1f);
    // At 12 m/s this makes 4 m per frame, 80 times the thickness of the wall. Checking only the
    // end position would miss both the wall and the sheet, which has no thickness at all.
    const float frame = 1.0f / 3.0f;
    for (int i = 0; i < 12; ++i) {
        walk({0, 0, 12}, frame);
        ASSERT_LT(feet().z, 6.0f) << "frame " << i;
    }
    player.transform().setPosition({0, 0.1f, 7.5f});  // between the two
    for (int i = 0; i < 12; ++i) {
        // The sideways drift adds up to 2 m over the loop, well within the sheet's half width of
        // 5.
        walk({0.5f, 0, 12}, frame);
        ASSERT_LT(feet().z, 9.0f) << "frame " << i;
        ASSERT_GT(feet().z, 6.0f) << "frame " << i;
    }
}

TEST_F(Controller, HeightAndCentreChangeAtRunTime) {
    box("beam", {0, 1.6f, 3}, {4, 0.4f, 0.4f});  // underside at 1.4
    walkFor({0, 0, 0}, 0.1f);
    walkFor({0, 0, 3}, 1.5f);
    EXPECT_LT(feet().z, 3.0f);  // standing, it does not fit under
    cc.height = 1.0f;
    // Moves down with the height, again to half of it, so the feet stay on the ground when
    // crouching.
    cc.center = {0, 0.5f, 0};
    walkFor({0, 0, 3}, 1.5f);
    EXPECT_GT(feet().z, 4.0f);  // crouched, it does
    EXPECT_NEAR(cc.bounds().size().y, 1.0f, 0.01f);
}

TEST_F(Controller, GetsPushedOutOfSomethingThatMovedIntoIt) {
    walkFor({0, 0, 0}, 0.1f);
    box("crusher", {0.5f, 1, 0}, {0.6f, 2, 2});  // overlaps the capsule's right side
    walk({0, 0, 0}, 1.0f / 60.0f);
    // The box spans x from 0.2 to 0.8 while the capsule reaches 0.4, so it has to give way to
    // about x = -0.2, though it was not asked to walk.
    EXPECT_LT(feet().x, 0.2f - cc.radius + 0.01f);
}

TEST_F(Controller, DoesNothingWhileSwitchedOff) {
    walkFor({0, 0, 0}, 0.1f);
    const Vector3 before = feet();
    cc.setEnabled(false);
    // The ground flag is missing too: the call returns before it looks at the surroundings.
    EXPECT_EQ(cc.Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(feet(), before);
}

}  // namespace
}  // namespace engine::test
