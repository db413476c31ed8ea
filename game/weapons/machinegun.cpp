/*
 * Runs the shared weapon steps with a visible belt worked in between. Update calls ShowBelt before
 * the fire step, and fire relies on the nextbullet chosen there to hide the right cartridge. The
 * magazine count drives the belt, the choice of reload clip and the reload call after the last
 * round.
 */
#include "game/weapons/machinegun.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/weapons/parts/ProfileStats.h"
#include "game/weapons/parts/WeaponFrame.h"
#include "game/weapons/parts/WeaponProfileField.h"
#include "game/weapons/parts/WeaponReload.h"

namespace game {

namespace {
// A partly used belt or a short reserve gets the short reload.
bool ShortReload(const Magazine& m) { return (m.currentammo >= 1 && m.currentammo <= 6) || m.ammo < 6; }
}  // namespace

void machinegun::Awake() {
    links.Find(gameObject());
    // Taken here rather than in Start, so the stats are in place before StartWeapon runs.
    InitStats();
}

void machinegun::InitStats() {
    if (profile) TakeStoredStats(*profile, tuning, magazine);
}

void machinegun::Start() { StartWeapon(*this); }

void machinegun::Update() {
    BeginWeaponFrame(*this);
    PoseWeaponFrame(*this, 5 * time().deltaTime);
    ShowBelt();
    EmptyMagazineFrame(*this, FireAxisHeld(input()), true);
    FireWeaponFrame(*this, pose.CrosshairShown());
}

void machinegun::ShowBelt() {
    const int n = magazine.currentammo;
    // Rounds 1 … n + 1 show (n + 1 leaves with the next shot), all eight from 8 rounds up; a
    // belt that shows its rounds again each frame also refills after a partial reload.
    const int shown = n >= kBeltLength ? kBeltLength : n >= 1 ? n + 1 : 0;
    for (int i = 0; i < kBeltLength; ++i)
        if (engine::GameObject* cartridge = belt[i].get()) cartridge->SetActive(i < shown);
    // Below eight rounds, index n is the last cartridge shown. With 3 rounds, belt[0] to belt[3]
    // show and belt[3] is next; once it is fired the count is 2 and belt[2] becomes next. At 0
    // nothing shows and the choice falls back to belt[0].
    if (n >= kBeltLength) nextbullet = nullptr;
    else nextbullet = belt[n >= 1 ? n : 0];
}

void machinegun::fire() {
    if (links.clips.Playing()) {
        if (nextbullet) nextbullet->SetActive(true);
        return;
    }
    if (nextbullet) nextbullet->SetActive(false);
    KickModel(transform(), random(), -0.05f, 0.05f);
    StartCoroutine(flashthemuzzle());
    links.DoRecoil(tuning.recoil);
    // Fires projectilecount separate bullets, yet the shot costs one round whatever that number
    // is.
    if (raycastfire* hitScan = links.weaponfirer.get())
        for (int i = 0; i < tuning.projectilecount; ++i) hitScan->firebullet();
    PlayShot(gun.fireAudioSource.get(), sounds.fireSound, random(), 0.9f, 0.2f);
    links.clips.SetSpeed(gun.fireAnim, fireAnimSpeed);
    links.clips.Play(gun.fireAnim);
    magazine.currentammo -= 1;
    StartCoroutine(ejectshell(cases.shellejectdelay));
    if (magazine.currentammo <= 0) reload();
}

engine::Routine machinegun::flashthemuzzle() { return gun.flash.Flash(random()); }

engine::Routine machinegun::ejectshell(float waitTime) { return cases.Eject(world(), gun.shellPos, waitTime); }

void machinegun::reload() {
    if (links.clips.Playing() || !flags.canreload || flags.isreloading) return;
    // Decided once, so that wait, sound and clip belong to the same reload. 4 rounds left gives
    // the short one, as does a reserve of 5; 0 or 20 left with 100 in reserve gives the full one.
    const bool quick = ShortReload(magazine);
    const engine::AnimationClipRef& clip = quick ? reload2Anim : reloadAnim;
    StartCoroutine(setreload(links.clips.Length(clip)));
    sounds.PlayHandling(quick ? reload2Sound : reloadSound);
    links.clips.Play(clip);
}

// The belt is refilled early in the clip, while the gunner is still seen feeding it.
engine::Routine machinegun::setreload(float waitTime) {
    // A 2 s clip refills the magazine after 2 × 0.35 = 0.7 s.
    return MagazineReload(flags, magazine, links, waitTime, 0.35f);
}

void machinegun::onstart() {
    sounds.Stop();
    gun.StopSound();
    if (BeginWeaponDraw(*this)) FinishWeaponDraw(*this);
}

void machinegun::doNormal() { onstart(); }

void machinegun::doRetract() { links.clips.Play(hideAnim); }

engine::Routine machinegun::setThrowGrenade() { return links.arms.ThrowGrenade(flags); }

engine::Routine machinegun::setMelee() { return links.arms.Swing(flags); }

void machinegun::pickAmmo(int inventoryAmmo) { magazine.ammo = inventoryAmmo; }

void machinegun::Fields(engine::FieldVisitor& v) {
    ListWeaponFields(v, this);
    v.field("profile", profile);
    gun.Fields(v);
    v.field("fireAnimSpeed", fireAnimSpeed);
    v.field("reloadSound", reloadSound);
    v.field("reload2Sound", reload2Sound);
    v.field("reloadAnim", reloadAnim);
    v.field("reload2Anim", reload2Anim);
    // The names count from 1 while the array counts from 0, so belt[0] is listed as bullet1.
    for (int i = 0; i < kBeltLength; ++i) v.field("bullet" + std::to_string(i + 1), belt[i]);
    v.field("nextbullet", nextbullet);
    v.field("smoothdamping", smoothdamping);
}

}  // namespace game
