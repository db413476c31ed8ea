#include "game/economy/EnemyProfile.h"

#include <algorithm>
#include <limits>

#include "engine/core/World.h"

namespace game {

namespace {

// Levels come from the key store, so any int may arrive; products must not overflow.
int SaturatingProduct(int a, int b) {
    int64_t p = static_cast<int64_t>(a) * b;
    p = std::clamp<int64_t>(p, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return static_cast<int>(p);
}

// L − 1 as an integer first (without wrapping at the lowest level), then as a float.
float LevelsAboveFirst(int level) { return static_cast<float>(static_cast<int64_t>(level) - 1); }

}  // namespace

void EnemyProfile::CaptureBaseValues() {
    baseMaxHealth = maxHealth;
    baseAttackPower = attackPower;
}

float EnemyProfile::ComputeHealth() {
    engine::Debug::Log("current level" + std::to_string(currentLevel));
    maxHealth = baseMaxHealth + healthMultiply * LevelsAboveFirst(currentLevel) * 100.0f;
    return maxHealth;
}

float EnemyProfile::ComputeAttackDamage() {
    attackPower = baseAttackPower + healthMultiply * LevelsAboveFirst(currentLevel);
    return attackPower;
}

int EnemyProfile::ShardsToUpgrads() {
    shardsToUpgrade = SaturatingProduct(currentLevel, shardsToUpgradeBaseValue);
    return shardsToUpgrade;
}

int EnemyProfile::UpgradeCostCompute() {
    ShardsToUpgrads();
    return 0;
}

int EnemyProfile::XPReward() const { return SaturatingProduct(currentLevel, xpReward); }

}  // namespace game
