/*
 * Each frame turns mouse movement, kick and sway into one pitch angle, rotationY, and eases the
 * transform toward it. Start must have stored originalRotation first, since every target is built
 * from it. The kick works as a debt: totalOffsetY grows by offsetY until it reaches a budget, and
 * recovery or looking down reduces it.
 */
#include "game/weapons/camerarotate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/input/Input.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/weapons/parts/LookMath.h"

namespace game {

// A recoil of 1.5 in a 0.02 s frame adds 1.5 × 0.02 × 20 = 0.6 degrees.
void camerarotate::dorecoil(float recoil) { rotationY += recoil * time().deltaTime * 20; }

float camerarotate::ClampAngle(float angle, float min, float max) { return look::ClampAngle(angle, min, max); }

void camerarotate::Start() { originalRotation = transform().localRotation(); }

void camerarotate::Update() {
    const float dt = time().deltaTime;
    look::UpdateCursor(input(), stop, ZombieUIManager::ModalPanelUp());

    if (input().GetButton("Aim")) {
        sensitivityY = aimSens;
        idleSway = 0;
    } else {
        sensitivityY = normalSens;
        idleSway = 0.01f;
    }
    const float turn = input().GetAxis("Mouse Y") * sensitivityY;
    rotationY += turn;

    // The upper bound keeps a frame from returning more kick than is owed: at 1 degree per second
    // and 0.02 s it is 0.02, but only 0.01 if that is all that remains.
    float recovery = engine::Mathf::Clamp(resetSpeed * dt, 0.0f, totalOffsetY);
    if (resetDelay > 0) {
        resetDelay = std::max(resetDelay - dt, 0.0f);
        recovery = 0;
    }
    if (totalOffsetY < maxKickback) {
        totalOffsetY += offsetY;
    } else {
        offsetY = 0;
        resetDelay *= 0.5f;
    }
    // The clamp comes before kick, recovery and sway, so these can carry the angle past a limit
    // until the next frame clamps it.
    rotationY = ClampAngle(rotationY, minimumY, maximumY) + offsetY - recovery;
    // Looking down pays the kick back.
    if (turn < 0) totalOffsetY += turn;
    rotationY += std::sin(time().time) * idleSway;
    // The floor is needed because a fast look down can take off more than was owed.
    totalOffsetY = std::max(totalOffsetY - recovery, 0.0f);

    tRotation = originalRotation * engine::Quaternion::AngleAxis(rotationY, engine::Vector3(-1, 0, 0));
    engine::Transform& t = transform();
    const engine::Quaternion current = t.localRotation();
    const engine::Quaternion eased = engine::Quaternion::Slerp(current, tRotation,
                                                               look::SmoothFactor(totalOffsetY, smoothFactor, dt));
    const engine::Vector3 kept = current.eulerAngles();
    t.setLocalEulerAngles(engine::Vector3(eased.eulerAngles().x, kept.y, kept.z));
}

void camerarotate::Fields(engine::FieldVisitor& v) {
    v.field("sensitivityY", sensitivityY);
    v.field("minimumY", minimumY);
    v.field("maximumY", maximumY);
    v.field("rotationY", rotationY);
    v.field("aimSens", aimSens);
    v.field("normalSens", normalSens);
    v.field("smooth", smooth);
    v.field("stop", stop);
    v.field("offsetY", offsetY);
    v.field("totalOffsetY", totalOffsetY);
    v.field("resetSpeed", resetSpeed);
    v.field("resetDelay", resetDelay);
    v.field("maxKickback", maxKickback);
    v.field("smoothFactor", smoothFactor);
    v.field("tRotation", tRotation);
    v.field("idleSway", idleSway);
    v.field("originalRotation", originalRotation);
    v.op("dorecoil", this, &camerarotate::dorecoil);
    v.op("ClampAngle", &camerarotate::ClampAngle);
}

}  // namespace game
