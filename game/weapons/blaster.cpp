/*
 * Runs a pump-action weapon whose numbers are read from stored keys. Awake finds the links and
 * then loads the stats, so both are in place when Start passes the weapon on. Each Update goes
 * through the shared frame helpers in a fixed order. A shot passes from fire to the setfire
 * coroutine, which holds `cycling_` over both the shot and the pump, and a reload runs two
 * coroutines beside its clip.
 */
#include "game/weapons/blaster.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/WeaponStoreKeys.h"
#include "game/weapons/parts/ProfileStats.h"
#include "game/weapons/parts/WeaponFrame.h"
#include "game/weapons/parts/WeaponProfileField.h"
#include "game/weapons/parts/WeaponReload.h"

namespace game {

void blaster::Awake() {
    links.Find(gameObject());
    InitStats();
}

// Absent keys read as 0, so an unset weapon name gives a weapon that deals nothing.
void blaster::InitStats() {
    const int damage = GameConfiguration::GetIntegerGameKeyValue(WeaponStoreKeys::Damage(weaponName));
    const int clip = GameConfiguration::GetIntegerGameKeyValue(WeaponStoreKeys::Clip(weaponName));
    if (profile) {
        // The helper receives the raw stored numbers along with the profile, and fills both tuning
        // and magazine; the other branch copies the numbers unscaled.
        TakeStoredUpgrades(*profile, damage, clip, tuning, magazine);
    } else {
        tuning.damage = static_cast<float>(damage);
        magazine.currentammo = clip;
    }
    // Read outside the branch, so the stored range applies with or without a profile, and is not
    // passed through the upgrades.
    tuning.range = static_cast<float>(GameConfiguration::GetIntegerGameKeyValue(WeaponStoreKeys::Range(weaponName)));
}

void blaster::Start() { StartWeapon(*this); }

void blaster::Update() {
    BeginWeaponFrame(*this);
    // Twice the pose speed: with speed 5 and a frame of 0.02 s the step is 0.2.
    PoseWeaponFrame(*this, 2 * pose.speed * time().deltaTime);
    EmptyMagazineFrame(*this, FireHeld(input()), false);
    FireWeaponFrame(*this, pose.CrosshairShown());
}

void blaster::fire() {
    if (links.clips.Playing() || cycling_) return;
    KickModel(transform(), random(), -0.05f, -0.01f);
    links.Kick(tuning.recoil, time().deltaTime);
    StartCoroutine(setfire());
    if (magazine.currentammo <= 0) reload();
}

engine::Routine blaster::setfire() {
    // Raised before the first wait and lowered after the second, so fire() is refused through the
    // whole action, including any gap between the two clips.
    cycling_ = true;
    co_await ActionShot(*this);
    // Unlike the shotgun, it pumps after its last shell too.
    co_await CycleAction(*this, pumpAnim, pumpSound);
    cycling_ = false;
}

engine::Routine blaster::ejectshell(float waitTime) { return cases.Eject(world(), gun.shellPos, waitTime); }

void blaster::reload() {
    if (links.clips.Playing() || !flags.canreload || flags.isreloading) return;
    const float length = links.clips.Length(reloadAnim);
    StartCoroutine(setreload(length));
    // Half the clip's length: for a 2 s reload the shell's routine is given 1 s, the middle of the
    // animation.
    StartCoroutine(deactivateShell(length * 0.5f));
    sounds.PlayHandling(reloadSound);
    links.clips.Play(reloadAnim);
}

engine::Routine blaster::setreload(float waitTime) { return MagazineReload(flags, magazine, links, waitTime, 0.5f); }

engine::Routine blaster::deactivateShell(float waitTime) { return HideMagazine(clipShell, waitTime); }

void blaster::onstart() {
    sounds.Stop();
    gun.StopSound();
    // A setfire cut short before its last line would leave the flag set and block every later
    // shot, so each draw clears it.
    cycling_ = false;
    // When the draw does not begin, the finishing step and the aim display are both skipped.
    if (!BeginWeaponDraw(*this)) return;
    FinishWeaponDraw(*this, clipShell);
    links.ShowAim(true);
}

// Sets the reserve to the inventory's count; rounds already loaded stay as they are.
void blaster::pickAmmo(int inventoryAmmo) { magazine.ammo = inventoryAmmo; }

engine::Routine blaster::setThrowGrenade() { return links.arms.ThrowGrenade(flags); }

void blaster::doRetract() { links.clips.Play(hideAnim); }

engine::Routine blaster::flashthemuzzle() { return gun.flash.Flash(random()); }

void blaster::doNormal() { onstart(); }

engine::Routine blaster::setMelee() { return links.arms.Swing(flags); }

// `cycling_` is not listed, as it has meaning only while setfire runs.
void blaster::Fields(engine::FieldVisitor& v) {
    ListWeaponFields(v, this);
    v.field("profile", profile);
    gun.Fields(v);
    v.field("fireAnimSpeed", fireAnimSpeed);
    v.field("reloadSound", reloadSound);
    v.field("reloadAnim", reloadAnim);
    v.field("pumpSound", pumpSound);
    v.field("pumpAnim", pumpAnim);
    v.field("clipShell", clipShell);
    v.field("smoothdamping", smoothdamping);
}

}  // namespace game
