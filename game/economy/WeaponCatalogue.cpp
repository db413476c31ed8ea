/*
 * Maps each list value to its name and its vector, and looks profiles up by position, id or
 * display name. The lookups return pointers into the vectors, so adding profiles to a list can
 * leave earlier results dangling.
 */
#include "game/economy/WeaponCatalogue.h"

namespace game {

std::string_view WeaponListName(WeaponList list) {
    switch (list) {
        case WeaponList::Assault: return "assault";
        case WeaponList::Sniper: return "sniper";
        case WeaponList::Pistols: return "pistols";
    }
    return "unknown";
}

std::vector<WeaponProfile>& WeaponCatalogue::list(WeaponList which) {
    switch (which) {
        case WeaponList::Sniper: return sniper;
        case WeaponList::Pistols: return pistols;
        case WeaponList::Assault: break;
    }
    // Assault breaks out of the switch to here, so a value outside the enum also yields a valid
    // reference.
    return assault;
}

const std::vector<WeaponProfile>& WeaponCatalogue::list(WeaponList which) const {
    // The cast only lets this overload share the switch above, which modifies nothing; the result
    // is const again for the caller.
    return const_cast<WeaponCatalogue*>(this)->list(which);
}

WeaponProfile* WeaponCatalogue::at(WeaponList which, int index) {
    auto& profiles = list(which);
    if (index < 0 || static_cast<std::size_t>(index) >= profiles.size()) return nullptr;
    return &profiles[static_cast<std::size_t>(index)];
}

WeaponProfile* WeaponCatalogue::findById(std::string_view id) {
    for (WeaponList which : kWeaponLists)
        for (auto& p : list(which))
            if (p.id == id) return &p;
    return nullptr;
}

WeaponProfile* WeaponCatalogue::find(std::string_view idOrName) {
    if (WeaponProfile* byId = findById(idOrName)) return byId;
    for (WeaponList which : kWeaponLists)
        for (auto& p : list(which))
            if (p.weaponName == idOrName) return &p;
    return nullptr;
}

WeaponList WeaponCatalogue::PrimaryListFor(std::string_view weaponClass) {
    return weaponClass == "sniper" ? WeaponList::Sniper : WeaponList::Assault;
}

}  // namespace game
