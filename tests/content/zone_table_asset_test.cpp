/*
 * Checks the zone table reader from two sides. The shipped data/zones.json is loaded from the
 * content path and held to balance rules: the size of the table, rising difficulty and rising
 * entry prices. Small tables written in the tests go straight to ReadZoneTable, which needs no
 * file on disk, to pin down its defaults and its error texts. Both routes take the number of
 * zombie templates as the upper limit for maxZombies. Success is asserted before a table is
 * indexed, because a failed result holds an error instead of zones.
 */
#include <gtest/gtest.h>

#include "content/scenes/ZombieTemplates.h"
#include "game/core/ContentPath.h"
#include "game/gameplay/ZoneTableAsset.h"

namespace {

using game::ReadZoneTable;

// Estimates how many zombies a level asks for, as a single number by which levels can be compared.
// With 3 waves and zombies_per_wave 5 the sum is 5 + 9 + 13 = 27; a level with no waves gives 0.
int WaveTotal(const game::Levels& l) {
    // Later waves grow by 3 … 5; 4 on average.
    int total = 0;
    for (int w = 0; w < l.waves; ++w) total += l.zombies_per_wave + 4 * w;
    return total;
}

TEST(ZoneTableAsset, TheShippedTableHasFiveZonesOfFiveLevelsThatClimbFairly) {
    // The limit comes from the real template list, so a level in the shipped file that asks for
    // more kinds than exist makes the load fail here.
    const int templates = static_cast<int>(content::OrdinaryZombies().size());
    auto table = game::LoadZoneTable(game::ContentPath("data/zones.json"), templates);
    ASSERT_TRUE(table) << table.error();
    ASSERT_EQ(table->size(), 5u);
    // Starting at 0 lets the first zone pass the comparison with a zone before it.
    int previousFirst = 0;
    for (std::size_t z = 0; z < table->size(); ++z) {
        const auto& levels = (*table)[z].levels;
        // An assertion, since levels[0] is read next and would be out of bounds in an empty list.
        ASSERT_EQ(levels.size(), 5u) << (*table)[z].zone;
        // A zone never gets easier as it goes on, nor starts easier than the zone before.
        EXPECT_GE(WaveTotal(levels[0]), previousFirst) << "zone " << z;
        // Zones are compared by their first levels alone, so a zone may open easier than the last
        // level of the zone before it.
        previousFirst = WaveTotal(levels[0]);
        for (std::size_t i = 1; i < levels.size(); ++i)
            EXPECT_GE(WaveTotal(levels[i]), WaveTotal(levels[i - 1])) << "zone " << z << " level " << i;
    }
    EXPECT_EQ((*table)[0].levels[0].maxZombies, 1) << "the first level uses the plainest zombie only";
}

TEST(ZoneTableAsset, TheFirstZoneIsFreeAndEachLaterOneAsksMoreOfThePlayer) {
    auto table = game::LoadZoneTable(game::ContentPath("data/zones.json"),
                                     static_cast<int>(content::OrdinaryZombies().size()));
    ASSERT_TRUE(table) << table.error();
    const game::ZoneEntryTerms& first = (*table)[0].entry;
    EXPECT_TRUE(first.permaUnlocked);
    EXPECT_EQ(first.player_Level_Needed, 1) << "a new player can play";
    // Starts at 1 because each zone is compared with its predecessor; z is unsigned, so z - 1
    // would wrap around at 0.
    for (std::size_t z = 1; z < table->size(); ++z) {
        const game::ZoneEntryTerms& e = (*table)[z].entry;
        const game::ZoneEntryTerms& before = (*table)[z - 1].entry;
        EXPECT_FALSE(e.permaUnlocked) << "zone " << z;
        EXPECT_GT(e.player_Level_Needed, before.player_Level_Needed) << "zone " << z;
        EXPECT_GT(e.gold_Needed, before.gold_Needed) << "zone " << z;
        EXPECT_GT(e.cash_Needed, before.cash_Needed) << "zone " << z;
        // Travel points may stay equal from one zone to the next, while the player level, gold and
        // cash above must strictly rise.
        EXPECT_GE(e.travelpoints_Needed, before.travelpoints_Needed) << "zone " << z;
    }
}

TEST(ZoneTableAsset, AZoneWithoutEntryTermsIsOpenToEveryone) {
    // The zone has no "entry" object at all, so the values checked below are the defaults:
    // permanently open, from player level 1. An entry that is present but lacks permaUnlocked is
    // an error instead, as one of the bad cases shows.
    auto table = ReadZoneTable(
        nlohmann::json::parse(
            R"({"zones": [{"zone": "A", "levels": [{"maxZombies": 1, "waves": 1, "zombies_per_wave": 5}]}]})"),
        "zones.json", 2);
    ASSERT_TRUE(table) << table.error();
    EXPECT_TRUE((*table)[0].entry.permaUnlocked);
    EXPECT_EQ((*table)[0].entry.player_Level_Needed, 1);
}

// One rejected table: the JSON text, and a part of the error expected for it. The message need not
// be the whole error, so wording after the quoted part can change without breaking the case.
struct BadCase {
    const char* json;
    const char* message;
};

class ZoneTableErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ZoneTableErrors, NameTheFileTheEntryAndTheProblemInOneLine) {
    // The text must be well-formed JSON, because parse throws on a syntax error before the table
    // reader is reached. The limit of 2 templates is what makes maxZombies 3 a bad value in the
    // cases below.
    auto table = ReadZoneTable(nlohmann::json::parse(GetParam().json), "zones.json", 2);
    ASSERT_FALSE(table);
    EXPECT_NE(table.error().find(GetParam().message), std::string::npos) << table.error();
    EXPECT_EQ(table.error().find('\n'), std::string::npos);
    // rfind with position 0 can match only at the very start, so this tests for a prefix: the file
    // name given to ReadZoneTable has to lead the message.
    EXPECT_EQ(table.error().rfind("zones.json: ", 0), 0u) << table.error();
}

