/*
 * Times a weapon's shots and reloads by its animation clips. Update poses the weapon, then runs
 * the fire step; an accepted fire() starts setfire, which kicks, shoots and works the bolt while
 * `cycling_` bars another shot. reload() starts setreload, which refills the magazine in one go
 * halfway through the clip, and a second routine for `clipShell` runs beside it. Awake takes the
 * stored stats when a profile is set.
 */
#include "game/weapons/sniper.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/weapons/parts/ProfileStats.h"
#include "game/weapons/parts/WeaponFrame.h"
#include "game/weapons/parts/WeaponProfileField.h"
#include "game/weapons/parts/WeaponReload.h"

namespace game {

void sniper::Awake() {
    links.Find(gameObject());
    InitStats();
}

void sniper::Start() { StartWeapon(*this); }

void sniper::InitStats() {
    // Without a profile the tuning and magazine keep the values they already hold.
    if (profile) TakeStoredStats(*profile, tuning, magazine);
}

void sniper::doNormal() { onstart(); }

// The selector's crosshair object is hidden by the draw and shown by the frame step, the
// same switch showAIM makes.
void sniper::onstart() {
    sounds.Stop();
    gun.StopSound();
    // A holster during the bolt cycle stopped its routine.
    cycling_ = false;
    if (BeginWeaponDraw(*this)) FinishWeaponDraw(*this, clipShell);
}

void sniper::Update() {
    BeginWeaponFrame(*this);
    // With `speed` 3 and a 0.02 s frame the step is 0.12; with the default speed of 0 it is 0.
    const PoseBranch branch = PoseWeaponFrame(*this, 2 * pose.speed * time().deltaTime);
    if (branch == PoseBranch::Aimed) tuning.recoil = 1;
    if (branch == PoseBranch::Held) tuning.recoil = 5;
    EmptyMagazineFrame(*this, FireHeld(input()), false);
    FireWeaponFrame(*this, pose.CrosshairShown());
}

void sniper::fire() {
    if (links.clips.Playing() || cycling_) return;
    StartCoroutine(setfire());
    if (magazine.currentammo <= 0) reload();
}

engine::Routine sniper::setfire() {
    cycling_ = true;
    if (magazine.currentammo <= 0) reload();
    // An empty magazine counts as the last cartridge too: 0 and 1 give true, 2 gives false and a
    // bolt cycle after the shot.
    const bool lastCartridge = magazine.currentammo < 2;
    KickModel(transform(), random(), -0.05f, -0.01f);
    links.DoRecoil(tuning.recoil);
    co_await ActionShot(*this);
    // The last cartridge leaves the bolt closed: no cycle, no spent case.
    if (!lastCartridge) co_await CycleAction(*this, ejectshellAnim, sounds.readySound);
    cycling_ = false;
}

void sniper::reload() {
    if (links.clips.Playing() || !flags.canreload || flags.isreloading) return;
    StartCoroutine(setreload());
    // Same delay as the wait before Refill in setreload: a 3 s clip gives 1.5 s for both.
    StartCoroutine(deactivateShell(links.clips.Length(reloadAnim) * 0.5f));
    sounds.PlayHandling(reloadSound);
    links.clips.Play(reloadAnim);
}

engine::Routine sniper::setreload() {
    links.AllowSwitchAndClimb(false);
    flags.isreloading = true;
    flags.canaim = false;
    sounds.PlayHandling(reloadSound);
    links.clips.Play(reloadAnim);
    const float half = links.clips.Length(reloadAnim) * 0.5f;
    // If the routine is stopped during this wait, it has not yet touched the magazine or the
    // reserve.
    co_await engine::Wait::Seconds(half);
    magazine.Refill();
    links.ReportReserve(magazine.ammo);
    co_await engine::Wait::Seconds(half);
    sounds.PlayHandling(sounds.readySound);
    links.clips.Play(ejectshellAnim);
    co_await engine::Wait::Seconds(links.clips.Length(ejectshellAnim));
    // Aiming and switching come back only after the bolt clip: a 3 s reload clip and a 1 s bolt
    // clip hold them off for 4 s.
    flags.canaim = true;
    flags.isreloading = false;
    links.AllowSwitchAndClimb(true);
}

engine::Routine sniper::deactivateShell(float waitTime) { return HideMagazine(clipShell, waitTime); }

engine::Routine sniper::ejectshell(float waitTime) { return cases.Eject(world(), gun.shellPos, waitTime); }

void sniper::pickAmmo(int inventoryAmmo) { magazine.ammo = inventoryAmmo; }

void sniper::doRetract() { links.clips.Play(hideAnim); }

engine::Routine sniper::flashthemuzzle() { return gun.flash.Flash(random()); }

engine::Routine sniper::setMelee() { return links.arms.Swing(flags); }

engine::Routine sniper::setThrowGrenade() { return links.arms.ThrowGrenade(flags); }

void sniper::Fields(engine::FieldVisitor& v) {
    ListWeaponFields(v, this);
    v.field("profile", profile);
    gun.Fields(v);
    v.field("fireAnimSpeed", fireAnimSpeed);
    v.field("reloadSound", reloadSound);
    v.field("reloadAnim", reloadAnim);
    v.field("ejectshellAnim", ejectshellAnim);
    v.field("clipShell", clipShell);
    v.field("ammoToReload", ammoToReload);
    v.field("smoothdamping", smoothdamping);
}

}  // namespace game
