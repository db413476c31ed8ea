/*
 * Computes upgraded damage and clip size from fractional stats, and moves those stats between the
 * profile and the float keys named by StatKey. A stat index outside the vector reads as 0 or an
 * empty key, or changes nothing. UpgradeStat only returns the new value, so the caller has to
 * assign it before SaveStatValue can store it.
 */
#include "game/economy/WeaponProfile.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/KeyAccess.h"

namespace game {

namespace {

int TruncateSaturating(float v) {
    // Converting NaN or an out-of-range float to int is undefined behaviour, so these cases are
    // settled before the cast.
    if (std::isnan(v)) return 0;
    // The bound is 2^31, which a float holds exactly; the largest int, 2147483647, has no exact
    // float, hence the comparison with >= against the next value up.
    if (v >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(v);
}

bool ValidIndex(const std::vector<WeaponProfile::Stats>& stats, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < stats.size();
}

}  // namespace

float WeaponProfile::statValue(int index) const {
    return ValidIndex(weaponStats, index) ? weaponStats[static_cast<std::size_t>(index)].currentStatValue : 0.0f;
}

float WeaponProfile::UpgradeStat(float value) const { return upgradeFactor + value; }

float WeaponProfile::GetNextUpgrade(float value) const { return upgradeFactor + value; }

float WeaponProfile::UpgradedDamage(int baseDamage) const {
    const float base = static_cast<float>(baseDamage);
    // With a base of 40 and a damage stat of 0.25 this gives 40 + 10 = 50.
    return base + statValue(kDamageStat) * base;
}

int WeaponProfile::UpgradedAmmo(int baseAmmo) const {
    const float base = static_cast<float>(baseAmmo);
    // A base of 15 with a clip stat of 0.25 gives 18.75, which becomes 18 rounds.
    return TruncateSaturating(base + statValue(kClipStat) * base);
}

float WeaponProfile::GetDamage() {
    currentDamage = UpgradedDamage(damage);
    return currentDamage;
}

int WeaponProfile::GetAmmo() {
    currentAmmo = UpgradedAmmo(ammo);
    return currentAmmo;
}

void WeaponProfile::GetNextFragmentCount(int index) {
    if (!ValidIndex(weaponStats, index)) return;
    int& cost = weaponStats[static_cast<std::size_t>(index)].fragmentsToUpgrade;
    // Added in 64 bits so that the sum cannot overflow before it is clamped.
    int64_t grown = static_cast<int64_t>(cost) + fragmentsUpgradeFactor;
    if (grown > std::numeric_limits<int32_t>::max()) grown = std::numeric_limits<int32_t>::max();
    if (grown < std::numeric_limits<int32_t>::min()) grown = std::numeric_limits<int32_t>::min();
    cost = static_cast<int>(grown);
}

std::string WeaponProfile::StatKey(int index) const {
    if (!ValidIndex(weaponStats, index)) return {};
    return weaponName + weaponStats[static_cast<std::size_t>(index)].name;
}

void WeaponProfile::LoadStatValues() {
    // A stat without a stored key becomes 0 here, even if the asset gave it another starting
    // value.
    for (std::size_t i = 0; i < weaponStats.size(); ++i)
        weaponStats[i].currentStatValue = KeyStoreAccessors::GetFloatGameKeyValue(StatKey(static_cast<int>(i)));
}

void WeaponProfile::SaveStatValue(int index) const {
    if (!ValidIndex(weaponStats, index)) return;
    KeyStoreAccessors::SetFloatGameKeyValue(StatKey(index),
                                            weaponStats[static_cast<std::size_t>(index)].currentStatValue);
}

}  // namespace game
