/*
 * Derives the level from XP: with thresholds 0, 100 and 250, exactly 100 XP gives level 2.
 */
#include "game/menu/PlayerProfile.h"

namespace game {

int PlayerProfile::ComputeLevel(float xp) {
    for (std::size_t i = 0; i < pointsToLevelUp.size(); ++i) {
        if (xp < static_cast<float>(pointsToLevelUp[i])) break;
        currentLevel = static_cast<int>(i) + 1;
    }
    return currentLevel;
}

}  // namespace game
