/*
 * Builds the weapon key names by joining id and suffix with no separator, so "smg" and "clip" give
 * "smgclip", and reads or raises the integers stored under them. Renaming a suffix would orphan
 * values already saved under the old key.
 */
#include "game/economy/WeaponStoreKeys.h"

#include "game/core/KeyAccess.h"

namespace game::WeaponStoreKeys {

namespace {
std::string Join(std::string_view id, std::string_view suffix) {
    std::string key(id);
    key += suffix;
    return key;
}
}  // namespace

std::string Owned(std::string_view id) { return std::string(id); }
std::string Damage(std::string_view id) { return Join(id, "damage"); }
std::string Clip(std::string_view id) { return Join(id, "clip"); }
std::string Range(std::string_view id) { return Join(id, "range"); }
std::string UpgradeLevel(std::string_view id) { return Join(id, "upgradeLevel"); }
bool IsOwned(std::string_view id) { return KeyStoreAccessors::GetIntegerGameKeyValue(Owned(id)) == 1; }

void RaiseStat(const std::string& key, int value) {
    // With 30 stored, a value of 25 or 30 writes nothing, while 40 replaces it.
    if (KeyStoreAccessors::GetIntegerGameKeyValue(key) < value) KeyStoreAccessors::SetIntegerGameKeyValue(key, value);
}

}  // namespace game::WeaponStoreKeys
