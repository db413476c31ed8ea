/*
 * Turns a weapon's profile and the values in the key store into the damage, range and magazine
 * count used in play. The arsenal's values are read first, and damage and clip then pass through
 * the profile's upgrade scaling.
 */
#include "game/weapons/parts/ProfileStats.h"

#include <algorithm>

#include "game/core/KeyAccess.h"
#include "game/economy/WeaponProfile.h"
#include "game/economy/WeaponStoreKeys.h"
#include "game/weapons/parts/Magazine.h"
#include "game/weapons/parts/ShotTuning.h"

namespace game {

namespace {
int StoredAtLeast(const std::string& key, int base) {
    // With a base of 30, a stored 0 gives 30 and a stored 45 gives 45.
    return std::max(base, KeyStoreAccessors::GetIntegerGameKeyValue(key));
}
}  // namespace

void TakeStoredUpgrades(WeaponProfile& profile, int damage, int clip, ShotTuning& outTuning, Magazine& outMagazine) {
    // Must come before the two Upgraded calls, which scale by the values loaded here.
    profile.LoadStatValues();
    outTuning.damage = profile.UpgradedDamage(damage);
    // Only the count is written; StartWeapon later takes clipSize from it, so the stats must be in
    // place before the weapon's first frame.
    outMagazine.currentammo = profile.UpgradedAmmo(clip);
}

void TakeStoredStats(WeaponProfile& profile, ShotTuning& outTuning, Magazine& outMagazine) {
    TakeStoredUpgrades(profile, StoredAtLeast(WeaponStoreKeys::Damage(profile.id), profile.damage),
                       StoredAtLeast(WeaponStoreKeys::Clip(profile.id), profile.ammo), outTuning, outMagazine);
    outTuning.range = static_cast<float>(StoredAtLeast(WeaponStoreKeys::Range(profile.id), profile.range));
}

}  // namespace game
