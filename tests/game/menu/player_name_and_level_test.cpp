// The player's name as it may be stored and drawn, and the level an amount of XP shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "game/core/GameConfiguration.h"
#include "game/menu/LevelProgress.h"
#include "game/menu/PlayerName.h"

namespace game {
namespace {

// One raw name and the text it must become. The what field also serves as the test's name, so it
// must be unique and use only letters and digits.
struct NameCase {
    const char* what;
    std::string raw;
    std::string clean;
};

class PlayerNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlayerNames, CleanToPrintableBoundedText) { EXPECT_EQ(PlayerName::Clean(GetParam().raw), GetParam().clean); }

// The limit counts characters, so names with two-byte letters keep as many letters as plain ones.
// Trimming applies after the cut too: in the case with 15 letters and a space, the cut falls right
// behind the space, which is then dropped. Some literals are split because a hex escape would
// otherwise swallow a following letter such as B or C as another digit.
INSTANTIATE_TEST_SUITE_P(
    PlayerName, PlayerNames,
    ::testing::Values(NameCase{"Plain", "Ripley", "Ripley"}, NameCase{"Trimmed", "  Ripley \t", "Ripley"},
                      NameCase{"InnerRunsOfSpaceBecomeOne", "Ellen   \n Ripley", "Ellen Ripley"},
                      NameCase{"ControlsDropped",
                               "R\x01i\x7fp\x1b"
                               "ley",
                               "Ripley"},
                      NameCase{"Cut", std::string(10000, 'x'), std::string(PlayerName::kMaxLength, 'x')},
                      NameCase{"CutCountsCharactersNotBytes", "ÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅ", "ÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅ"},
                      NameCase{"NoSpaceLeftAtTheCut", "abcdefghijklmno pqr", "abcdefghijklmno"},
                      NameCase{"StrayAndTruncatedBytes",
                               "A\x80"
                               "B\xc3",
                               "AB"},
                      NameCase{"OverlongAndSurrogates",
                               "A\xc0\xaf"
                               "B\xed\xa0\x80"
                               "C",
                               "ABC"},
                      NameCase{"NothingPrintable", "\x01\x02  \t", ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PlayerName, TheStoredNameIsShownCleanedOrTheDefault) {
    engine::World world;
    EXPECT_EQ(PlayerName::Stored(), PlayerName::kDefault);
    // Not empty as stored, but nothing is left after cleaning, so the default name has to step in
    // here as well.
    GameConfiguration::SetStringGameKeyValue("playerName", " \x01 ");
    EXPECT_EQ(PlayerName::Stored(), PlayerName::kDefault);
    GameConfiguration::SetStringGameKeyValue("playerName", "Vasquez\n");
    EXPECT_EQ(PlayerName::Stored(), "Vasquez");
}

// An amount of XP and what it should show: the level, the XP totals where that level starts and
// ends, and the filled share of the span between them.
struct ProgressCase {
    float xp;
    int level, levelXP, nextLevelXP;
    float fill;
    bool max;
};

class LevelProgresses : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(LevelProgresses, FollowTheThresholdsAndStopAtTheLast) {
    PlayerProfile profile;
    // Total XP needed for levels 1, 2 and 3. For 250 the level is 2, since 100 is reached and 300
    // is not, and the fill is (250 - 100) / (300 - 100) = 0.75.
    profile.pointsToLevelUp = {0, 100, 300};
    const ProgressCase& c = GetParam();
    LevelProgress p = LevelProgress::Of(profile, c.xp);
    EXPECT_EQ(p.level, c.level);
    EXPECT_EQ(p.levelXP, c.levelXP);
    EXPECT_EQ(p.nextLevelXP, c.nextLevelXP);
    EXPECT_FLOAT_EQ(p.fill, c.fill);
    EXPECT_EQ(p.maxLevel, c.max);
}

// Reaching a threshold exactly already counts as the new level, so 100 gives level 2 with an empty
// bar. At the last level both bounds are 300, which leaves no span to divide by, and the fill is
// fixed at 1. Negative XP stays at level 1 with a fill of 0.
INSTANTIATE_TEST_SUITE_P(
    LevelProgress, LevelProgresses,
    ::testing::Values(ProgressCase{0, 1, 0, 100, 0, false}, ProgressCase{50, 1, 0, 100, 0.5f, false},
                      ProgressCase{100, 2, 100, 300, 0, false}, ProgressCase{250, 2, 100, 300, 0.75f, false},
                      ProgressCase{300, 3, 300, 300, 1, true}, ProgressCase{1e9f, 3, 300, 300, 1, true},
                      ProgressCase{-5, 1, 0, 100, 0, false}));

TEST(LevelProgress, AgreesWithTheProfilesComputedLevelOnTheRealTable) {
    PlayerProfile profile;
    profile.pointsToLevelUp = {0, 40, 130, 290, 540};
    // 39 and 40 lie on either side of a threshold, 540 is the last one exactly, and 5000 is far
    // beyond the table.
    for (float xp : {0.0f, 39.0f, 40.0f, 200.0f, 540.0f, 5000.0f}) {
        // A fresh copy for each amount, so nothing that ComputeLevel may store in the profile
        // reaches the next comparison.
        PlayerProfile computed = profile;
        EXPECT_EQ(LevelProgress::Of(profile, xp).level, computed.ComputeLevel(xp)) << xp;
    }
}

TEST(LevelProgress, AnEmptyTableIsLevelOneAndFull) {
    // With no thresholds there is no next level to fill towards, so any XP, here 70, shows as
    // level 1, already at the maximum and with a full bar.
    LevelProgress p = LevelProgress::Of(PlayerProfile{}, 70);
    EXPECT_EQ(p.level, 1);
    EXPECT_TRUE(p.maxLevel);
    EXPECT_EQ(p.fill, 1);
}

}  // namespace
}  // namespace game
