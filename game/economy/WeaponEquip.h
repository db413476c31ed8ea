#pragma once
// One equip record for the arsenal, the weapon selection screen and the level: the equip keys
// "weaponClass", "primary" and "secondary", which the gameplay weapon selector reads. A shared
// profile's `isEquipped` mirrors them, so what a screen marks "Equipped" is what the next level
// carries, after a restart too, and no slot ever shows two weapons equipped.
namespace game {

struct WeaponProfile;

/// Whether the equip keys name `profile` for its slot (a primary of the stored class at the
/// stored "primary" index, or a secondary at the stored "secondary" index).
bool IsEquippedByKeys(const WeaponProfile& profile);
/// Stores `profile` as the weapon of its slot and refreshes every shared profile's flag.
void StoreEquip(const WeaponProfile& profile);
/// Sets every shared profile's `isEquipped` from the equip keys.
void LoadEquipFlags();

}  // namespace game
