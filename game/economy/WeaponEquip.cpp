/*
 * Translates between the stored equip keys and the isEquipped flags of the shared profiles.
 * StoreEquip writes the keys first and then recomputes every flag from them, so the weapon that
 * leaves the slot loses its flag without being looked up.
 */
#include "game/economy/WeaponEquip.h"

#include "game/core/GameConfiguration.h"
#include "game/economy/Profiles.h"

namespace game {

using Keys = GameConfiguration;

bool IsEquippedByKeys(const WeaponProfile& profile) {
    if (!profile.isPrimary) return profile.weaponIndex == Keys::GetIntegerGameKeyValue(Keys::secondaryWeapon);
    const bool sniperClass = WeaponCatalogue::PrimaryListFor(Keys::GetStringGameKeyValue(Keys::primaryClass)) ==
                             WeaponList::Sniper;
    // Index alone is ambiguous, because the assault and sniper lists both count from 0: assault 1
    // and sniper 1 differ only in class.
    return profile.isSniper == sniperClass && profile.weaponIndex == Keys::GetIntegerGameKeyValue(Keys::primaryWeapon);
}

void StoreEquip(const WeaponProfile& profile) {
    if (profile.isPrimary) {
        Keys::SetStringGameKeyValue(Keys::primaryClass, std::string(profile.WeaponClass()));
        Keys::SetIntegerGameKeyValue(Keys::primaryWeapon, profile.weaponIndex);
    } else {
        Keys::SetIntegerGameKeyValue(Keys::secondaryWeapon, profile.weaponIndex);
    }
    LoadEquipFlags();
}

void LoadEquipFlags() {
    // Keys written by StoreEquip remain stored even when there are no profiles to flag yet.
    if (!Profiles::IsLoaded()) return;
    for (WeaponList list : kWeaponLists)
        for (WeaponProfile& profile : Profiles::Get().weapons().list(list))
            profile.isEquipped = IsEquippedByKeys(profile);
}

}  // namespace game
