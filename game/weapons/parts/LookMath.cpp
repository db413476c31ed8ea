/*
 * Stateless helpers for the look components: one bounds an angle, one drives the cursor from a
 * pause flag that the caller keeps, and one sizes the step toward the target rotation.
 */
#include "game/weapons/parts/LookMath.h"

#include "engine/core/math/Mathf.h"
#include "engine/input/Input.h"

namespace game::look {

float ClampAngle(float angle, float min, float max) {
    // One turn at most is removed: 370 becomes 10, while 730 becomes 370 and is left to the clamp.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return engine::Mathf::Clamp(angle, min, max);
}

void UpdateCursor(engine::Input& input, bool& stop, bool modalPanelUp) {
    if (input.GetKey(engine::KeyCode::Escape)) stop = !stop;
    if (stop || modalPanelUp) {
        input.cursorLocked = false;
        input.cursorVisible = true;
    } else {
        input.cursorLocked = true;
    }
}

float SmoothFactor(float totalOffset, float smoothFactor, float dt) {
    const float f = engine::Mathf::Clamp(totalOffset * smoothFactor, 1.0f, smoothFactor);
    // With totalOffset 0.5, smoothFactor 5 and dt 0.02, f is 2.5 and the result is 0.25;
    // smoothFactor is a divisor, so it must not be zero.
    return f * dt * 25 / smoothFactor;
}

}  // namespace game::look
