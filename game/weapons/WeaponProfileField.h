#pragma once
// A weapon controller's `profile` field reads as the profile's weapon name; writing a name
// (or id) picks that shared profile when the profiles are loaded, and none clears it.
#include "engine/core/FieldTraits.h"

namespace game {
struct WeaponProfile;
}

namespace engine {
template <>
struct FieldTraits<game::WeaponProfile*> {
    static Value get(const game::WeaponProfile* profile);
    static bool set(game::WeaponProfile*& field, const Value& value);
};
}  // namespace engine
