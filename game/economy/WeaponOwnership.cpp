/*
 * Treats a weapon as owned when either its stored key or its profile's flag says so. GrantWeapon
 * sets both, while LoadWeaponOwnership only ever sets flags and clears none, so a weapon authored
 * unlocked stays owned without a key.
 */
#include "game/economy/WeaponOwnership.h"

#include "game/core/KeyAccess.h"
#include "game/economy/Profiles.h"
#include "game/economy/WeaponStoreKeys.h"

namespace game {

namespace {
WeaponProfile* SharedProfile(std::string_view id) {
    // Null before the profiles are loaded, when ownership rests on the key alone.
    return Profiles::IsLoaded() ? Profiles::Get().weapon(id) : nullptr;
}
}  // namespace

bool IsWeaponOwned(std::string_view id) {
    if (WeaponStoreKeys::IsOwned(id)) return true;
    const WeaponProfile* profile = SharedProfile(id);
    return profile && profile->isUnlocked;
}

void GrantWeapon(std::string_view id) {
    KeyStoreAccessors::SetIntegerGameKeyValue(WeaponStoreKeys::Owned(id), 1);
    if (WeaponProfile* profile = SharedProfile(id)) profile->isUnlocked = true;
}

void LoadWeaponOwnership() {
    if (!Profiles::IsLoaded()) return;
    for (WeaponList list : kWeaponLists)
        for (WeaponProfile& profile : Profiles::Get().weapons().list(list))
            if (WeaponStoreKeys::IsOwned(profile.id)) profile.isUnlocked = true;
}

}  // namespace game
