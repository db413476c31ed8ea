#pragma once
// The weapon controller on a first-person weapon model (the pistol, the smg, the rifles).
// Every frame it reads the controls, moves the model between its held, aimed, running and
// lowered poses, eases both cameras' fields of view, and runs the weapon's actions: fire,
// reload, the dry-fire click, the grenade throw and the melee swing. It owns the magazine and
// reserve counts, hands shots to the hit scan, reports its counts to the weapon selector and
// kicks the vertical look on every shot.
//
// The six controller classes (this one, machinegun, sniper, shotgun, blaster, akimboShooter)
// have the same fields and operations without a common base; the weapon selector reaches them
// only by the messages "doNormal", "doRetract" and "pickAmmo". The parts that are the same in
// all six live in small shared structs (pose, sounds, effects, links, flags, counts) listed in
// the field table under their own names.
//
// Rate of fire: a shot is refused while any clip of the weapon plays, so the shot clip's
// length over `fireAnimSpeed` is the time between shots. A reload always takes the full
// reload clip length (refill at its half); the reload-speed upgrade only speeds up the clip
// for its first 0.5 s. Timed routines wait in scaled time; deactivating the weapon stops them
// and leaves the flags as they were until the next draw.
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

class CameraShake;

class genericShooter : public engine::Component {
    ZED_COMPONENT(genericShooter)
public:
    std::string weaponName;
    /// The weapon's shared profile; without one the authored stats stay.
    WeaponProfileRef profile;
    /// Playback speed of the reload clip captured at the start of each reload.
    float reloadSpeedBase = 0;
    WeaponPose pose;
    WeaponSounds sounds;
    engine::ClipRef reloadSound;
    ShotTuning tuning;
    GunParts gun;
    float fireAnimSpeed = 1.1f;
    engine::AnimationClipRef reloadAnim;
    engine::AnimationClipRef readyAnim;
    engine::AnimationClipRef hideAnim;
    SpentCases cases;
    Magazine magazine{.ammo = 400};
    /// The visible magazine, hidden for the first half of a reload.
    engine::Handle<engine::GameObject> clipShell;
    WeaponFlags flags;
    WeaponLinks links;

    /// Damage, magazine size and range as stored (ProfileStats.h).
    void InitStats();
    /// The ready sequence (draw the weapon); also the handler of "doNormal".
    void onstart();
    void doNormal();
    /// Plays the holster clip; hiding the object is the selector's job.
    void doRetract();
    /// The selector's new reserve total for this weapon.
    void pickAmmo(int inventoryAmmo);
    /// One shot, refused while any clip plays.
    void fire();
    /// Starts a reload when no clip plays, reloading is allowed and none is running.
    void reload();
    engine::Routine setreload(float waitTime);
    engine::Routine deactivateShell(float waitTime);
    engine::Routine ResetReloadSpeed();
    engine::Routine ejectshell(float waitTime);
    engine::Routine flashthemuzzle();
    engine::Routine setThrowGrenade();
    engine::Routine setMelee();

    void Awake() override;
    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    /// The view's shake, looked up again only once the one found is gone or hidden (a search
    /// of every object on every shot was most of a shot's cost outside the hit scan).
    CameraShake* viewShake();
    engine::Handle<CameraShake> viewShake_;
};

}  // namespace game
