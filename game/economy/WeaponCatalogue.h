#pragma once
// Every weapon profile, in the three lists the weapon selector and the selection screen index:
// assault and sniper weapons for the primary slot, pistols for the secondary slot. A profile's
// `weaponIndex` is its position in its list.
#include <array>
#include <string_view>
#include <vector>

#include "game/economy/WeaponProfile.h"

namespace game {

enum class WeaponList { Assault, Sniper, Pistols };

inline constexpr std::array<WeaponList, 3> kWeaponLists = {WeaponList::Assault, WeaponList::Sniper,
                                                           WeaponList::Pistols};

/// The weapon controller classes a profile may name in `controllerClass`.
inline constexpr std::array<std::string_view, 6> kWeaponControllerClasses = {
    "genericShooter", "machinegun", "sniper", "shotgun", "blaster", "akimboShooter"};

/// The list's name in the data asset: "assault", "sniper" or "pistols".
std::string_view WeaponListName(WeaponList list);

struct WeaponCatalogue {
    std::vector<WeaponProfile> assault;
    std::vector<WeaponProfile> sniper;
    std::vector<WeaponProfile> pistols;

    std::vector<WeaponProfile>& list(WeaponList which);
    const std::vector<WeaponProfile>& list(WeaponList which) const;
    /// The profile at `index` of a list; null outside it.
    WeaponProfile* at(WeaponList which, int index);
    /// The profile whose `id` or `weaponName` equals `idOrName` (ids first); null when none.
    WeaponProfile* find(std::string_view idOrName);
    WeaponProfile* findById(std::string_view id);
    /// The primary list the selector takes for a stored "weaponClass": the sniper list for
    /// exactly "sniper", the assault list for anything else (including "null").
    static WeaponList PrimaryListFor(std::string_view weaponClass);
};

}  // namespace game
