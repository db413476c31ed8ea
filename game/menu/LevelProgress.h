#pragma once
// Where an amount of XP stands on the player levels of a profile's thresholds: the level the
// player sees (and that unlocks zones), the XP between that level's threshold and the next, and
// the bar's fill. Past the last threshold the level is the last one and the bar is full, so
// nothing indexes beyond the table.
#include "game/menu/PlayerProfile.h"

namespace game {

struct LevelProgress {
    /// 1-based; 1 below the first threshold and for an empty table.
    int level = 1;
    /// The threshold of `level` and of the next one (equal at the last level).
    int levelXP = 0;
    int nextLevelXP = 0;
    /// 0 … 1 of the way to the next level; 1 at the last level.
    float fill = 0;
    bool maxLevel = false;

    static LevelProgress Of(const PlayerProfile& profile, float xp);
};

}  // namespace game
