#pragma once
// Vertical look (pitch) of the camera rig from the "Mouse Y" axis, on the recoil camera
// object. Slower while "Aim" is held, a slow breathing sway otherwise, an optional kick offset
// that is paid back over time, smoothed toward the target, and clamped to [minimumY, maximumY].
// The weapons put their recoil into `rotationY` (directly or through dorecoil); with the
// defaults it stays there until the player looks down.
//
// Only the x Euler angle of the smoothed rotation is applied; y and z of the local rotation
// are kept. Escape (held) flips `stop` every frame: released cursor (confined, visible) or
// locked.
#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"

namespace game {

class camerarotate : public engine::Component {
    ZED_COMPONENT(camerarotate)
public:
    /// Degrees per unit of "Mouse Y"; set every frame to `aimSens` or `normalSens`.
    float sensitivityY = 6;
    float minimumY = -70;
    float maximumY = 70;
    /// Current pitch in degrees, positive looks up; the weapons add their recoil here.
    float rotationY = 0;
    float aimSens = 2;
    /// The player's sensitivity setting (the in-game HUD writes it).
    float normalSens = 6;
    float smooth = 0.5f;
    bool stop = false;
    /// Kick added per frame while the kick budget `maxKickback` is not used up.
    float offsetY = 0;
    /// Kick still to be paid back.
    float totalOffsetY = 0;
    /// Kick recovery, degrees per second, after `resetDelay` seconds.
    float resetSpeed = 1;
    float resetDelay = 0;
    float maxKickback = 0;
    float smoothFactor = 2;
    engine::Quaternion tRotation;
    /// Amplitude of the idle sway in degrees; 0 while aiming.
    float idleSway = 0.01f;
    /// The local rotation at the first frame.
    engine::Quaternion originalRotation;

    /// `rotationY` += `recoil` × frame time × 20.
    void dorecoil(float recoil);
    /// Wraps once into [-360, 360], then clamps to [min, max].
    static float ClampAngle(float angle, float min, float max);

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
