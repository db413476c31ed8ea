/*
 * Turns a player and camera rig towards targets through simulated mouse axes, and checks that the
 * view arrives without exceeding the turn limit. In each frame steer asks SteerLook for axes,
 * writes them to the world's input and steps the world. The look components then rotate the rig,
 * and the next call starts from that new pose. The last test checks the angle arithmetic of
 * DeltaAngle on its own.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "app/bot/LookSteering.h"
#include "engine/core/World.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/playerrotate.h"
#include "tests/FrameTime.h"

namespace app {
namespace {

// The first-person look of the player rig: yaw on the body, pitch on the camera above it.
struct LookRig {
    engine::World world;
    engine::GameObject& player = world.CreateObject("player");
    engine::GameObject& camera = world.CreateObject("camera", &player);
    LookRig() {
        camera.transform().setLocalPosition({0, 1.75f, 0});
        player.AddComponent<game::playerrotate>();
        camera.AddComponent<game::camerarotate>();
        // One frame passes before any steering, so the look components have been through a step
        // when the rig is first read.
        world.Step(kFrame);
    }
    float angleTo(engine::Vector3 target) const {
        return engine::Vector3::Angle(camera.transform().forward(), target - camera.transform().position());
    }
    // Steers every frame for `seconds`; returns the largest turn asked of one frame.
    float steer(engine::Vector3 target, float seconds, bool aim = false, float maxDegrees = 10) {
        float largest = 0;
        // The cast drops a partial frame at the end.
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            LookAxes axes = SteerLook(player, camera, target, aim, maxDegrees);
            // An axis value times the sensitivity is the turn in degrees: 0.5 means 3 degrees
            // normally but 1 while aiming. The limit check is valid only while these factors match
            // those SteerLook works with.
            const float sens = aim ? 2.0f : 6.0f;
            largest = std::max({largest, std::fabs(axes.mouseX * sens), std::fabs(axes.mouseY * sens)});
            world.input().SetAxis("Mouse X", axes.mouseX);
            world.input().SetAxis("Mouse Y", axes.mouseY);
            // The button has to agree with the flag given to SteerLook, or the axes would be
            // computed for one sensitivity and applied with the other. Input is written before the
            // step so that this frame uses it.
            world.input().SetButton("Aim", aim);
            world.Step(kFrame);
        }
        return largest;
    }
};

TEST(LookSteering, TheViewEndsOnTheTargetWhereverItIs) {
    const engine::Vector3 targets[] = {{0, 1.75f, 10}, {10, 1.75f, 0}, {-3, 0.5f, -8},
                                       {0, 6, 4},      {-7, 3, 0.5f},  {2, -1, 3}};
    for (const engine::Vector3& target : targets) {
        // A fresh rig for each target, so every turn starts from the same pose.
        LookRig rig;
        rig.steer(target, 2.0f);
        EXPECT_LT(rig.angleTo(target), 1.0f) << target.x << "," << target.y << "," << target.z;
    }
}

TEST(LookSteering, AimingUsesTheSlowerSensitivityAndStillArrives) {
    LookRig rig;
    const engine::Vector3 target(8, 2, 3);
    rig.steer(target, 2.0f, true);
    EXPECT_LT(rig.angleTo(target), 1.0f);
}

// The target is directly behind. Half a turn at 4 degrees per frame takes 45 frames, so the limit
// must be reached, and the lower bound catches steering that is needlessly slow. The small
// allowance covers rounding.
TEST(LookSteering, NoFrameAsksForMoreThanTheTurnLimit) {
    LookRig rig;
    const float largest = rig.steer({0, 1.75f, -10}, 1.0f, false, 4);
    EXPECT_LE(largest, 4.0f + 1e-4f);
    EXPECT_GT(largest, 3.9f);
}

TEST(LookSteering, WithoutTheLookComponentsThereIsNothingToSteer) {
    engine::World world;
    engine::GameObject& player = world.CreateObject("player");
    engine::GameObject& camera = world.CreateObject("camera", &player);
    // The target lies off to the side, so zero axes can only come from the missing components.
    const LookAxes axes = SteerLook(player, camera, {5, 0, 5}, false, 10);
    EXPECT_EQ(axes.mouseX, 0);
    EXPECT_EQ(axes.mouseY, 0);
}

TEST(LookSteering, DeltaAngleIsTheShortestSignedTurn) {
    // From 350 to 10 the plain difference is -340, and adding a full turn gives 20. A half turn
    // comes out as +180, and whole turns such as 720 vanish.
    const float cases[][3] = {{0, 90, 90}, {350, 10, 20}, {10, 350, -20}, {-170, 170, -20}, {0, 180, 180}, {720, 0, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(DeltaAngle(c[0], c[1]), c[2]) << c[0] << " -> " << c[1];
}

}  // namespace
}  // namespace app
