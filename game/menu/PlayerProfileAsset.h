#pragma once
// Loads the player profile data asset (content/data/player_profile.json): an object with the
// PlayerProfile field names as keys. "profile" and "pointsToLevelUp" are required; the level,
// XP and balances are optional (their defaults). Validation rejects, with one line naming the
// file, the entry and the problem: a mistyped field, a negative balance or XP, fewer than two
// thresholds, a first threshold other than 0 (every XP amount must have a level), thresholds
// that do not strictly ascend, and a level outside 1 … (thresholds − 1), the range the top
// bar's XP slider can show.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "game/menu/PlayerProfile.h"

namespace game {

/// Reads an already parsed asset; `source` names it in messages.
engine::Result<PlayerProfile> ReadPlayerProfile(const nlohmann::json& asset, const std::string& source);
/// Parses and reads a file; messages name the file by its file name.
engine::Result<PlayerProfile> LoadPlayerProfile(const std::filesystem::path& file);
/// content/data/player_profile.json.
engine::Result<PlayerProfile> LoadPlayerProfileContent();

}  // namespace game
