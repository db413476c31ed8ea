#pragma once
// The rules the look components share.
namespace engine {
class Input;
}

namespace game::look {

/// Wraps once (below -360: +360; then above 360: -360), then clamps to [min, max].
float ClampAngle(float angle, float min, float max);

/// While Escape is held `stop` flips every frame; a stopped look releases the cursor (confined
/// and visible), a running one locks it, except while a modal panel is up: its buttons need
/// the mouse, and play locks the cursor again when it resumes.
void UpdateCursor(engine::Input& input, bool& stop, bool modalPanelUp);

/// The slerp factor toward the target rotation: a kick still owed (`totalOffset`) speeds it up
/// by up to `smoothFactor`.
float SmoothFactor(float totalOffset, float smoothFactor, float dt);

}  // namespace game::look
