/*
 * Turns the zone JSON into a ZoneTable and rejects data that could not be played. LoadZoneTable
 * parses the file and hands it to ReadZoneTable, which walks the zones and their levels and lets
 * ReadEntry and ReadLevel fill one record each. Problems are recorded on the readers during the
 * walk, and the outcome is decided once at the end from the top reader.
 */
#include "game/gameplay/ZoneTableAsset.h"

#include "engine/core/JsonReader.h"

namespace game {

namespace {

using engine::JsonReader;

// Generous caps: beyond them a value is an authoring slip.
constexpr int kMaxWaves = 50;
constexpr int kMaxWaveSize = 500;
// The smallest growth of a wave; a first wave of 1 makes the second exactly 4.
constexpr int kLeastGrowth = 3;
constexpr int kMaxPlayerLevel = 1000;
constexpr int kMaxPrice = 10'000'000;

// A zone without the object keeps the ZoneEntryTerms defaults: permanently open, from level 1, at
// no price.
void ReadEntry(const JsonReader& z, ZoneEntryTerms& out) {
    if (!z.has("entry")) return;
    const JsonReader e = z.child("entry");
    e.read("permaUnlocked", out.permaUnlocked);
    e.readInRange("player_Level_Needed", out.player_Level_Needed, 1, kMaxPlayerLevel);
    e.readInRange("travelpoints_Needed", out.travelpoints_Needed, 0, kMaxPrice, false);
    e.readInRange("cash_Needed", out.cash_Needed, 0, kMaxPrice, false);
    e.readInRange("gold_Needed", out.gold_Needed, 0, kMaxPrice, false);
    // Either way of paying must cost something, or a paid zone would be free by that way.
    if (!e.failed() && !out.permaUnlocked && (out.gold_Needed == 0 || out.cash_Needed == 0))
        e.fail("a zone that is not permanently open needs a gold price and a cash price above 0");
}

void ReadLevel(const JsonReader& r, std::size_t index, int ordinaryTemplates, Levels& out) {
    r.readInRange("maxZombies", out.maxZombies, 1, ordinaryTemplates);
    r.readInRange("waves", out.waves, 1, kMaxWaves);
    r.readInRange("zombies_per_wave", out.zombies_per_wave, 1, kMaxWaveSize);
    r.read("level", out.level, false);
    // The boss rules below compare values, so they need fields that were read without failure;
    // index counts from 0 within the zone.
    if (r.failed() || index < kFirstBossLevel) return;
    if (out.zombies_per_wave == kBossSpawn)
        return r.fail(
            "zombies_per_wave is 4 on a level with a boss; the fourth spawn brings the boss, so "
            "the wave would never reach its target");
    // A first wave of 1 can be followed by 1 + 3 = 4, while 2 already leads to 5 or more. A single
    // wave has no second target and passes.
    if (out.waves > 1 && out.zombies_per_wave + kLeastGrowth == kBossSpawn)
        return r.fail(
            "zombies_per_wave 1 lets the second wave's target be 4 on a level with a boss; the wave "
            "would never reach its target");
}

}  // namespace

engine::Result<ZoneTable> ReadZoneTable(const nlohmann::json& asset, const std::string& source, int ordinaryTemplates) {
    JsonReader top(asset, source);
    ZoneTable table;
    // With no templates the range for maxZombies would run from 1 to 0, which no value meets.
    if (ordinaryTemplates < 1) top.fail("there are no ordinary zombie templates to draw from");
    top.forEach("zones", [&](const JsonReader& z, std::size_t) {
        ZoneTableEntry entry;
        z.read("zone", entry.zone);
        ReadEntry(z, entry.entry);
        z.forEach("levels", [&](const JsonReader& l, std::size_t i) {
            Levels level;
            ReadLevel(l, i, ordinaryTemplates, level);
            entry.levels.push_back(level);
        });
        if (!z.failed() && entry.levels.empty()) z.fail("levels is empty; a zone needs at least one level");
        // The entry is added even after a failure; the check of top below keeps a half-read table
        // from being returned.
        table.push_back(std::move(entry));
    });
    if (!top.failed() && table.empty()) top.fail("zones is empty");
    if (top.failed()) return engine::Result<ZoneTable>::Error(top.error());
    return table;
}

engine::Result<ZoneTable> LoadZoneTable(const std::filesystem::path& file, int ordinaryTemplates) {
    auto parsed = engine::LoadJsonFile(file);
    if (!parsed) return engine::Result<ZoneTable>::Error(parsed.error());
    return ReadZoneTable(*parsed, file.filename().string(), ordinaryTemplates);
}

}  // namespace game
