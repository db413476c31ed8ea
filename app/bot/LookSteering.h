#pragma once
// Turning the first-person look toward a point the way a player does: through the "Mouse X"
// and "Mouse Y" axes. The look components turn by axis value × sensitivity degrees per frame
// toward a target they then ease to; the steering reads where that target is now (the
// horizontal look's target rotation, the vertical look's pitch) and asks for the rest of the
// turn, at most `maxDegrees` per axis and frame.
#include "engine/core/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace app {

struct LookAxes {
    float mouseX = 0;
    float mouseY = 0;
    /// Degrees still between the look's target and the point (yaw and pitch, larger one).
    float error = 0;
};

/// `player` carries the horizontal look (playerrotate), `camera` the vertical one
/// (camerarotate) and is the eye. `aimHeld`: whether "Aim" will be held in the frame the axes
/// are read (it selects the slower sensitivity). No axes when either look is missing.
LookAxes SteerLook(const engine::GameObject& player, const engine::GameObject& camera, engine::Vector3 target,
                   bool aimHeld, float maxDegrees);

/// Shortest signed turn from `from` to `to` in degrees, in [-180, 180].
float DeltaAngle(float from, float to);

}  // namespace app
