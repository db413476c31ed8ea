#pragma once
// The menu's in-memory copy of the player's money, experience, level and collectables, with
// the XP thresholds of the player levels. Authored as a data asset (PlayerProfileAsset.h);
// the menu fills the balances from the key store when it opens, and the level results ask it
// for the level that an amount of XP earns.
#include <string>
#include <vector>

namespace game {

struct PlayerProfile {
    std::string profile;
    /// The level last computed from XP (1-based); kept when XP is below the first threshold.
    int currentLevel = 1;
    float currentXP = 0;
    int currentShards = 0;
    int currentTravelPoints = 0;
    int currentFragments = 0;
    int currentBlueprints = 0;
    int currentCash = 0;
    int currentGold = 0;
    /// XP needed for level i + 1 at index i, strictly ascending from 0 (the loader checks).
    std::vector<int> pointsToLevelUp;

    /// Sets `currentLevel` to i + 1 for the last threshold i, walking from index 0, that `xp`
    /// reaches, stopping at the first one above it; returns `currentLevel`. Below the first
    /// threshold the level stays as it was.
    int ComputeLevel(float xp);
};

}  // namespace game
