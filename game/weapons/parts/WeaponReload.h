#pragma once
// The magazine reload routine shared by the magazine-fed controllers: locks switching,
// climbing and aiming, refills after `refillShare` of `waitTime` (scaled seconds) and reports
// the new reserve to the selector, and unlocks when `waitTime` has passed. Its first step runs
// inside the call that starts it, so `isreloading` is set when `reload` returns. The three
// structs belong to the controller that owns the routine.
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

struct Magazine;
struct WeaponFlags;
struct WeaponLinks;

engine::Routine MagazineReload(WeaponFlags& ioFlags, Magazine& ioMagazine, const WeaponLinks& links, float waitTime,
                               float refillShare);

/// Hides `magazineModel` for `waitTime` scaled seconds (the first half of a reload).
engine::Routine HideMagazine(engine::Handle<engine::GameObject> magazineModel, float waitTime);

}  // namespace game
