#pragma once
// A weapon controller's stats in play. Two upgrade paths are stored and both count: the
// arsenal's current damage, clip and range under the weapon's identifier (WeaponStoreKeys.h),
// and the selection screen's stat upgrades under the profile's stat keys, which scale the
// damage (stat 0) and the clip (stat 2); genericShooter's reload reads stat 1 itself. The stat
// keys are read here, when the level builds its weapons, so what was bought in any earlier run
// reaches the level whichever screens the player opened. The range is never scaled.
namespace game {

struct Magazine;
struct ShotTuning;
struct WeaponProfile;

/// Loads the profile's stored stat values, then takes the arsenal's stored damage, clip and
/// range for `profile.id` (never below the profile's base values: a store that never showed the
/// weapon holds none, a reward may hold less) and scales damage and clip by the upgrades.
void TakeStoredStats(WeaponProfile& profile, ShotTuning& outTuning, Magazine& outMagazine);
/// Loads the profile's stored stat values and scales the given damage and clip by them.
void TakeStoredUpgrades(WeaponProfile& profile, int damage, int clip, ShotTuning& outTuning, Magazine& outMagazine);

}  // namespace game
