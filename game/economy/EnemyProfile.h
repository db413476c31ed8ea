#pragma once
// The authored profile of one zombie type: its level, the per-level growth of health, attack
// and experience, the price of each level step and the drop ranges. One shared instance per type
// lives for the whole run (Profiles); run-time changes are never written back to the asset.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/economy/EnemyType.h"

namespace game {

struct EnemyProfile {
    /// Set by the upgrade panel once `currentLevel` equals the length of `enemyLevelCost`.
    bool MaxLevel = false;
    /// The type's panel on the upgrade page; also the number in analytics events.
    int zombieIndex = 0;
    EnemyType type = EnemyType::Regular;
    std::string zombieDescription;
    engine::Sprite upgradePageImage;
    engine::Sprite buttonImage;
    /// Per-level growth of health (× 100) and of attack (× 1).
    float healthMultiply = 0.0f;
    /// Loaded from and stored under LevelKey(type) by the upgrade screen.
    int currentLevel = 0;
    /// Last result of ComputeHealth (the authored level-1 health until the first call).
    float maxHealth = 0.0f;
    /// Experience per kill per level.
    int xpReward = 0;
    /// Last result of ComputeAttackDamage (the authored level-1 attack until the first call).
    float attackPower = 0.0f;
    /// Last result of ShardsToUpgrads.
    int shardsToUpgrade = 0;
    int shardsToUpgradeBaseValue = 0;
    /// Entry L is the cash price of going from level L to L + 1; the length is the highest level.
    std::vector<int> enemyLevelCost;
    int currentMaxShards = 0, currentMinShards = 0;
    int currentMaxTravelPoints = 0, currentMinTravelPoints = 0;
    int currentMaxBlueprints = 0, currentMinBlueprints = 0;
    int currentMaxFragments = 0, currentMinFragments = 0;
    int currentMidFragments = 0, currentMidBlueprints = 0, currentMidTravelPoints = 0, currentMidShards = 0;
    /// Authored; read by nothing.
    int currentMaxCash = 0;
    /// Experience handed to the drop component before XPReward replaces it.
    int currentMaxXP = 0;

    /// The authored level-1 health and attack that the Compute operations grow from. Every
    /// spawned zombie computes its numbers on the shared profile, so growing from the last
    /// result would make each zombie of a type tougher than the one before it; growing from
    /// the authored values gives the same numbers for the same level, call after call.
    float baseMaxHealth = 0.0f;
    float baseAttackPower = 0.0f;

    /// Takes the current `maxHealth` and `attackPower` as the authored base values. The asset
    /// loader calls it; a profile built in code calls it after setting those two fields.
    void CaptureBaseValues();

    /// Writes "current level" + L to the current world's log; `maxHealth` ← `baseMaxHealth` +
    /// `healthMultiply` × (L − 1) × 100 in float arithmetic; returns it. L is `currentLevel`.
    float ComputeHealth();
    /// `attackPower` ← `baseAttackPower` + `healthMultiply` × (L − 1); returns it.
    float ComputeAttackDamage();
    /// `shardsToUpgrade` ← L × `shardsToUpgradeBaseValue` (saturating at the int range); returns it.
    int ShardsToUpgrads();
    /// Sets `shardsToUpgrade` as ShardsToUpgrads does and returns 0.
    int UpgradeCostCompute();
    /// L × `xpReward` (saturating at the int range).
    int XPReward() const;
};

}  // namespace game
