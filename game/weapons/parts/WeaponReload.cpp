/*
 * Holds the two timed routines of a reload, one for state and one for the magazine model, each
 * keeping its own time.
 */
#include "game/weapons/parts/WeaponReload.h"

#include "engine/core/GameObject.h"
#include "game/weapons/parts/Magazine.h"
#include "game/weapons/parts/WeaponFlags.h"
#include "game/weapons/parts/WeaponLinks.h"

namespace game {

engine::Routine MagazineReload(WeaponFlags& ioFlags, Magazine& ioMagazine, const WeaponLinks& links, float waitTime,
                               float refillShare) {
    links.AllowSwitchAndClimb(false);
    ioFlags.canaim = false;
    ioFlags.isreloading = true;
    // With waitTime 3 and refillShare 0.5 the refill comes at 1.5 s and the unlock at 3 s.
    co_await engine::Wait::Seconds(waitTime * refillShare);
    ioMagazine.Refill();
    links.ReportReserve(ioMagazine.ammo);
    co_await engine::Wait::Seconds(waitTime * (1 - refillShare));
    ioFlags.canaim = true;
    ioFlags.isreloading = false;
    links.AllowSwitchAndClimb(true);
}

engine::Routine HideMagazine(engine::Handle<engine::GameObject> magazineModel, float waitTime) {
    if (engine::GameObject* go = magazineModel.get()) go->SetActive(false);
    co_await engine::Wait::Seconds(waitTime);
    // The handle is resolved again because the object may have gone during the wait.
    if (engine::GameObject* go = magazineModel.get()) go->SetActive(true);
}

}  // namespace game
