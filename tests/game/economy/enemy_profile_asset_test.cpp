/*
 * Checks the zombie profile loader in two stages: reading JSON that is already parsed, and loading
 * a file from disk. Both return either the profiles, placed by enum value, or a one-line error.
 * Valid assets are checked field by field, broken ones by the exact error text, so rewording a
 * message in the loader means changing it here too.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/economy/EnemyProfileAsset.h"
#include "tests/game/economy/TestAssets.h"

namespace game {
namespace {

using nlohmann::json;
using test::BrokenAsset;
using test::ZombieAsset;

TEST(ZombieProfilesAsset, AValidAssetGivesEachTypeItsProfileWithItsBaseValues) {
    json asset = ZombieAsset();
    // Entry 2 is the Brute; giving it values unlike the other profiles exposes a mix-up between
    // entries.
    asset["profiles"][2]["maxHealth"] = 600;
    asset["profiles"][2]["attackPower"] = 15;
    asset["profiles"][2]["currentLevel"] = 3;
    auto loaded = ReadEnemyProfiles(asset, "zombies.json");
    // Stopping here on failure prints the loader's message and avoids reading a result that holds
    // no profiles.
    ASSERT_TRUE(loaded) << loaded.error();
    EnemyProfile& brute = (*loaded)[static_cast<std::size_t>(EnemyType::Brute)];
    EXPECT_EQ(brute.type, EnemyType::Brute);
    EXPECT_EQ(brute.zombieIndex, 2);
    EXPECT_EQ(brute.currentLevel, 3);
    EXPECT_EQ(brute.enemyLevelCost, (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(brute.currentMaxShards, 4);
    EXPECT_EQ(brute.buttonImage.name, "button");
    EXPECT_EQ(brute.currentMidTravelPoints, 1);
    // Level 3 is the top of the three price steps, yet the flag stays false because the asset does
    // not set it; reading the asset does not derive it from the level.
    EXPECT_FALSE(brute.MaxLevel);
    EXPECT_FLOAT_EQ(brute.baseMaxHealth, 600.0f);
    EXPECT_FLOAT_EQ(brute.baseAttackPower, 15.0f);
    // Levels above 1 each add healthMultiply x 100, so level 3 gives 600 + 2 x 50 = 700.
    EXPECT_FLOAT_EQ(brute.ComputeHealth(), 700.0f);
    // The second call must give 700 again: the sum starts from the base value, and building on the
    // raised one would give 800.
    EXPECT_FLOAT_EQ(brute.ComputeHealth(), 700.0f);
    for (EnemyType type : kEnemyTypes) EXPECT_EQ((*loaded)[static_cast<std::size_t>(type)].type, type);
}

TEST(ZombieProfilesAsset, ProfilesMayComeInAnyOrder) {
    json asset = ZombieAsset();
    // The list now starts with Pilot and ends with Regular, so slots 0 and 3 come out right only
    // if profiles are placed by type and not by list position.
    std::swap(asset["profiles"][0], asset["profiles"][3]);
    auto loaded = ReadEnemyProfiles(asset, "zombies.json");
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ((*loaded)[0].type, EnemyType::Regular);
    EXPECT_EQ((*loaded)[3].type, EnemyType::Pilot);
}

class ZombieProfilesAssetErrors : public testing::TestWithParam<BrokenAsset> {};

TEST_P(ZombieProfilesAssetErrors, AreOneLineNamingTheFileTheEntryAndTheProblem) {
    json asset = ZombieAsset();
    GetParam().change(asset);
    auto loaded = ReadEnemyProfiles(asset, "zombies.json");
    ASSERT_FALSE(loaded);
    // The whole text is compared, so a case must break just one rule; with two broken, the result
    // would depend on which the loader checks first.
    EXPECT_EQ(loaded.error(), GetParam().error);
    EXPECT_EQ(loaded.error().find('\n'), std::string::npos);
}

// Problems with a single field give its path, such as profiles[1].maxHealth, while rules that
// relate values name only the entry, and a type with no profile is reported at (top). Several
// cases sit right at a limit: level 4 is one above the three price steps, and maxHealth 50 equals
// 0.5 x 100, which already fails because it must be greater. Mid fragments of 4 break the order
// between 1 and 3, and attackPower 0.25 is below the multiply of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZombieProfilesAssetErrors,
    testing::Values(
        BrokenAsset{"no list", [](json& a) { a.erase("profiles"); }, "zombies.json: profiles: missing"},
        BrokenAsset{"missing field", [](json& a) { a["profiles"][1].erase("maxHealth"); },
                    "zombies.json: profiles[1].maxHealth: missing"},
        BrokenAsset{"mistyped field", [](json& a) { a["profiles"][2]["xpReward"] = "five"; },
                    "zombies.json: profiles[2].xpReward: expected a whole number"},
        BrokenAsset{"out of range", [](json& a) { a["profiles"][0]["currentLevel"] = 4; },
                    "zombies.json: profiles[0].currentLevel: expected a number from 0 to 3"},
        BrokenAsset{"negative multiply", [](json& a) { a["profiles"][0]["healthMultiply"] = -0.5; },
                    "zombies.json: profiles[0].healthMultiply: expected a number from 0 to 100"},
        BrokenAsset{"unknown type", [](json& a) { a["profiles"][3]["type"] = "Boss"; },
                    "zombies.json: profiles[3]: type \"Boss\" is not a zombie type (Regular, Mid, Brute or Pilot)"},
        BrokenAsset{"type twice", [](json& a) { a["profiles"][3]["type"] = "Mid"; },
                    "zombies.json: profiles[3]: type Mid is already profiled by profiles[1]"},
        BrokenAsset{"type missing", [](json& a) { a["profiles"].erase(3); },
                    "zombies.json: (top): no profile for type Pilot"},
        BrokenAsset{"panel twice", [](json& a) { a["profiles"][2]["zombieIndex"] = 0; },
                    "zombies.json: profiles[2]: zombieIndex 0 is already used by profiles[0]"},
        BrokenAsset{"unordered drops", [](json& a) { a["profiles"][1]["currentMidFragments"] = 4; },
                    "zombies.json: profiles[1]: Fragments drops must be ordered min <= mid <= max (1, 4, 3)"},
        BrokenAsset{"no level steps", [](json& a) { a["profiles"][0]["enemyLevelCost"] = json::array(); },
                    "zombies.json: profiles[0]: enemyLevelCost needs at least one level step"},
        BrokenAsset{"negative price", [](json& a) { a["profiles"][0]["enemyLevelCost"][1] = -200; },
                    "zombies.json: profiles[0]: enemyLevelCost[1] is a negative price"},
        BrokenAsset{"max level early", [](json& a) { a["profiles"][0]["MaxLevel"] = true; },
                    "zombies.json: profiles[0]: MaxLevel is set below the highest level 3"},
        BrokenAsset{"level 0 dead", [](json& a) { a["profiles"][0]["maxHealth"] = 50; },
                    "zombies.json: profiles[0]: maxHealth must exceed healthMultiply x 100, or a level-0 "
                    "zombie starts dead"},
        BrokenAsset{"level 0 heals", [](json& a) { a["profiles"][0]["attackPower"] = 0.25; },
                    "zombies.json: profiles[0]: attackPower must be at least healthMultiply, or a level-0 "
                    "zombie heals the player"},
        BrokenAsset{"entry not an object", [](json& a) { a["profiles"][1] = 7; },
                    "zombies.json: profiles[1]: expected an object"}),
    test::BrokenAssetName);

TEST(ZombieProfilesAssetFile, MalformedJsonIsReportedWithTheFileName) {
    const std::filesystem::path file = std::filesystem::path(ZEDLINE_TEST_BINARY_DIR) / "bad_zombies.json";
    // The trailing comma and the unclosed braces make the text invalid. The stream is a temporary,
    // so the file is flushed and closed at the end of this statement, before it is loaded.
    std::ofstream(file) << "{\"profiles\": [ {\"type\": \"Regular\", } ]";
    auto loaded = LoadEnemyProfiles(file);
    ASSERT_FALSE(loaded);
    // rfind with position 0 tests for a prefix. The byte number that follows is left open, and the
    // message starts with the bare file name, without its directory.
    EXPECT_EQ(loaded.error().rfind("bad_zombies.json: not valid JSON at byte ", 0), 0u) << loaded.error();
    std::filesystem::remove(file);
}

TEST(ZombieProfilesAssetFile, AMissingFileIsReportedWithTheFileName) {
    auto loaded = LoadEnemyProfiles(std::filesystem::path(ZEDLINE_TEST_BINARY_DIR) / "no_such_zombies.json");
    ASSERT_FALSE(loaded);
    // Only the start is fixed, so the loader may add a reason after it.
    EXPECT_EQ(loaded.error().rfind("no_such_zombies.json: cannot be read", 0), 0u) << loaded.error();
}

}  // namespace
}  // namespace game
