#pragma once
// One ownership rule for the arsenal and the weapon selection screen: the weapon's store key
// (its identifier holding 1) is the record that persists. The shared profile's `isUnlocked`
// mirrors it, so a weapon bought in the arsenal, granted by a daily reward or unlocked on the
// selection screen is owned in all of them. A profile authored unlocked (the starting pistol
// and smg) is owned whatever the key says.
#include <string_view>

namespace game {

/// Whether the player owns the weapon of identifier `id`.
bool IsWeaponOwned(std::string_view id);
/// Stores 1 under the weapon's key and marks its shared profile unlocked.
void GrantWeapon(std::string_view id);
/// Marks unlocked every shared profile whose store key says it is owned.
void LoadWeaponOwnership();

}  // namespace game
