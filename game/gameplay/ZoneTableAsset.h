#pragma once
// Loads the zone table data asset (content/data/zones.json):
//
//     {"zones": [{"zone": "Street",
//                 "entry": {"permaUnlocked": false, "player_Level_Needed": 3, "cash_Needed": 400,
//                           "travelpoints_Needed": 4, "gold_Needed": 10},
//                 "levels": [{"maxZombies": 1, "waves": 1, "zombies_per_wave": 5}, ...]}, ...]}
//
// one entry per zone in zone order, each with its levels in play order (the Levels field
// names as keys) and the terms of entering it from the map (ZoneEntryTerms field names; a zone
// without "entry" is open to everyone). Validation rejects, with one line naming the file, the
// entry and the problem: a missing or mistyped field, a zone without levels, a number out of range
// (maxZombies beyond the ordinary templates there are), and a level of index 3 or more whose
// waves could reach a target of exactly 4 (the boss that joins the fourth spawn would carry
// the count past the target, and that wave would never stop spawning), and a paid zone without
// both a gold and a cash price.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "game/gameplay/Levels.h"
#include "game/gameplay/ZoneEntryTerms.h"

namespace game {

struct ZoneTableEntry {
    std::string zone;
    ZoneEntryTerms entry;
    std::vector<Levels> levels;
};

using ZoneTable = std::vector<ZoneTableEntry>;

/// Reads an already parsed asset; `source` names it in messages; `ordinaryTemplates` is the
/// number of ordinary zombie templates a level may draw from.
engine::Result<ZoneTable> ReadZoneTable(const nlohmann::json& asset, const std::string& source, int ordinaryTemplates);
/// Parses and reads a file; messages name the file by its file name.
engine::Result<ZoneTable> LoadZoneTable(const std::filesystem::path& file, int ordinaryTemplates);

}  // namespace game
