#pragma once
// Loads the zombie profiles data asset (content/data/zombies.json): {"profiles": [ ... ]}, one
// entry per zombie type with the EnemyProfile field names as keys. Validation rejects, with
// one line naming the file, the entry and the problem: a missing or mistyped field, a value
// out of range, a type profiled twice or not at all, a panel index used twice, drop ranges not
// ordered min <= mid <= max, a level beyond the price list, and numbers that would turn a
// level-0 zombie (the level of a type whose key was never written) harmless or healing.
#include <array>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "game/economy/EnemyProfile.h"

namespace game {

/// The four profiles, indexed by the EnemyType value.
using EnemyProfileSet = std::array<EnemyProfile, kEnemyTypes.size()>;

/// Reads an already parsed asset; `source` names it in messages. Captures the base values.
engine::Result<EnemyProfileSet> ReadEnemyProfiles(const nlohmann::json& asset, const std::string& source);
/// Parses and reads a file; messages name the file by its file name.
engine::Result<EnemyProfileSet> LoadEnemyProfiles(const std::filesystem::path& file);

}  // namespace game
