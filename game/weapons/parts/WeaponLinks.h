#pragma once
// What a weapon controller is connected to in the player rig: the authored scene objects, the
// components found on them, and what the controller tells them the same way in all six
// controllers (the recoil kick, the selector's crosshair, locks and counts). Its own clips and
// its grenade and melee arms are parts of it. Missing objects and components are skipped.
#include "engine/core/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "game/weapons/parts/WeaponArms.h"
#include "game/weapons/parts/WeaponClips.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class camerarotate;
class playercontroller;
class raycastfire;
class weaponselector;

struct WeaponLinks {
    /// Object carrying the vertical look `camerarotate`.
    engine::Handle<engine::GameObject> recoilCamera;
    /// Object carrying the hit scan `raycastfire`.
    engine::Handle<engine::GameObject> rayfirer;
    /// The player object (playercontroller and weaponselector).
    engine::Handle<engine::GameObject> player;

    engine::Handle<raycastfire> weaponfirer;
    engine::Handle<playercontroller> playercontrol;
    /// Found on the first draw (see TakeInventory).
    engine::Handle<weaponselector> inventory;
    engine::Handle<camerarotate> cameracontroller;

    WeaponArms arms;
    WeaponClips clips;

    /// The creation-time lookups; `weapon` is the controller's object.
    void Find(engine::GameObject& weapon);
    /// `weaponfirer` again from `rayfirer` when it is none.
    raycastfire* HitScan();
    /// The first draw only (while `inventory` is none): takes the selector from `player` and
    /// adds the weapon's authored reserve to its ammo table.
    void TakeInventory(int authoredReserve);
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

    void Fields(engine::FieldVisitor& v);
};

}  // namespace game
