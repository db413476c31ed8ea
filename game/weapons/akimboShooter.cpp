/*
 * Runs a pair of guns on one magazine, with most of the frame work done by shared weapon helpers.
 * Awake finds the links and loads the stats before Start passes the weapon on. A shot passes
 * through fire, which checks and kicks, to FireGun, which does the work for one gun and selects
 * the other for next time. Flash, shell ejection and reload run as coroutines beside Update.
 */
#include "game/weapons/akimboShooter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/weapons/parts/ProfileStats.h"
#include "game/weapons/parts/WeaponFrame.h"
#include "game/weapons/parts/WeaponProfileField.h"
#include "game/weapons/parts/WeaponReload.h"

namespace game {

void akimboShooter::Awake() {
    links.Find(gameObject());
    InitStats();
}

void akimboShooter::Start() { StartWeapon(*this); }

void akimboShooter::InitStats() {
    // Without a profile the tuning and magazine keep the values set in their fields.
    if (profile) TakeStoredStats(*profile, tuning, magazine);
}

void akimboShooter::Update() {
    BeginWeaponFrame(*this);
    PoseWeaponFrame(*this, pose.speed * time().deltaTime);
    EmptyMagazineFrame(*this, FireHeld(input()), false);
    FireWeaponFrame(*this, true);
}

void akimboShooter::fire() {
    // Any clip still playing blocks the shot, so the length of the shot clip limits the rate of
    // fire.
    if (links.clips.Playing()) return;
    KickModel(transform(), random(), -0.05f, -0.01f);
    links.Kick(tuning.recoil, time().deltaTime);
    FireGun(fireleft);
    if (magazine.currentammo <= 0) reload();
}

void akimboShooter::FireGun(bool secondGun) {
    GunParts& chosen = secondGun ? gun2 : gun1;
    StartCoroutine(secondGun ? flashthemuzzle2() : flashthemuzzle1());
    // Without a hit-scan object the shot still plays its effects and uses a round.
    if (raycastfire* hitScan = links.weaponfirer.get()) hitScan->fire();
    PlayShot(chosen.fireAudioSource.get(), sounds.fireSound, random(), 0.9f, 0.1f);
    links.clips.SetSpeed(chosen.fireAnim, fireAnimSpeed);
    links.clips.Play(chosen.fireAnim);
    magazine.currentammo -= 1;
    StartCoroutine(secondGun ? ejectshell2(cases.shellejectdelay) : ejectshell1(cases.shellejectdelay));
    // Set from the gun just fired: false fires gun 1 and stores true, then true fires gun 2 and
    // stores false.
    fireleft = !secondGun;
}

engine::Routine akimboShooter::flashthemuzzle1() { return gun1.flash.Flash(random()); }

engine::Routine akimboShooter::flashthemuzzle2() { return gun2.flash.Flash(random()); }

engine::Routine akimboShooter::ejectshell1(float waitTime) { return cases.Eject(world(), gun1.shellPos, waitTime); }

engine::Routine akimboShooter::ejectshell2(float waitTime) { return cases.Eject(world(), gun2.shellPos, waitTime); }

void akimboShooter::reload() {
    if (links.clips.Playing() || !flags.canreload || flags.isreloading) return;
    // The clip's length is the wait, which ties the reload routine to its animation.
    StartCoroutine(setreload(links.clips.Length(reloadAnim)));
    sounds.PlayHandling(reloadSound);
    links.clips.Play(reloadAnim);
}

engine::Routine akimboShooter::setreload(float waitTime) {
    return MagazineReload(flags, magazine, links, waitTime, 0.5f);
}

void akimboShooter::onstart() {
    // Silences sounds left from before the draw, on both guns as well as the shared source, even
    // if the draw then does not begin.
    sounds.Stop();
    gun1.StopSound();
    gun2.StopSound();
    if (BeginWeaponDraw(*this)) FinishWeaponDraw(*this);
}

void akimboShooter::doNormal() { onstart(); }

// Holstering also leaves the aimed view, so the next weapon does not start zoomed in.
void akimboShooter::doRetract() {
    links.clips.Play(hideAnim);
    pose.NormalView();
}

engine::Routine akimboShooter::setMelee() { return links.arms.Swing(flags); }

// Replaces the reserve instead of adding to it: 30 passed while 12 are held gives 30. The rounds
// in `currentammo` are untouched.
void akimboShooter::pickAmmo(int inventoryAmmo) { magazine.ammo = inventoryAmmo; }

engine::Routine akimboShooter::setThrowGrenade() { return links.arms.ThrowGrenade(flags); }

void akimboShooter::Fields(engine::FieldVisitor& v) {
    ListWeaponFields(v, this);
    v.field("profile", profile);
    // The suffixes keep the two guns' field names apart in one list.
    gun1.Fields(v, "1");
    gun2.Fields(v, "2");
    v.field("fireAnimSpeed", fireAnimSpeed);
    v.field("reloadSound", reloadSound);
    v.field("reloadAnim", reloadAnim);
    v.field("smoothdamping", smoothdamping);
    v.field("fireleft", fireleft);
}

}  // namespace game
