/*
 * Converts a shared profile pointer to a name and back; a failed write leaves the field as it was.
 */
#include "game/weapons/WeaponProfileField.h"

#include <string>

#include "game/economy/Profiles.h"
#include "game/economy/WeaponProfile.h"

namespace engine {

// Null reads as none, which `set` accepts, so an empty field survives a round trip.
Value FieldTraits<game::WeaponProfile*>::get(const game::WeaponProfile* profile) {
    return profile ? Value(profile->weaponName) : Value();
}

bool FieldTraits<game::WeaponProfile*>::set(game::WeaponProfile*& field, const Value& value) {
    if (value.isNone()) {
        field = nullptr;
        return true;
    }
    const auto name = value.as<std::string>();
    // Checked before Get(), so a name that arrives too early is refused.
    if (!name || !game::Profiles::IsLoaded()) return false;
    game::WeaponProfile* found = game::Profiles::Get().weapon(*name);
    if (!found) return false;
    field = found;
    return true;
}

}  // namespace engine