// Three level objects without the surrounding brackets, to be spliced into a "levels" array.
constexpr const char* kLevels3 =
    R"({"maxZombies": 1, "waves": 1, "zombies_per_wave": 5}, {"maxZombies": 1, "waves": 1, "zombies_per_wave": 5},
       {"maxZombies": 1, "waves": 1, "zombies_per_wave": 5})";

// Paths in the messages count from zero, so levels[3] is the fourth level. The first two cases
// depend on position: a target of 4 is refused at levels[3], and at levels[4] a first wave of 1 is
// refused because growth of 3 brings the second wave to 1 + 3 = 4. Valid levels fill the places
// before them, so that the level under test lands on the right index and is the first to fail.
INSTANTIATE_TEST_SUITE_P(
    Tables, ZoneTableErrors,
    ::testing::Values(
        BadCase{R"({"zones": [{"zone": "A", "levels": [{"maxZombies": 1, "waves": 1, "zombies_per_wave": 5},
                {"maxZombies": 1, "waves": 1, "zombies_per_wave": 5}, {"maxZombies": 1, "waves": 1,
                "zombies_per_wave": 5}, {"maxZombies": 1, "waves": 2, "zombies_per_wave": 4}]}]})",
                "zones[0].levels[3]: zombies_per_wave is 4"},
        BadCase{R"({"zones": [{"zone": "A", "levels": [{"maxZombies": 1, "waves": 1, "zombies_per_wave": 5},
                {"maxZombies": 1, "waves": 1, "zombies_per_wave": 5}, {"maxZombies": 1, "waves": 1,
                "zombies_per_wave": 5}, {"maxZombies": 1, "waves": 1, "zombies_per_wave": 5},
                {"maxZombies": 1, "waves": 2, "zombies_per_wave": 1}]}]})",
                "zones[0].levels[4]: zombies_per_wave 1 lets the second wave"},
        BadCase{R"({"zones": [{"zone": "A", "levels": [{"maxZombies": 3, "waves": 1, "zombies_per_wave": 5}]}]})",
                "zones[0].levels[0].maxZombies"},
        BadCase{R"({"zones": [{"zone": "A", "levels": [{"maxZombies": 1, "waves": 0, "zombies_per_wave": 5}]}]})",
                "zones[0].levels[0].waves"},
        BadCase{R"({"zones": [{"zone": "A", "levels": [{"maxZombies": 1, "waves": 1}]}]})",
                "zones[0].levels[0].zombies_per_wave"},
        BadCase{R"({"zones": [{"zone": "A", "levels": []}]})", "zones[0]: levels is empty"},
        BadCase{R"({"zones": []})", "zones is empty"},
        BadCase{R"({"zones": [{"zone": "A", "entry": {"permaUnlocked": false, "player_Level_Needed": 2,
                "cash_Needed": 100}, "levels": [{"maxZombies": 1, "waves": 1, "zombies_per_wave": 5}]}]})",
                "zones[0].entry: a zone that is not permanently open needs a gold price"},
        BadCase{R"({"zones": [{"zone": "A", "entry": {"permaUnlocked": true, "player_Level_Needed": 0},
                "levels": [{"maxZombies": 1, "waves": 1, "zombies_per_wave": 5}]}]})",
                "zones[0].entry.player_Level_Needed"},
        BadCase{R"({"zones": [{"zone": "A", "entry": {"permaUnlocked": false, "player_Level_Needed": 2,
                "cash_Needed": 100, "gold_Needed": -5}, "levels": [{"maxZombies": 1, "waves": 1,
                "zombies_per_wave": 5}]}]})",
                "zones[0].entry.gold_Needed"},
        BadCase{R"({"zones": [{"zone": "A", "entry": {"player_Level_Needed": 2},
                "levels": [{"maxZombies": 1, "waves": 1, "zombies_per_wave": 5}]}]})",
                "zones[0].entry.permaUnlocked"},
        BadCase{R"({"zones": [{"levels": [{"maxZombies": 1, "waves": 1, "zombies_per_wave": 5}]}]})",
                "zones[0].zone"}));

