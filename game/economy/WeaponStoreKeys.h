#pragma once
// The weapon store's key schema, keyed by the weapon's identifier (the store record's weapon
// name, `WeaponProfile::id`). Written by the store, the daily rewards and the first-run
// defaults; read by the store, the gameplay weapon selector and the `blaster` controller.
#include <string>
#include <string_view>

namespace game::WeaponStoreKeys {

/// The identifier itself: 1 when the player owns the weapon; any other value means not owned.
std::string Owned(std::string_view id);
/// id + "damage", id + "clip", id + "range": the weapon's current store stats.
std::string Damage(std::string_view id);
std::string Clip(std::string_view id);
std::string Range(std::string_view id);
/// id + "upgradeLevel": the number of store upgrades bought (absent: 0).
std::string UpgradeLevel(std::string_view id);
/// Whether the key store says the player owns the weapon (its owned key holds exactly 1).
bool IsOwned(std::string_view id);
/// Stores `value` under the stat key unless the key already holds more: showing or upgrading
/// a weapon never takes back a stat a reward granted.
void RaiseStat(const std::string& key, int value);

}  // namespace game::WeaponStoreKeys
