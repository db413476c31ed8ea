/*
 * Builds a PlayerProfile from JSON, going from the content path to the file parse to the field
 * checks, with failures passed up as an error Result. The thresholds are read before the level
 * because their count bounds it. The reader's failure state is tested again after the last field,
 * so a profile that failed a check is not returned.
 */
#include "game/menu/PlayerProfileAsset.h"

#include <limits>

#include "engine/core/JsonReader.h"
#include "game/core/ContentPath.h"

namespace game {

namespace {

using engine::JsonReader;

constexpr int kMaxInt = std::numeric_limits<int>::max();
// As a float this literal rounds up to 2147483648, one above kMaxInt.
constexpr float kMaxXP = 2'147'483'647.0f;

void ReadThresholds(const JsonReader& top, std::vector<int>& thresholds) {
    top.read("pointsToLevelUp", thresholds);
    // The loop below indexes `thresholds` by position in the JSON array, so it must not run after
    // a failed read.
    if (top.failed()) return;
    if (thresholds.size() < 2) return top.fail("pointsToLevelUp needs at least two thresholds");
    top.forEach("pointsToLevelUp", [&](const JsonReader& r, std::size_t i) {
        const int at = thresholds[i];
        if (i == 0 && at != 0) return r.fail("the first threshold must be 0, so that every XP amount has a level");
        // Equal neighbours fail too: 0, 100, 100 is refused at index 2.
        if (i > 0 && at <= thresholds[i - 1])
            r.fail(std::to_string(at) + " is not above the threshold before it (" + std::to_string(thresholds[i - 1]) +
                   ")");
    });
}

}  // namespace

engine::Result<PlayerProfile> ReadPlayerProfile(const nlohmann::json& asset, const std::string& source) {
    JsonReader top(asset, source);
    PlayerProfile p;
    top.read("profile", p.profile);
    ReadThresholds(top, p.pointsToLevelUp);
    // Skipped after a failure, since an empty list would make the upper bound -1. Five thresholds
    // allow levels 1 to 4.
    if (!top.failed())
        top.readInRange("currentLevel", p.currentLevel, 1, static_cast<int>(p.pointsToLevelUp.size()) - 1, false);
    top.readInRange("currentXP", p.currentXP, 0.0f, kMaxXP, false);
    top.readInRange("currentShards", p.currentShards, 0, kMaxInt, false);
    top.readInRange("currentTravelPoints", p.currentTravelPoints, 0, kMaxInt, false);
    top.readInRange("currentFragments", p.currentFragments, 0, kMaxInt, false);
    top.readInRange("currentBlueprints", p.currentBlueprints, 0, kMaxInt, false);
    top.readInRange("currentCash", p.currentCash, 0, kMaxInt, false);
    top.readInRange("currentGold", p.currentGold, 0, kMaxInt, false);
    if (top.failed()) return engine::Result<PlayerProfile>::Error(top.error());
    return p;
}

engine::Result<PlayerProfile> LoadPlayerProfile(const std::filesystem::path& file) {
    auto parsed = engine::LoadJsonFile(file);
    if (!parsed) return engine::Result<PlayerProfile>::Error(parsed.error());
    return ReadPlayerProfile(*parsed, file.filename().string());
}

engine::Result<PlayerProfile> LoadPlayerProfileContent() {
    return LoadPlayerProfile(ContentPath("data/player_profile.json"));
}

}  // namespace game
