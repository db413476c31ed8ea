#pragma once
// One level of a zone: how many ordinary templates it may draw from, its number of waves and
// the size of its first wave. The numbers come from the zone table asset (ZoneTableAsset.h).
#include <string>

namespace game {

struct Levels {
    /// Display name; the wave system rewrites it to "Level " + 1-based index at creation.
    std::string level;
    /// How many templates from the start of WaveSystem::zombies this level uses.
    int maxZombies = 1;
    int waves = 1;
    /// Size of the first wave; each later wave grows by 3 … 5.
    int zombies_per_wave = 1;
};

/// From this level (0-based) on a level has a boss, brought by the wave's fourth spawn.
inline constexpr int kFirstBossLevel = 3;
inline constexpr int kBossSpawn = 4;

}  // namespace game