TEST(ZoneTableAsset, TargetsOfFourAreFineBeforeTheBossLevels) {
    // The std::string around the first piece is required: two plain character pointers cannot be
    // joined with +.
    auto table = ReadZoneTable(
        nlohmann::json::parse(std::string(R"({"zones": [{"zone": "A", "levels": [)") + kLevels3 + R"(]}]})"),
        "zones.json", 2);
    ASSERT_TRUE(table) << table.error();
    // The counterpart of the first two bad cases. Levels 0 and 2 have a target of 4, and level 1
    // can reach it in its second wave (1 + 3), yet they pass because they come before levels[3].
    // Level 3 is under the stricter rule but has one wave of 1, so no growth applies.
    auto early = ReadZoneTable(
        nlohmann::json::parse(
            R"({"zones": [{"zone": "A", "levels": [{"maxZombies": 1, "waves": 2, "zombies_per_wave": 4},
               {"maxZombies": 1, "waves": 2, "zombies_per_wave": 1}, {"maxZombies": 1, "waves": 1, "zombies_per_wave": 4},
               {"maxZombies": 1, "waves": 1, "zombies_per_wave": 1}]}]})"),
        "zones.json", 2);
    EXPECT_TRUE(early) << early.error() << " (a single wave of 1 never reaches 4)";
}

TEST(ZoneTableAsset, AMissingFileIsAnErrorNamingIt) {
    // The error must carry the file's name, so that a wrong content path can be recognised from
    // the message alone.
    auto table = game::LoadZoneTable(game::ContentPath("data/no_such_zones.json"), 2);
    ASSERT_FALSE(table);
    EXPECT_NE(table.error().find("no_such_zones.json"), std::string::npos) << table.error();
}

}  // namespace
