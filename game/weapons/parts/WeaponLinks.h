#pragma once
// What a weapon controller is connected to in the player rig: the authored scene objects and
// the components found on them, plus the actions that go through them the same way in all
// six controllers (reading the controls, the grenade and melee routines, the recoil kick,
// the selector's locks). Missing objects and components are skipped.
#include "engine/anim/AnimationClip.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Input;
class LegacyAnimation;
struct Time;
}  // namespace engine

namespace game {

class camerarotate;
class playercontroller;
class raycastfire;
class weaponselector;
struct Magazine;
struct WeaponFlags;

/// "Aim" held: the button down or the axis above 0.1.
bool AimHeld(const engine::Input& input);
/// "Fire1" held: the button down or the axis above 0.1.
bool FireHeld(const engine::Input& input);
/// Only the "Fire1" axis above 0.1 (the belt-fed weapon's empty check).
bool FireAxisHeld(const engine::Input& input);

struct WeaponLinks {
    /// Object carrying the vertical look `camerarotate`.
    engine::Handle<engine::GameObject> recoilCamera;
    /// Children with the grenade and melee arms; inactive when idle.
    engine::Handle<engine::GameObject> grenadethrower;
    engine::Handle<engine::GameObject> meleeweapon;
    /// Object carrying the hit scan `raycastfire`.
    engine::Handle<engine::GameObject> rayfirer;
    /// The player object (playercontroller and weaponselector).
    engine::Handle<engine::GameObject> player;

    engine::Handle<raycastfire> weaponfirer;
    engine::Handle<playercontroller> playercontrol;
    /// Found on the first draw (see TakeInventory).
    engine::Handle<weaponselector> inventory;
    engine::Handle<camerarotate> cameracontroller;
    /// The weapon's own clip player.
    engine::Handle<engine::LegacyAnimation> myanimation;

    /// The creation-time lookups; `weapon` is the controller's object.
    void Find(engine::GameObject& weapon);
    /// `weaponfirer` again from `rayfirer` when it is none.
    raycastfire* HitScan();
    /// The first draw only (while `inventory` is none): takes the selector from `player` and
    /// adds the weapon's authored reserve to its ammo table.
    void TakeInventory(int authoredReserve);
    /// Whether any clip of `myanimation` plays (false without one).
    bool ClipPlaying() const;
    /// Stops every clip.
    void StopClips() const;
    /// Plays a clip of `myanimation` by the clip's name (none is skipped).
    void Play(const engine::AnimationClipRef& clip) const;
    /// The clip's playback speed (1 without the clip), and setting it.
    float Speed(const engine::AnimationClipRef& clip) const;
    void SetSpeed(const engine::AnimationClipRef& clip, float speed) const;
    /// Seconds of the clip at speed 1 (0 for none).
    float Length(const engine::AnimationClipRef& clip) const;
    /// Pitches the view up by `recoil` × dt × 20, directly or through camerarotate.dorecoil
    /// (the same sum with the look's own frame time).
    void Kick(float recoil, float dt) const;
    void DoRecoil(float recoil) const;
    /// The selector's crosshair shown or hidden.
    void ShowAim(bool show) const;
    /// The locks of a reload: switching weapons and climbing (false while reloading).
    void AllowSwitchAndClimb(bool allowed) const;
    /// The magazine count for the HUD.
    void ReportAmmo(int currentammo) const;
    /// After a refill: the selector's reserve for this weapon.
    void ReportReserve(int ammo) const;
    bool Running() const;

    /// "Reload" down with a magazine not full and a reserve left.
    bool ReloadRequested(const engine::Input& input, const Magazine& magazine) const;
    /// "ThrowGrenade" down, no clip playing, a grenade left, firing allowed and more than 1 s
    /// since the last throw (time since level load). Books the throw time when it answers yes.
    bool TakeGrenadeRequest(const engine::Input& input, const WeaponFlags& flags, float timeSinceLevelLoad) const;
    /// "Melee" down, no clip playing, firing allowed.
    bool MeleeRequested(const engine::Input& input, const WeaponFlags& flags) const;

    /// The grenade throw: lowered, the grenade arm on with "throwstuff" broadcast to it, for
    /// the length of the arm's default clip; then raised and the arm off.
    engine::Routine ThrowGrenade(WeaponFlags& ioFlags) const;
    /// The melee swing, the same way with the melee arm and "melee". Either ends at once while
    /// its arm is already active (one action per arm at a time).
    engine::Routine Swing(WeaponFlags& ioFlags) const;
    /// A grenade or melee routine stopped by holstering the weapon would leave it lowered for
    /// good (`retract` set, no routine left to clear it): the draw clears it and puts both
    /// arms away.
    void PutArmsAway(WeaponFlags& ioFlags) const;

    void Fields(engine::FieldVisitor& v);

private:
    engine::Routine UseArm(engine::Handle<engine::GameObject> arm, const char* message, WeaponFlags& ioFlags) const;
};

}  // namespace game
