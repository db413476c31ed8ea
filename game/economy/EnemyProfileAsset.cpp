/*
 * Turns the zombie JSON into a complete set of checked profiles, or into an error message.
 * ReadEnemyProfiles walks the entries and ReadProfile fills and checks each one, while two
 * FirstUse tables shared by all entries catch repeated types and panel numbers. Later steps rely
 * on values read earlier, so reading stops at several points once the reader has failed. The set
 * is returned only when no check has failed.
 */
#include "game/economy/EnemyProfileAsset.h"

#include "engine/core/JsonReader.h"
#include "game/economy/FirstUse.h"

namespace game {

namespace {

using engine::JsonReader;

// Generous caps: a value beyond them is an authoring slip.
constexpr int kMaxAmount = 1'000'000;
constexpr float kMaxMultiply = 100.0f;
constexpr float kMaxStat = 100'000.0f;

// The kind is the suffix of the three keys: "Shards" reads currentMinShards, currentMidShards and
// currentMaxShards. Equal bounds pass, so 5, 5, 5 describes a fixed drop.
void ReadDropRange(const JsonReader& r, const char* kind, int& min, int& mid, int& max) {
    const std::string k(kind);
    r.readInRange("currentMin" + k, min, 0, kMaxAmount);
    r.readInRange("currentMid" + k, mid, 0, kMaxAmount);
    r.readInRange("currentMax" + k, max, 0, kMaxAmount);
    // After a failed read the numbers may not come from the asset, so their order says nothing.
    if (r.failed()) return;
    if (min > mid || mid > max)
        r.fail(k + " drops must be ordered min <= mid <= max (" + std::to_string(min) + ", " + std::to_string(mid) +
               ", " + std::to_string(max) + ")");
}

void ReadProfile(const JsonReader& r, EnemyProfile& p) {
    r.read("MaxLevel", p.MaxLevel, false);
    r.readInRange("zombieIndex", p.zombieIndex, 0, static_cast<int>(kEnemyTypes.size()) - 1);
    std::string typeName;
    r.read("type", typeName);
    // Without this stop, a type name that could not be read would go on to be parsed as if it were
    // an authored one.
    if (r.failed()) return;
    auto type = ParseEnemyType(typeName);
    if (!type) return r.fail("type \"" + typeName + "\" is not a zombie type (Regular, Mid, Brute or Pilot)");
    p.type = *type;
    r.read("zombieDescription", p.zombieDescription);
    r.read("upgradePageImage", p.upgradePageImage.name);
    r.read("buttonImage", p.buttonImage.name);
    r.readInRange("healthMultiply", p.healthMultiply, 0.0f, kMaxMultiply);
    r.readInRange("maxHealth", p.maxHealth, 1.0f, kMaxStat);
    r.readInRange("xpReward", p.xpReward, 0, kMaxAmount);
    r.readInRange("attackPower", p.attackPower, 0.0f, kMaxStat);
    r.readInRange("shardsToUpgrade", p.shardsToUpgrade, 0, kMaxAmount, false);
    r.readInRange("shardsToUpgradeBaseValue", p.shardsToUpgradeBaseValue, 0, kMaxAmount);
    r.read("enemyLevelCost", p.enemyLevelCost);
    if (r.failed()) return;
    if (p.enemyLevelCost.empty()) return r.fail("enemyLevelCost needs at least one level step");
    for (std::size_t i = 0; i < p.enemyLevelCost.size(); ++i)
        if (p.enemyLevelCost[i] < 0) return r.fail("enemyLevelCost[" + std::to_string(i) + "] is a negative price");
    // The price list bounds the level, so it has to be read and found non-empty before
    // currentLevel. Three prices allow levels 0 to 3.
    const int highest = static_cast<int>(p.enemyLevelCost.size());
    r.readInRange("currentLevel", p.currentLevel, 0, highest);
    ReadDropRange(r, "Shards", p.currentMinShards, p.currentMidShards, p.currentMaxShards);
    ReadDropRange(r, "TravelPoints", p.currentMinTravelPoints, p.currentMidTravelPoints, p.currentMaxTravelPoints);
    ReadDropRange(r, "Blueprints", p.currentMinBlueprints, p.currentMidBlueprints, p.currentMaxBlueprints);
    ReadDropRange(r, "Fragments", p.currentMinFragments, p.currentMidFragments, p.currentMaxFragments);
    r.readInRange("currentMaxCash", p.currentMaxCash, 0, kMaxAmount);
    r.readInRange("currentMaxXP", p.currentMaxXP, 0, kMaxAmount);
    if (r.failed()) return;
    // With three prices, the flag is accepted only together with level 3. Level 3 without the flag
    // also passes, because SetLevel raises it when the levels are loaded.
    if (p.MaxLevel && p.currentLevel != highest)
        return r.fail("MaxLevel is set below the highest level " + std::to_string(highest));
    // A type whose level key was never written plays at level 0, one step below the authored values.
    if (p.maxHealth - p.healthMultiply * 100.0f <= 0.0f)
        return r.fail("maxHealth must exceed healthMultiply x 100, or a level-0 zombie starts dead");
    // ComputeAttackDamage at level 0 yields the base minus one healthMultiply. With healthMultiply
    // 2, an attackPower of 2 gives 0 and passes, while 1.5 gives -0.5 and is rejected.
    if (p.attackPower - p.healthMultiply < 0.0f)
        return r.fail("attackPower must be at least healthMultiply, or a level-0 zombie heals the player");
    // Has to follow the reads of maxHealth and attackPower. Without it both base values stay 0 and
    // the Compute methods would grow from nothing.
    p.CaptureBaseValues();
}

}  // namespace

engine::Result<EnemyProfileSet> ReadEnemyProfiles(const nlohmann::json& asset, const std::string& source) {
    JsonReader top(asset, source);
    EnemyProfileSet set{};
    FirstUse types, panels;
    top.forEach("profiles", [&](const JsonReader& r, std::size_t i) {
        const std::string entry = "profiles[" + std::to_string(i) + "]";
        EnemyProfile p;
        ReadProfile(r, p);
        // A rejected entry must not claim anything: its type may still be the default Regular,
        // which would block the real Regular entry.
        if (r.failed()) return;
        const std::string name = EnemyTypeName(p.type);
        if (auto first = types.claim(name, entry); !first.empty())
            return r.fail("type " + name + " is already profiled by " + first);
        if (auto first = panels.claim(std::to_string(p.zombieIndex), entry); !first.empty())
            return r.fail("zombieIndex " + std::to_string(p.zombieIndex) + " is already used by " + first);
        // The slot comes from the type, not from the position in the file, so a Brute entry listed
        // first still lands in slot 2. The name and index were used above, before the profile is
        // moved away.
        set[static_cast<std::size_t>(p.type)] = std::move(p);
    });
    // A rejected entry has claimed no type, so looking for missing types after a failure would
    // also report that entry's type as absent.
    if (!top.failed())
        for (EnemyType type : kEnemyTypes)
            if (!types.contains(EnemyTypeName(type))) top.fail("no profile for type " + EnemyTypeName(type));
    if (top.failed()) return engine::Result<EnemyProfileSet>::Error(top.error());
    return set;
}

engine::Result<EnemyProfileSet> LoadEnemyProfiles(const std::filesystem::path& file) {
    auto parsed = engine::LoadJsonFile(file);
    if (!parsed) return engine::Result<EnemyProfileSet>::Error(parsed.error());
    return ReadEnemyProfiles(*parsed, file.filename().string());
}

}  // namespace game
