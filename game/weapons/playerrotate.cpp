/*
 * Turns horizontal mouse movement and a kick offset into a yaw, and eases the object's local
 * rotation toward it. Each Update adds the turn to rotationX, settles the kick still owed in
 * totalOffsetX, and then builds the target from originalRotation and rotationX. Start takes the
 * first base rotation and ssj later replaces it.
 */
#include "game/weapons/playerrotate.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/input/Input.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/weapons/parts/LookMath.h"

namespace game {

float playerrotate::ClampAngle(float angle, float min, float max) { return look::ClampAngle(angle, min, max); }

void playerrotate::ssj() {
    // The rotation jumps here without smoothing. rotationX is not reset, so the yaw gathered so
    // far is applied on top of the new base at the next Update.
    const engine::Quaternion start = engine::Quaternion::Euler(startAngles);
    transform().setLocalRotation(start);
    originalRotation = start;
}

void playerrotate::Start() {
    // Until ssj gives the zone's start angles, the look turns about the facing the player was
    // placed with.
    originalRotation = transform().localRotation();
    Invoke("ssj", 4);
}

void playerrotate::Update() {
    const float dt = time().deltaTime;
    look::UpdateCursor(input(), stop, ZombieUIManager::ModalPanelUp());

    sensitivityX = input().GetButton("Aim") ? aimSens : normalSens;
    const float turn = input().GetAxis("Mouse X") * sensitivityX;
    rotationX += turn;

    // The payback takes the sign of totalOffsetX and never exceeds it: with resetSpeed 1, dt 0.02
    // and 0.01 owed, it is 0.01.
    float recovery = totalOffsetX > 0 ? engine::Mathf::Clamp(resetSpeed * dt, 0.0f, totalOffsetX)
                                      : engine::Mathf::Clamp(-resetSpeed * dt, totalOffsetX, 0.0f);
    // Nothing is paid back while the delay runs, including the frame in which it reaches 0.
    if (resetDelay > 0) {
        resetDelay = std::max(resetDelay - dt, 0.0f);
        recovery = 0;
    }
    if (random().value() < 0.5f) offsetX = -offsetX;
    // With maxKickback at 0 neither test can pass, so no kick is added to the total.
    const bool budgetLeft = (totalOffsetX >= 0 && totalOffsetX < maxKickback) ||
                            (totalOffsetX > -maxKickback && totalOffsetX <= 0);
    if (budgetLeft) totalOffsetX += offsetX;
    else resetDelay *= 0.5f;

    // The clamp comes before the kick and the payback, so rotationX can pass a limit by that much
    // until the next frame clamps it.
    rotationX = ClampAngle(rotationX, minimumX, maximumX) + offsetX - recovery;
    // A turn in the negative direction counts as payback. With 0.5 owed and a turn of -2 the sum
    // is -1.5, which the next line raises to 0.
    if (turn < 0) totalOffsetX += turn;
    totalOffsetX = std::max(totalOffsetX - recovery, 0.0f);

    if (climbing) {
        const engine::Quaternion facing = engine::Quaternion::LookRotation(ladderforward, engine::Vector3::up());
        // Replacing the base and zeroing rotationX drops the yaw gathered so far, so the look
        // carries on from the ladder's facing once climbing ends.
        tRotation = originalRotation = ladderrotation = facing;
        rotationX = 0;
    } else {
        tRotation = originalRotation * engine::Quaternion::AngleAxis(rotationX, engine::Vector3::up());
    }
    engine::Transform& t = transform();
    t.setLocalRotation(
        engine::Quaternion::Slerp(t.localRotation(), tRotation, look::SmoothFactor(totalOffsetX, smoothFactor, dt)));
}

void playerrotate::Fields(engine::FieldVisitor& v) {
    v.field("sensitivityX", sensitivityX);
    v.field("minimumX", minimumX);
    v.field("maximumX", maximumX);
    v.field("rotationX", rotationX);
    v.field("aimSens", aimSens);
    v.field("normalSens", normalSens);
    v.field("climbing", climbing);
    v.field("smooth", smooth);
    v.field("stop", stop);
    v.field("offsetX", offsetX);
    v.field("totalOffsetX", totalOffsetX);
    v.field("resetSpeed", resetSpeed);
    v.field("resetDelay", resetDelay);
    v.field("maxKickback", maxKickback);
    v.field("smoothFactor", smoothFactor);
    v.field("tRotation", tRotation);
    v.field("ladderforward", ladderforward);
    v.field("startAngles", startAngles);
    v.field("originalRotation", originalRotation);
    v.field("climb", climb);
    v.field("ladderrotation", ladderrotation);
    v.op("ssj", this, &playerrotate::ssj);
    v.op("ClampAngle", &playerrotate::ClampAngle);
}

}  // namespace game
