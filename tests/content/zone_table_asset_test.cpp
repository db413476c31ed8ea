#include <gtest/gtest.h>

#include "content/scenes/ZombieTemplates.h"
#include "game/core/ContentPath.h"
#include "game/gameplay/ZoneTableAsset.h"

namespace {

using game::ReadZoneTable;

int WaveTotal(const game::Levels& l) {
    // Later waves grow by 3 … 5; 4 on average.
    int total = 0;
    for (int w = 0; w < l.waves; ++w) total += l.zombies_per_wave + 4 * w;
    return total;
}

TEST(ZoneTableAsset, TheShippedTableHasFiveZonesOfFiveLevelsThatClimbFairly) {
    const int templates = static_cast<int>(content::OrdinaryZombies().size());
    auto table = game::LoadZoneTable(game::ContentPath("data/zones.json"), templates);
    ASSERT_TRUE(table) << table.error();
    ASSERT_EQ(table->size(), 5u);
    int previousFirst = 0;
    for (std::size_t z = 0; z < table->size(); ++z) {
        const auto& levels = (*table)[z].levels;
        ASSERT_EQ(levels.size(), 5u) << (*table)[z].zone;
        // A zone never gets easier as it goes on, nor starts easier than the zone before.
        EXPECT_GE(WaveTotal(levels[0]), previousFirst) << "zone " << z;
        previousFirst = WaveTotal(levels[0]);
        for (std::size_t i = 1; i < levels.size(); ++i)
            EXPECT_GE(WaveTotal(levels[i]), WaveTotal(levels[i - 1])) << "zone " << z << " level " << i;
    }
    EXPECT_EQ((*table)[0].levels[0].maxZombies, 1) << "the first level uses the plainest zombie only";
}

struct BadCase {
    const char* json;
    const char* message;
};

class ZoneTableErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ZoneTableErrors, NameTheFileTheEntryAndTheProblemInOneLine) {
    auto table = ReadZoneTable(nlohmann::json::parse(GetParam().json), "zones.json", 2);
    ASSERT_FALSE(table);
    EXPECT_NE(table.error().find(GetParam().message), std::string::npos) << table.error();
    EXPECT_EQ(table.error().find('\n'), std::string::npos);
    EXPECT_EQ(table.error().rfind("zones.json: ", 0), 0u) << table.error();
}

constexpr const char* kLevels3 =
    R"({"maxZombies": 1, "waves": 1, "zombies_per_wave": 5}, {"maxZombies": 1, "waves": 1, "zombies_per_wave": 5},
       {"maxZombies": 1, "waves": 1, "zombies_per_wave": 5})";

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
        BadCase{R"({"zones": [{"levels": [{"maxZombies": 1, "waves": 1, "zombies_per_wave": 5}]}]})",
                "zones[0].zone"}));

TEST(ZoneTableAsset, TargetsOfFourAreFineBeforeTheBossLevels) {
    auto table = ReadZoneTable(nlohmann::json::parse(std::string(R"({"zones": [{"zone": "A", "levels": [)") + kLevels3 +
                                                     R"(]}]})"),
                               "zones.json", 2);
    ASSERT_TRUE(table) << table.error();
    auto early = ReadZoneTable(
        nlohmann::json::parse(
            R"({"zones": [{"zone": "A", "levels": [{"maxZombies": 1, "waves": 2, "zombies_per_wave": 4},
               {"maxZombies": 1, "waves": 2, "zombies_per_wave": 1}, {"maxZombies": 1, "waves": 1, "zombies_per_wave": 4},
               {"maxZombies": 1, "waves": 1, "zombies_per_wave": 1}]}]})"),
        "zones.json", 2);
    EXPECT_TRUE(early) << early.error() << " (a single wave of 1 never reaches 4)";
}

TEST(ZoneTableAsset, AMissingFileIsAnErrorNamingIt) {
    auto table = game::LoadZoneTable(game::ContentPath("data/no_such_zones.json"), 2);
    ASSERT_FALSE(table);
    EXPECT_NE(table.error().find("no_such_zones.json"), std::string::npos) << table.error();
}

}  // namespace
