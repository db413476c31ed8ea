#pragma once
// The four zombie types. Their value names appear in stored keys and on screen exactly as
// spelled, so the names below are part of the save format.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class EnemyType : int32_t { Regular = 0, Mid = 1, Brute = 2, Pilot = 3 };

inline constexpr std::array<EnemyType, 4> kEnemyTypes = {EnemyType::Regular, EnemyType::Mid, EnemyType::Brute,
                                                         EnemyType::Pilot};

/// "Regular", "Mid", "Brute" or "Pilot"; an out-of-range value reads as its number.
std::string EnemyTypeName(EnemyType type);
/// The type whose name is exactly `name`; none for anything else.
std::optional<EnemyType> ParseEnemyType(std::string_view name);
/// The key store key of the type's level: "enemy_level" + " " + name ("enemy_level Brute").
/// No default is written for it, so an absent key reads as level 0.
std::string LevelKey(EnemyType type);

}  // namespace game
