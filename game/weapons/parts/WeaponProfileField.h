#pragma once
// A weapon controller's `profile` field reads as the profile's weapon name; writing a name
// (or id) picks that shared profile when the profiles are loaded, and none clears it.
#include "engine/core/FieldTraits.h"
#include "game/economy/ProfileRef.h"

namespace engine {
template <>
struct FieldTraits<game::WeaponProfileRef> {
    static Value get(const game::WeaponProfileRef& profile);
    static bool set(game::WeaponProfileRef& field, const Value& value);
};
}  // namespace engine
