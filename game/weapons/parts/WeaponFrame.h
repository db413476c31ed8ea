#pragma once
// The steps of a weapon controller's frame and draw that are the same in all six classes.
// The classes share no base; these templates read the members every one of them has under
// the same names, stated by the WeaponController concept, so each class's Update and onstart
// read as its own sequence of these steps plus its departures.
#include <concepts>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/weapons/parts/GunParts.h"
#include "game/weapons/parts/Magazine.h"
#include "game/weapons/parts/ShotTuning.h"
#include "game/weapons/parts/WeaponControls.h"
#include "game/weapons/parts/WeaponEffects.h"
#include "game/weapons/parts/WeaponFlags.h"
#include "game/weapons/parts/WeaponLinks.h"
#include "game/weapons/parts/WeaponPose.h"
#include "game/weapons/parts/WeaponSounds.h"
#include "game/weapons/raycastfire.h"

namespace game {

/// What every weapon controller has under the same names: the shared parts the steps read and
/// write, and the operations the selector's messages and the steps call.
template <class W>
concept WeaponController = std::derived_from<W, engine::Component> && requires(W& w, int ammo) {
    requires std::same_as<decltype(w.weaponName), std::string>;
    requires std::same_as<decltype(w.links), WeaponLinks>;
    requires std::same_as<decltype(w.pose), WeaponPose>;
    requires std::same_as<decltype(w.sounds), WeaponSounds>;
    requires std::same_as<decltype(w.tuning), ShotTuning>;
    requires std::same_as<decltype(w.magazine), Magazine>;
    requires std::same_as<decltype(w.flags), WeaponFlags>;
    requires std::same_as<decltype(w.cases), SpentCases>;
    requires std::same_as<decltype(w.readyAnim), engine::AnimationClipRef>;
    requires std::same_as<decltype(w.hideAnim), engine::AnimationClipRef>;
    { w.InitStats() } -> std::same_as<void>;
    { w.onstart() } -> std::same_as<void>;
    { w.doNormal() } -> std::same_as<void>;
    { w.doRetract() } -> std::same_as<void>;
    { w.pickAmmo(ammo) } -> std::same_as<void>;
    { w.fire() } -> std::same_as<void>;
    { w.reload() } -> std::same_as<void>;
    { w.setThrowGrenade() } -> std::same_as<engine::Routine>;
    { w.setMelee() } -> std::same_as<engine::Routine>;
};

/// A controller with one gun whose action is worked after each shot (the pump and bolt steps).
template <class W>
concept SingleGunController = WeaponController<W> && requires(W& w, float delay) {
    requires std::same_as<decltype(w.gun), GunParts>;
    { w.flashthemuzzle() } -> std::same_as<engine::Routine>;
    { w.ejectshell(delay) } -> std::same_as<engine::Routine>;
};

/// The frame's opening steps: the "Reload" button, the fields of view, the spread handed to
/// the hit scan (chosen by the previous frame's pose), the HUD's magazine count, then the
/// grenade and melee requests (after the reload, whose clip refuses them).
template <WeaponController Weapon>
void BeginWeaponFrame(Weapon& w) {
    if (ReloadRequested(w.input(), w.magazine)) w.reload();
    w.pose.StepFieldsOfView(w.time().deltaTime);
    if (raycastfire* hitScan = w.links.weaponfirer.get()) hitScan->inaccuracy = w.tuning.inaccuracy;
    w.links.ReportAmmo(w.magazine.currentammo);
    if (TakeGrenadeRequest(w.input(), w.flags, w.links.clips, w.links.inventory.get(), w.time().timeSinceLevelLoad))
        w.StartCoroutine(w.setThrowGrenade());
    if (MeleeRequested(w.input(), w.flags, w.links.clips)) w.StartCoroutine(w.setMelee());
}

/// The pose and tilt of the model; `loweringStep` is the class's lowering move per
/// application, applied `loweringRepeats` times.
template <WeaponController Weapon>
PoseBranch PoseWeaponFrame(Weapon& w, float loweringStep, int loweringRepeats = 1) {
    const float dt = w.time().deltaTime;
    const PoseStep step{w.links.Running(), AimHeld(w.input()), loweringStep, loweringRepeats};
    const PoseBranch branch = w.pose.Step(w.transform(), w.flags, w.tuning, step, dt);
    w.pose.StepTilt(w.transform(), dt);
    return branch;
}

/// An empty magazine: the click while the reserve is empty too, else a reload.
template <WeaponController Weapon>
void EmptyMagazineFrame(Weapon& w, bool fireHeld, bool holdBlocksReload) {
    if (w.magazine.currentammo > 0) return;
    if (w.magazine.ammo <= 0) w.sounds.EmptyWeapon(w.flags, fireHeld, holdBlocksReload);
    else w.reload();
}

/// The closing step: while the weapon may fire and is not reloading, the crosshair follows
/// `crosshairShown` and held fire shoots; otherwise the crosshair is hidden.
template <WeaponController Weapon>
void FireWeaponFrame(Weapon& w, bool crosshairShown) {
    if (!w.flags.isreloading && w.flags.canfire) {
        w.links.ShowAim(crosshairShown);
        if (FireHeld(w.input())) w.fire();
    } else {
        w.links.ShowAim(false);
    }
}

/// The part of the draw before the ready sound: the hit scan takes this weapon's values, the
/// first draw adds the authored reserve to the selector, the crosshair and clips stop, and an
/// arm action cut off by a holster is put away. Returns false when a reload was cut off by a
/// holster: it is resumed instead (reload refuses while `isreloading`, so the weapon stays in
/// the reloading state) and the ready sequence does not run.
template <WeaponController Weapon>
bool BeginWeaponDraw(Weapon& w) {
    if (raycastfire* hitScan = w.links.HitScan()) w.tuning.CopyTo(*hitScan);
    w.links.TakeInventory(w.magazine.ammo);
    w.links.ShowAim(false);
    w.links.clips.StopAll();
    w.links.arms.PutAway(w.flags);
    if (w.flags.isreloading) {
        w.reload();
        return false;
    }
    return true;
}

/// The ready sequence's end: the magazine model shown (for the classes that have one), the
/// ready sound and clip, aiming and firing allowed.
template <WeaponController Weapon>
void FinishWeaponDraw(Weapon& w, const engine::Handle<engine::GameObject>& magazineModel = {}) {
    if (engine::GameObject* shown = magazineModel.get()) shown->SetActive(true);
    w.sounds.PlayHandling(w.sounds.readySound);
    w.links.clips.Play(w.readyAnim);
    w.flags.canaim = true;
    w.flags.canfire = true;
}

/// The shot of a pump or bolt action, inside its `setfire` routine: muzzle flash, hit scan,
/// shot sound, shot clip, one cartridge less; then the wait for the shot clip.
template <SingleGunController Weapon>
engine::Routine ActionShot(Weapon& w) {
    w.StartCoroutine(w.flashthemuzzle());
    if (raycastfire* hitScan = w.links.weaponfirer.get()) hitScan->fire();
    PlayShot(w.gun.fireAudioSource.get(), w.sounds.fireSound, w.random(), 0.9f, 0.1f);
    w.links.clips.Play(w.gun.fireAnim);
    w.magazine.currentammo -= 1;
    co_await engine::Wait::Seconds(w.links.clips.Length(w.gun.fireAnim));
}

/// The action cycled after a shot: `sound` on the handling source, the cycle clip, a spent
/// case, and the wait for the clip.
template <SingleGunController Weapon>
engine::Routine CycleAction(Weapon& w, engine::AnimationClipRef clip, engine::ClipRef sound) {
    w.sounds.PlayHandling(sound);
    w.links.clips.Play(clip);
    w.StartCoroutine(w.ejectshell(w.cases.shellejectdelay));
    co_await engine::Wait::Seconds(w.links.clips.Length(clip));
}

/// The first frame: the magazine size is the magazine count the stats gave, both fields of
/// view aim at their normal values, every clip stops, and the weapon is drawn.
template <WeaponController Weapon>
void StartWeapon(Weapon& w) {
    w.magazine.clipSize = w.magazine.currentammo;
    w.pose.NormalView();
    w.links.clips.StopAll();
    w.onstart();
}

/// The fields every controller has, then the operations every controller answers by name
/// (the selector's messages and the actions). Each class lists its own fields after these.
template <WeaponController Weapon>
void ListWeaponFields(engine::FieldVisitor& v, Weapon* w) {
    v.field("weaponName", w->weaponName);
    w->pose.Fields(v);
    w->sounds.Fields(v);
    w->tuning.Fields(v);
    v.field("readyAnim", w->readyAnim);
    v.field("hideAnim", w->hideAnim);
    w->cases.Fields(v);
    w->magazine.Fields(v);
    w->flags.Fields(v);
    w->links.Fields(v);
    v.op("InitStats", w, &Weapon::InitStats);
    v.op("onstart", w, &Weapon::onstart);
    v.op("doNormal", w, &Weapon::doNormal);
    v.op("doRetract", w, &Weapon::doRetract);
    v.op("pickAmmo", w, &Weapon::pickAmmo);
    v.op("fire", w, &Weapon::fire);
    v.op("reload", w, &Weapon::reload);
}

}  // namespace game
