#pragma once
// What an achievement counts and what it pays.
#include <string>

namespace game {

enum class AchievementType : int {
    Headshot = 0,
    WeaponUpgrade = 1,
    WeaponBuy = 2,
    SimpleUpgrades = 3,
    SimpleLevel = 4,
    BonusLevel = 5,
    SurvivalLevel = 6,
    Barrel = 7,
    Grenade = 8,
    ZombieKilled = 9,
    Rank = 10,
};

enum class AchievementRewardType : int { Gold = 0, Cash = 1 };

/// The achievement counter the type reads; empty for a value outside the list.
std::string CounterKey(AchievementType type);
/// "goldBar" or "dollars".
std::string RewardKey(AchievementRewardType type);

/// One authored achievement, in display order.
struct AchievementSingle {
    std::string achievementTxt;
    AchievementRewardType type = AchievementRewardType::Cash;
    AchievementType achievemnetType = AchievementType::Headshot;
    int reward = 0;
    /// At least 1.
    int totalCount = 1;
};

}  // namespace game
