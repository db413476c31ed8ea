/*
 * Runs a weapon as a per-frame step plus two routines, one for the shot and one for the reload.
 * Update sets the kick from the pose before the fire step; fire() starts setfire and reload()
 * starts setreload. The routines share the clip player, the magazine, `flags` and `cycling_`, and
 * both fire() and reload() turn a call away while a clip plays. The selector's doNormal and
 * doRetract messages draw the weapon and put it away.
 */
#include "game/weapons/shotgun.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/weapons/parts/ProfileStats.h"
#include "game/weapons/parts/WeaponFrame.h"
#include "game/weapons/parts/WeaponProfileField.h"

namespace game {

void shotgun::Awake() {
    links.Find(gameObject());
    InitStats();
}

void shotgun::InitStats() {
    if (profile) TakeStoredStats(*profile, tuning, magazine);
}

void shotgun::Start() { StartWeapon(*this); }

void shotgun::onstart() {
    sounds.Stop();
    gun.StopSound();
    if (handshell) handshell->SetActive(false);
    // A holster may stop `setfire` before it clears this; left true, it would make fire() refuse
    // every shot after the redraw.
    cycling_ = false;
    if (BeginWeaponDraw(*this)) FinishWeaponDraw(*this);
}

void shotgun::Update() {
    BeginWeaponFrame(*this);
    const PoseBranch branch = PoseWeaponFrame(*this, 2 * pose.speed * time().deltaTime, 2);
    // A branch other than these two leaves the kick as an earlier frame set it.
    if (branch == PoseBranch::Aimed) tuning.recoil = 1;
    if (branch == PoseBranch::Held) tuning.recoil = 5;
    EmptyMagazineFrame(*this, FireHeld(input()), false);
    FireWeaponFrame(*this, pose.CrosshairShown());
}

void shotgun::fire() {
    if (links.clips.Playing() || cycling_) return;
    KickModel(transform(), random(), -0.05f, -0.01f);
    links.DoRecoil(tuning.recoil);
    StartCoroutine(setfire());
    if (magazine.currentammo <= 0) reload();
}

engine::Routine shotgun::setfire() {
    cycling_ = true;
    if (magazine.currentammo <= 0) reload();
    // Read before ActionShot, so the test sees the count ahead of the shot: 1 shell gives true and
    // no pump, 2 gives false and the pump follows.
    const bool lastShell = magazine.currentammo < 2;
    co_await ActionShot(*this);
    if (!lastShell) co_await CycleAction(*this, pumpAnim, pumpSound);
    cycling_ = false;
}

engine::Routine shotgun::flashthemuzzle() { return gun.flash.Flash(random()); }

void shotgun::reload() {
    if (links.clips.Playing() || !flags.canreload || flags.isreloading) return;
    StartCoroutine(setreload());
}

engine::Routine shotgun::setreload() {
    flags.canaim = false;
    flags.isreloading = true;
    links.AllowSwitchAndClimb(false);
    links.clips.Play(toreloadAnim);
    co_await engine::Wait::Seconds(links.clips.Length(toreloadAnim));
    // Both counts are read again on each pass, so a pickAmmo during the reload can lengthen it.
    // With 3 shells missing and 2 in reserve, two passes run.
    while (!magazine.Full() && magazine.ammo > 0) {
        const float length = links.clips.Length(reloadonceAnim);
        links.clips.Play(reloadonceAnim);
        sounds.PlayHandling(reloadonceSound);
        if (handshell) handshell->SetActive(true);
        // The shell counts from 40% of the clip: a 1 s clip waits 0.4 s, loads, then waits 0.6 s.
        co_await engine::Wait::Seconds(length * 0.4f);
        magazine.LoadOne();
        if (handshell) handshell->SetActive(false);
        links.ReportReserve(magazine.ammo);
        co_await engine::Wait::Seconds(length * 0.6f);
    }
    sounds.PlayHandling(reloadlastSound);
    links.clips.Play(reloadlastAnim);
    StartCoroutine(ejectshell(cases.shellejectdelay * 1.5f));
    co_await engine::Wait::Seconds(links.clips.Length(reloadlastAnim));
    flags.canaim = true;
    flags.isreloading = false;
    links.AllowSwitchAndClimb(true);
}

engine::Routine shotgun::ejectshell(float waitTime) { return cases.Eject(world(), gun.shellPos, waitTime); }

void shotgun::doRetract() { links.clips.Play(hideAnim); }

engine::Routine shotgun::setMelee() { return links.arms.Swing(flags); }

// `inventoryAmmo` is the new total, so it replaces the reserve and is not added.
void shotgun::pickAmmo(int inventoryAmmo) { magazine.ammo = inventoryAmmo; }

engine::Routine shotgun::setThrowGrenade() { return links.arms.ThrowGrenade(flags); }

void shotgun::doNormal() { onstart(); }

void shotgun::Fields(engine::FieldVisitor& v) {
    ListWeaponFields(v, this);
    v.field("profile", profile);
    gun.Fields(v);
    v.field("pumpSound", pumpSound);
    v.field("reloadonceSound", reloadonceSound);
    v.field("reloadlastSound", reloadlastSound);
    v.field("toreloadAnim", toreloadAnim);
    v.field("reloadonceAnim", reloadonceAnim);
    v.field("reloadlastAnim", reloadlastAnim);
    v.field("pumpAnim", pumpAnim);
    v.field("handshell", handshell);
}

}  // namespace game
