/*
 * Supplies the keys and lookups that ProfileRef resolves through. Both lookups test IsLoaded
 * first, because Profiles::Get would otherwise load the content as a side effect.
 */
#include "game/economy/ProfileRef.h"

#include "game/economy/Profiles.h"

namespace game {

const std::string& ProfileKey(const WeaponProfile& profile) { return profile.id; }

EnemyType ProfileKey(const EnemyProfile& profile) { return profile.type; }

WeaponProfile* FindProfile(const std::string& id) {
    return Profiles::IsLoaded() ? Profiles::Get().weapons().findById(id) : nullptr;
}

EnemyProfile* FindProfile(EnemyType type) {
    if (!Profiles::IsLoaded()) return nullptr;
    EnemyProfileSet& enemies = Profiles::Get().enemies();
    const auto index = static_cast<std::size_t>(type);
    // A negative value becomes a huge index in the cast, so this single comparison rejects it too.
    return index < enemies.size() ? &enemies[index] : nullptr;
}

}  // namespace game
