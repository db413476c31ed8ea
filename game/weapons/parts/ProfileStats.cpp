#include "game/weapons/parts/ProfileStats.h"

#include "game/economy/WeaponProfile.h"
#include "game/weapons/parts/Magazine.h"
#include "game/weapons/parts/ShotTuning.h"

namespace game {

void TakeBaseStats(const WeaponProfile& profile, ShotTuning& outTuning, Magazine& outMagazine) {
    outTuning.damage = static_cast<float>(profile.damage);
    outMagazine.currentammo = profile.ammo;
    outTuning.range = static_cast<float>(profile.range);
}

void TakeUpgradedStats(WeaponProfile& profile, ShotTuning& outTuning, Magazine& outMagazine) {
    outTuning.damage = profile.GetDamage();
    outMagazine.currentammo = profile.GetAmmo();
    outTuning.range = static_cast<float>(profile.range);
}

}  // namespace game
