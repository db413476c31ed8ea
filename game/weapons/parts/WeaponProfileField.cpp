/*
 * Converts between a weapon profile reference and a field value, using the weapon name as the key.
 */
#include "game/weapons/parts/WeaponProfileField.h"

#include <string>

#include "game/economy/Profiles.h"
#include "game/economy/WeaponProfile.h"

namespace engine {

Value FieldTraits<game::WeaponProfileRef>::get(const game::WeaponProfileRef& profile) {
    return profile ? Value(profile->weaponName) : Value();
}

bool FieldTraits<game::WeaponProfileRef>::set(game::WeaponProfileRef& field, const Value& value) {
    if (value.isNone()) {
        field = nullptr;
        return true;
    }
    const auto name = value.as<std::string>();
    // A refused write returns before the assignment, so the field keeps its earlier profile when
    // the value, the loaded state or the name fails.
    if (!name || !game::Profiles::IsLoaded()) return false;
    game::WeaponProfile* found = game::Profiles::Get().weapon(*name);
    if (!found) return false;
    field = found;
    return true;
}

}  // namespace engine
