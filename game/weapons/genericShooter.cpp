/*
 * Joins the shared weapon helpers into one controller. Start takes the stored stats before
 * StartWeapon, and Update runs the begin, pose, empty-magazine and fire steps in that order on the
 * same weapon state. A shot goes through fire, which spends a round and calls reload once none is
 * left. In turn, reload hands its timing to coroutines based on one clip length.
 */
#include "game/weapons/genericShooter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/economy/WeaponProfile.h"
#include "game/weapons/CameraShake.h"
#include "game/weapons/parts/ProfileStats.h"
#include "game/weapons/parts/WeaponFrame.h"
#include "game/weapons/parts/WeaponProfileField.h"
#include "game/weapons/parts/WeaponReload.h"

namespace game {

namespace {

// The reload-speed stat; a profile without it upgrades nothing.
float ReloadSpeedUpgrade(const WeaponProfile* profile) {
    if (!profile || static_cast<int>(profile->weaponStats.size()) <= WeaponProfile::kReloadSpeedStat) return 0;
    return profile->weaponStats[WeaponProfile::kReloadSpeedStat].currentStatValue;
}

}  // namespace

void genericShooter::Awake() { links.Find(gameObject()); }

void genericShooter::Start() {
    InitStats();
    StartWeapon(*this);
}

void genericShooter::InitStats() {
    if (profile) TakeStoredStats(*profile, tuning, magazine);
}

void genericShooter::onstart() {
    sounds.Stop();
    gun.StopSound();
    if (!BeginWeaponDraw(*this)) return;
    FinishWeaponDraw(*this, clipShell);
    links.ShowAim(true);
}

void genericShooter::doNormal() { onstart(); }

void genericShooter::doRetract() { links.clips.Play(hideAnim); }

// Replaces the reserve rather than adding to it, because the caller passes a total.
void genericShooter::pickAmmo(int inventoryAmmo) { magazine.ammo = inventoryAmmo; }

void genericShooter::Update() {
    BeginWeaponFrame(*this);
    PoseWeaponFrame(*this, 2 * pose.speed * time().deltaTime);
    EmptyMagazineFrame(*this, FireHeld(input()), false);
    FireWeaponFrame(*this, pose.CrosshairShown());
}

CameraShake* genericShooter::viewShake() {
    CameraShake* shake = viewShake_.get();
    // The stored handle may lead to a shake that was destroyed or switched off, so each case
    // forces a new search. When that finds nothing, the empty handle makes the next shot search
    // again.
    if (!shake || shake->isDestroyed() || shake->gameObject().isDestroyed() ||
        !shake->gameObject().activeInHierarchy()) {
        shake = world().FindObjectOfType<CameraShake>();
        viewShake_ = engine::Handle<CameraShake>(shake);
    }
    return shake;
}

void genericShooter::fire() {
    // This comes before any effect or count changes, so a refused shot costs no round.
    if (links.clips.Playing()) return;
    KickModel(transform(), random(), -0.05f, -0.01f);
    links.Kick(tuning.recoil, time().deltaTime);
    if (CameraShake* shake = viewShake()) shake->shake = true;
    StartCoroutine(flashthemuzzle());
    if (raycastfire* hitScan = links.weaponfirer.get()) hitScan->fire();
    PlayShot(gun.fireAudioSource.get(), sounds.fireSound, random(), 0.9f, 0.1f);
    // A shot clip of 0.55 s at the default 1.1 plays for 0.5 s, which is then the gap between
    // shots.
    links.clips.SetSpeed(gun.fireAnim, fireAnimSpeed);
    links.clips.Play(gun.fireAnim);
    magazine.currentammo -= 1;
    StartCoroutine(ejectshell(cases.shellejectdelay));
    if (magazine.currentammo <= 0) reload();
}

void genericShooter::reload() {
    if (links.clips.Playing() || !flags.canreload || flags.isreloading) return;
    // Captured before the upgrade is added, so ResetReloadSpeed can put it back: a base of 1 and a
    // stat of 0.3 play at 1.3.
    reloadSpeedBase = links.clips.Speed(reloadAnim);
    const float upgraded = reloadSpeedBase + ReloadSpeedUpgrade(profile.get());
    links.clips.SetSpeed(reloadAnim, upgraded);
    log().info("reload 1: " + engine::Format::Float(upgraded));
    const float length = links.clips.Length(reloadAnim);
    StartCoroutine(setreload(length));
    // For a 2 s clip this wait is 1 s, the same moment at which setreload refills with its
    // fraction of 0.5.
    StartCoroutine(deactivateShell(length * 0.5f));
    sounds.PlayHandling(reloadSound);
    links.clips.Play(reloadAnim);
    StartCoroutine(ResetReloadSpeed());
}

engine::Routine genericShooter::setreload(float waitTime) {
    return MagazineReload(flags, magazine, links, waitTime, 0.5f);
}

engine::Routine genericShooter::deactivateShell(float waitTime) { return HideMagazine(clipShell, waitTime); }

engine::Routine genericShooter::ResetReloadSpeed() {
    co_await engine::Wait::Seconds(0.5f);
    // Without this the next reload would read the upgraded speed as its base and add the stat on
    // top again.
    links.clips.SetSpeed(reloadAnim, reloadSpeedBase);
    log().info("reload 2: " + engine::Format::Float(reloadSpeedBase));
}

engine::Routine genericShooter::ejectshell(float waitTime) { return cases.Eject(world(), gun.shellPos, waitTime); }

engine::Routine genericShooter::flashthemuzzle() { return gun.flash.Flash(random()); }

engine::Routine genericShooter::setThrowGrenade() { return links.arms.ThrowGrenade(flags); }

engine::Routine genericShooter::setMelee() { return links.arms.Swing(flags); }

void genericShooter::Fields(engine::FieldVisitor& v) {
    ListWeaponFields(v, this);
    v.field("profile", profile);
    v.field("reloadSpeedBase", reloadSpeedBase);
    gun.Fields(v);
    v.field("fireAnimSpeed", fireAnimSpeed);
    v.field("reloadSound", reloadSound);
    v.field("reloadAnim", reloadAnim);
    v.field("clipShell", clipShell);
}

}  // namespace game
