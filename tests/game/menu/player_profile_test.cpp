// The player profile record: the level its XP thresholds give, and its data asset.
#include "game/menu/PlayerProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/menu/PlayerProfileAsset.h"
#include "tests/game/economy/TestAssets.h"

namespace game {
namespace {

using nlohmann::json;
using test::BrokenAsset;

// Checks the player profile in two halves: the level worked out from XP, and the reading of a
// profile from JSON. ComputeLevel counts how many ascending thresholds the XP reaches, stores that
// count in currentLevel and returns it. The asset tests start from the valid object that
// ProfileAsset builds, pass it to ReadPlayerProfile directly or through a file, and look at either
// the filled profile or the error text. The error cases change one entry of that object and
// compare the complete message, so rewording a message in the reader means changing it here too.
struct LevelCase {
    float xp;
    int level;
};

// With thresholds 0, 100 and 300, an XP of 99.5 reaches one of them and gives level 1, exactly 100
// reaches two and gives level 2, and 1000 still gives 3 because the list ends there. The bounds
// are inclusive.
TEST(PlayerProfileLevel, IsOnePastTheLastThresholdTheXPReaches) {
    const LevelCase cases[] = {{0, 1}, {50, 1}, {99.5f, 1}, {100, 2}, {299, 2}, {300, 3}, {1000, 3}};
    for (const LevelCase& c : cases) {
        PlayerProfile p;
        p.pointsToLevelUp = {0, 100, 300};
        // Nine is a level that three thresholds cannot give, so the check on currentLevel passes
        // only if the call wrote the field.
        p.currentLevel = 9;
        EXPECT_EQ(p.ComputeLevel(c.xp), c.level) << c.xp << " XP";
        EXPECT_EQ(p.currentLevel, c.level) << c.xp << " XP";
    }
}

// When no threshold is reached there is no count to store, so the old level stands: 50 XP against
// a first threshold of 100 leaves 4 in place.
TEST(PlayerProfileLevel, BelowTheFirstThresholdTheLevelStaysAsItWas) {
    PlayerProfile p;
    p.pointsToLevelUp = {100, 300};
    p.currentLevel = 4;
    EXPECT_EQ(p.ComputeLevel(50), 4);
    EXPECT_EQ(p.ComputeLevel(120), 1) << "from the first threshold on the XP decides";
    // The expected 1 is what the call with 120 XP left behind, not a level worked out from -5, so
    // these three calls must stay in this order.
    EXPECT_EQ(p.ComputeLevel(-5), 1);
}

// Both calls use the same profile, so the drop from 3 to 2 shows that the earlier level does not
// act as a floor.
TEST(PlayerProfileLevel, FallsWithTheXPAsWellAsRising) {
    PlayerProfile p;
    p.pointsToLevelUp = {0, 100, 300};
    EXPECT_EQ(p.ComputeLevel(500), 3);
    EXPECT_EQ(p.ComputeLevel(150), 2);
}

// Builds a new object on each call, so a test can change its copy without touching another test.
// Its values differ from the defaults, which makes a field the reader skipped show up.
json ProfileAsset() {
    return json{{"profile", "Survivor"},    {"currentLevel", 2},
                {"currentXP", 120.5},       {"currentShards", 1},
                {"currentTravelPoints", 2}, {"currentFragments", 3},
                {"currentBlueprints", 4},   {"currentCash", 300},
                {"currentGold", 5},         {"pointsToLevelUp", {0, 100, 300}}};
}

TEST(PlayerProfileAsset, AValidAssetFillsEveryField) {
    auto loaded = ReadPlayerProfile(ProfileAsset(), "player_profile.json");
    ASSERT_TRUE(loaded) << loaded.error();
    const PlayerProfile& p = *loaded;
    EXPECT_EQ(p.profile, "Survivor");
    EXPECT_EQ(p.currentLevel, 2);
    EXPECT_FLOAT_EQ(p.currentXP, 120.5f);
    EXPECT_EQ(p.currentShards, 1);
    EXPECT_EQ(p.currentTravelPoints, 2);
    EXPECT_EQ(p.currentFragments, 3);
    EXPECT_EQ(p.currentBlueprints, 4);
    EXPECT_EQ(p.currentCash, 300);
    EXPECT_EQ(p.currentGold, 5);
    EXPECT_EQ(p.pointsToLevelUp, (std::vector<int>{0, 100, 300}));
}

// Name and thresholds are the two required entries, as the "missing" cases further down confirm.
// Without the others the profile starts at level 1 with no XP and no cash.
TEST(PlayerProfileAsset, TheLevelXPAndBalancesMayBeLeftOut) {
    json asset = json{{"profile", "New"}, {"pointsToLevelUp", {0, 10}}};
    auto loaded = ReadPlayerProfile(asset, "player_profile.json");
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ(loaded->currentLevel, 1);
    EXPECT_EQ(loaded->currentXP, 0);
    EXPECT_EQ(loaded->currentCash, 0);
}

// The same path is written twice, first with a repeated threshold and then with a valid asset. The
// expected message holds the file name without its directory, so it does not depend on where the
// tests are built.
TEST(PlayerProfileAsset, LoadsFromAFileNamedInItsMessages) {
    const auto dir = std::filesystem::path(ZEDLINE_TEST_BINARY_DIR) / "player_profile_asset_test";
    std::filesystem::create_directories(dir);
    const auto file = dir / "profile.json";
    {
        json asset = ProfileAsset();
        asset["pointsToLevelUp"] = {0, 100, 100};
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded. A named stream still open at the load could leave the text
        // in its buffer.
        std::ofstream(file) << asset.dump();
    }
    auto loaded = LoadPlayerProfile(file);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error(), "profile.json: pointsToLevelUp[2]: 100 is not above the threshold before it (100)");
    std::ofstream(file) << ProfileAsset().dump();
    EXPECT_TRUE(LoadPlayerProfile(file));
    // A file that does not exist must come back as a failed result like a bad asset does, not as
    // an exception.
    EXPECT_FALSE(LoadPlayerProfile(dir / "missing.json"));
}

class PlayerProfileAssetErrors : public testing::TestWithParam<BrokenAsset> {};

TEST_P(PlayerProfileAssetErrors, AreOneLineNamingTheFileTheEntryAndTheProblem) {
    json asset = ProfileAsset();
    // The change is applied to this test's own copy, after which exactly one thing is wrong and
    // the message can name just one entry.
    GetParam().change(asset);
    auto loaded = ReadPlayerProfile(asset, "player_profile.json");
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerProfileAssetErrors,
    testing::Values(
        BrokenAsset{"no name", [](json& a) { a.erase("profile"); }, "player_profile.json: profile: missing"},
        BrokenAsset{"no thresholds", [](json& a) { a.erase("pointsToLevelUp"); },
                    "player_profile.json: pointsToLevelUp: missing"},
        BrokenAsset{"one threshold", [](json& a) { a["pointsToLevelUp"] = {0}; },
                    "player_profile.json: (top): pointsToLevelUp needs at least two thresholds"},
        BrokenAsset{"first above zero",
                    [](json& a) {
                        // The list does ascend, so the rule that the first threshold is 0 is the
                        // one it breaks.
                        a["pointsToLevelUp"] = {10, 100};
                    },
                    "player_profile.json: pointsToLevelUp[0]: the first threshold must be 0, so that every XP amount "
                    "has a level"},
        BrokenAsset{"descending",
                    [](json& a) {
                        // The index in the message is that of the value that drops, here 100 at
                        // index 2, and the value in brackets is its predecessor.
                        a["pointsToLevelUp"] = {0, 300, 100};
                    },
                    "player_profile.json: pointsToLevelUp[2]: 100 is not above the threshold before it (300)"},
        BrokenAsset{"repeated",
                    [](json& a) {
                        // Equal neighbours are refused too, since thresholds must rise strictly.
                        // The 200 that follows is in order and adds nothing to the message.
                        a["pointsToLevelUp"] = {0, 100, 100, 200};
                    },
                    "player_profile.json: pointsToLevelUp[2]: 100 is not above the threshold before it (100)"},
        BrokenAsset{"mistyped threshold",
                    [](json& a) {
                        // A wrong element type is reported for the list as a whole, without an
                        // index, unlike the ordering errors.
                        a["pointsToLevelUp"] = {0, "ten"};
                    },
                    "player_profile.json: pointsToLevelUp: expected a list of whole numbers"},
        BrokenAsset{"level zero", [](json& a) { a["currentLevel"] = 0; },
                    "player_profile.json: currentLevel: expected a number from 1 to 2"},
        BrokenAsset{"level at the last threshold", [](json& a) { a["currentLevel"] = 3; },
                    "player_profile.json: currentLevel: expected a number from 1 to 2"},
        BrokenAsset{"negative cash", [](json& a) { a["currentCash"] = -1; },
                    "player_profile.json: currentCash: expected a number from 0 to 2147483647"},
        BrokenAsset{"mistyped XP", [](json& a) { a["currentXP"] = "lots"; },
                    "player_profile.json: currentXP: expected a number"}),
    test::BrokenAssetName);

}  // namespace
}  // namespace game
