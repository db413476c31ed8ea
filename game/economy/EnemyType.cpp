/*
 * Converts zombie types to and from their names, and builds the key of a stored level from the
 * name.
 */
#include "game/economy/EnemyType.h"

#include "game/core/GameConfiguration.h"

namespace game {

namespace {
// Must keep the order of both the enumeration and kEnemyTypes: EnemyTypeName indexes it by value,
// and ParseEnemyType returns the type at the matching position.
constexpr std::array<std::string_view, 4> kNames = {"Regular", "Mid", "Brute", "Pilot"};
}  // namespace

std::string EnemyTypeName(EnemyType type) {
    auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return std::to_string(index);
    return std::string(kNames[static_cast<std::size_t>(index)]);
}

std::optional<EnemyType> ParseEnemyType(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return kEnemyTypes[i];
    return std::nullopt;
}

std::string LevelKey(EnemyType type) { return GameConfiguration::enemyLevel + " " + EnemyTypeName(type); }

}  // namespace game
