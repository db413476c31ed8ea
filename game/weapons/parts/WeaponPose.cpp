/*
 * Moves a weapon model between its poses and zooms two cameras to match. Step picks one branch per
 * call, testing lowered first, then running, then ready, and sets the view and tilt targets.
 * StepFieldsOfView and StepTilt change no targets themselves, so they ease toward whatever the
 * last Step left. Position moves at a constant rate, while zoom and tilt close a share of the
 * remaining gap on each call.
 */
#include "game/weapons/parts/WeaponPose.h"

#include "engine/core/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "game/weapons/parts/ShotTuning.h"
#include "game/weapons/parts/WeaponFlags.h"

namespace game {

using engine::Vector3;

void WeaponPose::NormalView() {
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
}

void WeaponPose::StepFieldsOfView(float dt) const {
    // With dt 0.1 the factor is 0.2, so a view at 65 heading for 45 moves to 61. From dt 0.5 up
    // the clamp makes it land on the target.
    const float t = engine::Mathf::Clamp01(2 * dt);
    if (engine::Camera* main = engine::Camera::main())
        main->fieldOfView = engine::Mathf::Lerp(main->fieldOfView, nextField, t);
    if (engine::Camera* weapon = weaponcamera.get())
        weapon->fieldOfView = engine::Mathf::Lerp(weapon->fieldOfView, weaponnextfield, t);
}

PoseBranch WeaponPose::Step(engine::Transform& model, WeaponFlags& ioFlags, ShotTuning& ioTuning, const PoseStep& step,
                            float dt) {
    const float d = speed * dt;
    // Lowering wins over running. It leaves wantedrotation alone, so a tilt set by an earlier run
    // stays the target, and no branch of Step sets canaim back to true.
    if (ioFlags.retract) {
        ioFlags.canaim = false;
        ioFlags.canfire = false;
        // Each move starts where the previous one ended, and the step is not scaled by dt here, so
        // one call covers at most loweringRepeats × loweringStep.
        for (int i = 0; i < step.loweringRepeats; ++i)
            model.setLocalPosition(Vector3::MoveTowards(model.localPosition(), retractPos, step.loweringStep));
        NormalView();
        return PoseBranch::Lowered;
    }
    if (step.running) {
        ioFlags.canfire = false;
        model.setLocalPosition(Vector3::MoveTowards(model.localPosition(), runposition, d));
        NormalView();
        wantedrotation = Vector3(runXrotation, runYrotation, 0);
        return PoseBranch::Running;
    }
    // This grants firing again on every ready frame, so a refusal such as the one in EmptyWeapon
    // lasts only if it is made after Step.
    ioFlags.canfire = true;
    wantedrotation = Vector3::zero();
    Vector3 target = normalposition;
    const bool aimed = step.aimHeld && ioFlags.canaim;
    if (aimed) {
        ioTuning.inaccuracy = ioTuning.spreadAim;
        target = aimposition;
        nextField = aimFOV;
        weaponnextfield = weaponaimFOV;
    } else {
        ioTuning.inaccuracy = ioTuning.spreadNormal;
        NormalView();
    }
    model.setLocalPosition(Vector3::MoveTowards(model.localPosition(), target, d));
    return aimed ? PoseBranch::Aimed : PoseBranch::Held;
}

void WeaponPose::StepTilt(engine::Transform& model, float dt) const {
    const float t = engine::Mathf::Clamp01(3 * speed * dt);
    model.setLocalRotation(
        engine::Quaternion::Lerp(model.localRotation(), engine::Quaternion::Euler(wantedrotation), t));
}

void KickModel(engine::Transform& model, engine::Random& random, float minZ, float maxZ) {
    Vector3 kicked = model.localPosition();
    // The kick adds to the current position, so shots fired faster than Step pulls the model back
    // add up.
    kicked.z += random.range(minZ, maxZ);
    model.setLocalPosition(kicked);
}

void WeaponPose::Fields(engine::FieldVisitor& v) {
    v.field("normalposition", normalposition);
    v.field("aimposition", aimposition);
    v.field("retractPos", retractPos);
    v.field("aimFOV", aimFOV);
    v.field("normalFOV", normalFOV);
    v.field("weaponnormalFOV", weaponnormalFOV);
    v.field("weaponaimFOV", weaponaimFOV);
    v.field("speed", speed);
    v.field("runXrotation", runXrotation);
    v.field("runYrotation", runYrotation);
    v.field("runposition", runposition);
    // Step rewrites both view targets in every branch, so a value written here lasts only until
    // its next call.
    v.field("nextField", nextField);
    v.field("weaponnextfield", weaponnextfield);
    v.field("wantedrotation", wantedrotation);
    v.field("weaponcamera", weaponcamera);
}

}  // namespace game
