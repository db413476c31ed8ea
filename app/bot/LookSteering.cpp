/*
 * Turns the direction from the camera to a point into one frame's mouse axis values, measured
 * against where the two look components are already heading.
 */
#include "app/bot/LookSteering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/playerrotate.h"

namespace app {

namespace {
constexpr float kDegrees = 57.29578f;
}

float DeltaAngle(float from, float to) {
    // fmod keeps the sign of its dividend, so one correction is enough: from 170 to -170 gives
    // -340, then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

LookAxes SteerLook(const engine::GameObject& player, const engine::GameObject& camera, engine::Vector3 target,
                   bool aimHeld, float maxDegrees) {
    const auto* yawLook = player.GetComponent<game::playerrotate>();
    const auto* pitchLook = camera.GetComponent<game::camerarotate>();
    if (!yawLook || !pitchLook) return {};

    const engine::Vector3 d = target - camera.transform().position();
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    const float wantedYaw = std::atan2(d.x, d.z) * kDegrees;
    const float wantedPitch = std::atan2(d.y, flat) * kDegrees;

    // The look's target facing, in world space.
    engine::Vector3 facing = yawLook->tRotation * engine::Vector3::forward();
    // The wanted yaw is in world space, so a parented player's facing must be brought there too.
    if (const engine::Transform* parent = player.transform().parent()) facing = parent->rotation() * facing;
    const float yawTurn = DeltaAngle(std::atan2(facing.x, facing.z) * kDegrees, wantedYaw);
    const float pitchTurn = wantedPitch - pitchLook->rotationY;

    const float sensX = aimHeld ? yawLook->aimSens : yawLook->normalSens;
    const float sensY = aimHeld ? pitchLook->aimSens : pitchLook->normalSens;
    LookAxes axes;
    // The limit is in degrees, so it applies before the division: a turn of 50 with maxDegrees 10
    // and sensitivity 2 gives 5. A sensitivity of zero or less leaves the axis at 0.
    if (sensX > 0) axes.mouseX = std::clamp(yawTurn, -maxDegrees, maxDegrees) / sensX;
    if (sensY > 0) axes.mouseY = std::clamp(pitchTurn, -maxDegrees, maxDegrees) / sensY;
    axes.error = std::max(std::fabs(yawTurn), std::fabs(pitchTurn));
    return axes;
}

}  // namespace app
