/*
 * Maps achievement and reward types to the key store names they use, so that AchievementItem can
 * read a counter or credit a currency without knowing the keys.
 */
#include "game/rewards/AchievementTypes.h"

#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"

namespace game {

std::string CounterKey(AchievementType type) {
    using A = Achievements;
    switch (type) {
        case AchievementType::Headshot: return A::headshotCountKey;
        case AchievementType::WeaponUpgrade: return A::upgradedGunCountKey;
        case AchievementType::WeaponBuy: return A::weaponBoughtyKey;
        case AchievementType::SimpleUpgrades: return A::upgradedsCountKey;
        case AchievementType::SimpleLevel: return A::simpleLevelCountKey;
        case AchievementType::BonusLevel: return A::bonusRoundKey;
        case AchievementType::SurvivalLevel: return A::surviaclKey;
        case AchievementType::Barrel: return A::barrelCountKey;
        case AchievementType::Grenade: return A::grenadeCountKey;
        case AchievementType::ZombieKilled: return A::zombiesKilledKey;
        case AchievementType::Rank: return A::rankReachedKey;
    }
    // Reached only by a value outside the cases above; AchievementItem tests for an empty key
    // before it reads a counter.
    return "";
}

std::string RewardKey(AchievementRewardType type) {
    // Any value other than Gold is paid in cash.
    return type == AchievementRewardType::Gold ? GameConfiguration::gameGoldKey : GameConfiguration::gameCashKey;
}

}  // namespace game
