#pragma once
// A weapon controller's stats from its profile: the base values (most classes, at creation)
// or the upgraded ones (genericShooter, at its first frame). The range is never upgraded.
namespace game {

struct Magazine;
struct ShotTuning;
struct WeaponProfile;

/// Damage, magazine count and range from the profile's base integers.
void TakeBaseStats(const WeaponProfile& profile, ShotTuning& outTuning, Magazine& outMagazine);
/// Damage from GetDamage, magazine count from GetAmmo (both with the upgrades), the range.
void TakeUpgradedStats(WeaponProfile& profile, ShotTuning& outTuning, Magazine& outMagazine);

}  // namespace game
