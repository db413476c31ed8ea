#pragma once
// Where a weapon model is held and how the two cameras zoom: the held, aimed, running and
// lowered poses, the fields of view and their per-frame easing. Shared by the six weapon
// controllers, whose pose logic is the same but for the lowering step (the caller's
// `PoseStep`) and what each does with the branch taken.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Camera;
class Random;
class Transform;
}  // namespace engine

namespace game {

struct ShotTuning;
struct WeaponFlags;

/// Which pose the step chose: lowered, running, or ready to fire with the aim held (and
/// allowed) or not.
enum class PoseBranch { Lowered, Running, Aimed, Held };

/// The caller's part of one pose step.
struct PoseStep {
    bool running = false;
    bool aimHeld = false;
    /// Largest move toward `retractPos` per application while lowered.
    float loweringStep = 0;
    /// How many times the lowering move is applied in one frame.
    int loweringRepeats = 1;
};

struct WeaponPose {
    engine::Vector3 normalposition;
    engine::Vector3 aimposition;
    engine::Vector3 retractPos;
    /// Main camera field of view while aiming, and otherwise (degrees).
    float aimFOV = 45;
    float normalFOV = 65;
    /// Weapon camera field of view otherwise, and while aiming.
    float weaponnormalFOV = 32;
    float weaponaimFOV = 20;
    /// Position steps are `speed` units per second; the tilt eases with 3 × `speed` per second.
    float speed = 1;
    float runXrotation = 20;
    float runYrotation = 0;
    engine::Vector3 runposition;
    /// Targets of the main and weapon camera fields of view.
    float nextField = 0;
    float weaponnextfield = 0;
    /// Target local Euler angles of the model.
    engine::Vector3 wantedrotation;
    /// The camera that renders the weapon model; none is skipped.
    engine::Handle<engine::Camera> weaponcamera;

    /// Both targets back to the un-aimed fields of view.
    void NormalView();
    /// Eases the main camera (Camera::main) toward `nextField` and the weapon camera toward
    /// `weaponnextfield` by linear interpolation with factor 2 × dt, clamped to [0, 1].
    void StepFieldsOfView(float dt) const;
    /// The pose choice of one frame: lowered (no aiming or firing, toward `retractPos`),
    /// running (no firing, toward `runposition`, tilted by the run rotations, spread kept),
    /// or ready (firing allowed; aimed when aim is held and allowed: aim spread, aimed
    /// position and fields of view; else the normal ones). Moves `model`'s local position.
    PoseBranch Step(engine::Transform& model, WeaponFlags& ioFlags, ShotTuning& ioTuning, const PoseStep& step,
                    float dt);
    /// Eases the model's local rotation toward `wantedrotation` (normalised interpolation with
    /// factor 3 × `speed` × dt, clamped to [0, 1]).
    void StepTilt(engine::Transform& model, float dt) const;
    /// The crosshair rule: shown except while the weapon camera is zooming to its aimed view.
    bool CrosshairShown() const { return weaponaimFOV != weaponnextfield; }

    void Fields(engine::FieldVisitor& v);
};

/// A shot's kick: the model's local z moves by a uniform value of [minZ, maxZ]; the pose
/// step pulls it back over the following frames.
void KickModel(engine::Transform& model, engine::Random& random, float minZ, float maxZ);

}  // namespace game
