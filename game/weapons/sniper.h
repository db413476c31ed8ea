#pragma once
// The bolt-action weapon controller. As genericShooter, except: stored stats (ProfileStats.h) at
// creation; a shot runs the `setfire` routine, which after the shot clip cycles the bolt
// (clip `ejectshellAnim`, the ready sound and the spent case) unless that shot used the last
// cartridge, so the bolt clip is what holds off the next shot; the reload ends with a bolt
// cycle too; the kick is 1 while aiming and 5 from the hip (rewritten by the pose step); it
// sets the selector's crosshair object directly; and `speed` has no default (0).
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/economy/ProfileRef.h"
#include "game/weapons/parts/GunParts.h"
#include "game/weapons/parts/Magazine.h"
#include "game/weapons/parts/ShotTuning.h"
#include "game/weapons/parts/WeaponEffects.h"
#include "game/weapons/parts/WeaponFlags.h"
#include "game/weapons/parts/WeaponLinks.h"
#include "game/weapons/parts/WeaponPose.h"
#include "game/weapons/parts/WeaponSounds.h"

namespace game {

struct WeaponProfile;

class sniper : public engine::Component {
    ZED_COMPONENT(sniper)
public:
    std::string weaponName;
    WeaponProfileRef profile;
    WeaponPose pose{.speed = 0};
    WeaponSounds sounds;
    engine::ClipRef reloadSound;
    ShotTuning tuning;
    GunParts gun;
    /// Kept for the field table; the shot clip plays at its own speed.
    float fireAnimSpeed = 1.1f;
    engine::AnimationClipRef reloadAnim;
    engine::AnimationClipRef readyAnim;
    engine::AnimationClipRef hideAnim;
    /// The bolt cycle.
    engine::AnimationClipRef ejectshellAnim;
    SpentCases cases;
    Magazine magazine;
    engine::Handle<engine::GameObject> clipShell;
    /// Not read.
    int ammoToReload = 20;
    float smoothdamping = 2;
    WeaponFlags flags;
    WeaponLinks links;

    void InitStats();
    void onstart();
    void doNormal();
    void doRetract();
    void pickAmmo(int inventoryAmmo);
    /// Starts `setfire` when no clip plays, then reloads an empty magazine.
    void fire();
    void reload();
    /// The shot and its bolt cycle.
    engine::Routine setfire();
    /// The reload, timed by the reload and bolt clips themselves.
    engine::Routine setreload();
    engine::Routine deactivateShell(float waitTime);
    engine::Routine ejectshell(float waitTime);
    engine::Routine flashthemuzzle();
    engine::Routine setThrowGrenade();
    engine::Routine setMelee();

    void Awake() override;
    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    // Set while `setfire` runs. Its routine resumes in the frame after the shot clip has
    // ended, so the clip alone would let the next shot slip in before the action cycles.
    bool cycling_ = false;
};

}  // namespace game
