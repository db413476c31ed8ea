/*
 * Moves zombie levels between the key store and the shared profiles. Loading and storing both pass
 * through SetLevel, so a level from either side is clamped before the profile holds it.
 */
#include "game/economy/EnemyLevels.h"

#include <algorithm>

#include "game/core/GameConfiguration.h"
#include "game/economy/Profiles.h"

namespace game {

namespace {
int HighestLevel(const EnemyProfile& profile) { return static_cast<int>(profile.enemyLevelCost.size()); }

void SetLevel(EnemyProfile& profile, int level) {
    profile.currentLevel = std::clamp(level, 0, HighestLevel(profile));
    if (profile.currentLevel >= HighestLevel(profile)) profile.MaxLevel = true;
}
}  // namespace

void LoadStoredEnemyLevel(EnemyProfile& profile) {
    const std::string key = LevelKey(profile.type);
    // An absent key must not be read as a level of 0, which would replace the authored one.
    if (GameConfiguration::HasKey(key)) SetLevel(profile, GameConfiguration::GetIntegerGameKeyValue(key));
    else SetLevel(profile, profile.currentLevel);
}

void LoadStoredEnemyLevels() {
    for (EnemyProfile& profile : Profiles::Get().enemies()) LoadStoredEnemyLevel(profile);
}

void StoreEnemyLevel(EnemyProfile& profile, int level) {
    SetLevel(profile, level);
    // Writes the clamped level, not the argument: with three prices, level 5 is stored as 3.
    GameConfiguration::SetIntegerGameKeyValue(LevelKey(profile.type), profile.currentLevel);
}

}  // namespace game
