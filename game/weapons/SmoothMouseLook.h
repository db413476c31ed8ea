#pragma once
// A smoothed two-axis look for its own object, driven by the raw "Mouse X"/"Mouse Y" axes (or
// by `pointerX`/`pointerY` while `OnUI`), that acts only while its owner allows it
// (allowAim(true)); nothing in the game does, so it is an entry point for a camera owner.
//
// At the first frame it looks for the player through the main camera's `CameraControl`
// component (`playerObj`) and that object's `InputControl` component; either may be absent
// and is then skipped. The key store float "Sensitivity" (default 2) is read into
// `sensitivity` every frame, but the turning uses `sensitivityAmt`, copied once at the first
// frame.
#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace game {

class SmoothMouseLook : public engine::Component {
    ZED_COMPONENT(SmoothMouseLook)
public:
    /// The input component of the player object (type name "InputControl").
    engine::Handle<engine::Component> InputComponent;
    engine::Handle<engine::GameObject> playerObj;
    float sensitivity = 4;
    float sensitivityAmt = 4;
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -85;
    float maximumY = 85;
    float rotationX = 0;
    float rotationY = 0;
    engine::Quaternion xQuaternion;
    engine::Quaternion yQuaternion;
    float inputY = 0;
    /// Signed change of `rotationX` in the last turn, degrees.
    float horizontalDelta = 0;
    float smoothSpeed = 0.35f;
    /// Time of the player's last move; within 0.1 s of it the look snaps instead of easing.
    float playerMovedTime = 0;
    engine::Quaternion originalRotation;
    engine::Handle<engine::GameObject> myTransform;
    float recoilX = 0;
    float recoilY = 0;
    bool dzAiming = false;
    bool invertVerticalLook = false;
    bool thirdPerson = false;
    bool tpIdleCamRotate = false;
    bool canMouseLook = false;
    bool OnUI = false;
    float mouseX = 0;
    float pointerX = 0;
    float mouseY = 0;
    float pointerY = 0;

    /// `canMouseLook` = `canAim`.
    void allowAim(bool canAim);
    /// `pointerX` = data.x / 10, `pointerY` = data.y / 10.
    void setMouseData(engine::Vector3 data);
    /// Wraps once into [-360, 360], then clamps to [min, max].
    static float ClampAngle(float angle, float min, float max);

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
