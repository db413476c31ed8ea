#pragma once
// Horizontal look (yaw) of the player object from the "Mouse X" axis: slower while "Aim" is
// held, an optional kick offset of random sign that is paid back over time, smoothed toward the
// target. On a ladder (`climbing`, set by the player body) it faces `ladderforward` instead.
//
// `ssj`, scheduled 4 s after the first frame, gives the look its base rotation: the zone's
// starting angles `startAngles` (written by the wave system). Until then the base is the
// identity, so the player faces the world's forward turned by `rotationX`.
#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace game {

class playerrotate : public engine::Component {
    ZED_COMPONENT(playerrotate)
public:
    /// Degrees per unit of "Mouse X"; set every frame to `aimSens` or `normalSens`.
    float sensitivityX = 6;
    float minimumX = -360;
    float maximumX = 360;
    /// Current yaw in degrees.
    float rotationX = 0;
    float aimSens = 2;
    /// The player's sensitivity setting (the in-game HUD writes it).
    float normalSens = 6;
    /// The player is on a ladder: face `ladderforward`.
    bool climbing = false;
    float smooth = 0.5f;
    bool stop = false;
    float offsetX = 0;
    float totalOffsetX = 0;
    float resetSpeed = 1;
    float resetDelay = 0;
    float maxKickback = 0;
    float smoothFactor = 2;
    engine::Quaternion tRotation;
    /// The direction to face on a ladder.
    engine::Vector3 ladderforward;
    /// The zone's starting Euler angles.
    engine::Vector3 startAngles;
    /// Base rotation (see ssj).
    engine::Quaternion originalRotation;
    bool climb = false;
    engine::Quaternion ladderrotation;

    /// The local rotation and the base both become the rotation of `startAngles`.
    void ssj();
    /// Wraps once into [-360, 360], then clamps to [min, max].
    static float ClampAngle(float angle, float min, float max);

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
