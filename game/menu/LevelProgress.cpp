/*
 * Counts the thresholds an XP amount has reached to find the level, then measures the rest against
 * the next threshold.
 */
#include "game/menu/LevelProgress.h"

#include <algorithm>
#include <cmath>

namespace game {

LevelProgress LevelProgress::Of(const PlayerProfile& profile, float xp) {
    LevelProgress p;
    const std::vector<int>& table = profile.pointsToLevelUp;
    // NaN and infinite amounts count as 0 XP.
    if (!std::isfinite(xp)) xp = 0;
    // Counting stops at the first threshold not reached, so the table must ascend. With {0, 100,
    // 300}, 150 XP reaches two: level 2, fill 50 / 200 = 0.25.
    int reached = 0;
    while (reached < static_cast<int>(table.size()) && xp >= static_cast<float>(table[reached])) ++reached;
    p.level = std::max(reached, 1);
    if (table.empty()) {
        p.maxLevel = true;
        p.fill = 1;
        return p;
    }
    p.levelXP = table[p.level - 1];
    p.maxLevel = p.level >= static_cast<int>(table.size());
    p.nextLevelXP = p.maxLevel ? p.levelXP : table[p.level];
    const float span = static_cast<float>(p.nextLevelXP - p.levelXP);
    // Equal thresholds give a full bar instead of a division by zero; XP below the first threshold
    // clamps to 0.
    p.fill = p.maxLevel || span <= 0 ? 1.0f : std::clamp((xp - static_cast<float>(p.levelXP)) / span, 0.0f, 1.0f);
    return p;
}

}  // namespace game
