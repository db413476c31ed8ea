#pragma once
// Loads the weapon catalogue data asset (content/data/weapons.json): {"assault": [...],
// "sniper": [...], "pistols": [...]}, each entry a WeaponProfile with its field names as keys
// (weaponStats entries with the Stats field names). Validation rejects, with one line naming
// the file, the entry and the problem: a missing or mistyped field, a value out of range, an
// unknown controller class, a profile whose weaponIndex, isPrimary or isSniper disagrees with
// the list it sits in, fewer than three stats, a repeated id or name, two weapons or stats
// sharing a key-store key, an equipped weapon that is locked or a second equipped weapon in a
// slot, and first assault or pistol entries (what a fresh player carries) that are not
// unlocked and equipped.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "game/economy/WeaponCatalogue.h"

namespace game {

/// Reads an already parsed asset; `source` names it in messages.
engine::Result<WeaponCatalogue> ReadWeaponCatalogue(const nlohmann::json& asset, const std::string& source);
/// Parses and reads a file; messages name the file by its file name.
engine::Result<WeaponCatalogue> LoadWeaponCatalogue(const std::filesystem::path& file);

}  // namespace game
