// The authored player profile: it loads, and its XP thresholds make a fair climb for the XP
// that kills pay.
#include <gtest/gtest.h>

#include "game/economy/Profiles.h"
#include "game/menu/PlayerProfileAsset.h"

namespace game {
namespace {

// The smallest and the richest stage levels the thresholds are judged against: 6 walkers at
// level 1 without a headshot, and 40 kills at the top of the 5 … 40 XP a kill pays.
constexpr int kFewestZombies = 6;
constexpr int kMostZombies = 40;
constexpr int kMostXPPerKill = 40;

class ContentPlayerProfile : public testing::Test {
protected:
    void SetUp() override {
        auto loaded = LoadPlayerProfileContent();
        ASSERT_TRUE(loaded) << loaded.error();
        profile = *loaded;
        for (std::size_t i = 1; i < profile.pointsToLevelUp.size(); ++i)
            steps.push_back(profile.pointsToLevelUp[i] - profile.pointsToLevelUp[i - 1]);
    }
    PlayerProfile profile;
    std::vector<int> steps;  // XP from each level to the next
};

TEST_F(ContentPlayerProfile, StartsANewPlayerAtLevelOneWithThirtyOrMoreLevelsAhead) {
    EXPECT_GE(profile.pointsToLevelUp.size(), 30u);
    EXPECT_EQ(profile.currentLevel, 1);
    EXPECT_EQ(profile.ComputeLevel(0), 1);
    EXPECT_FALSE(profile.profile.empty());
}

TEST_F(ContentPlayerProfile, TheFirstLevelUpComesWithinThreeOfTheSmallestLevels) {
    auto enemies = Profiles::LoadContent();
    ASSERT_TRUE(enemies) << enemies.error();
    const int walkerXP = (*enemies)->enemy(EnemyType::Regular).xpReward;
    ASSERT_GT(walkerXP, 0);
    EXPECT_LE(steps.front(), 3 * kFewestZombies * walkerXP);
    EXPECT_GT(steps.front(), kFewestZombies * walkerXP / 2) << "not a level for a handful of kills";
}

TEST_F(ContentPlayerProfile, EveryStepIsAtLeastAsLongAsTheOneBefore) {
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i], steps[i - 1]) << "step " << i;
}

TEST_F(ContentPlayerProfile, LateStepsTakeMoreThanOneOfTheRichestLevels) {
    ASSERT_GT(steps.size(), 20u);
    for (std::size_t i = 20; i < steps.size(); ++i) EXPECT_GT(steps[i], kMostZombies * kMostXPPerKill) << "step " << i;
}

}  // namespace
}  // namespace game
