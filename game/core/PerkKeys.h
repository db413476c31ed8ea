#pragma once
// Where the eight player perks keep their levels. The health and shield perks once kept theirs
// under "health" and "shield", the player's health value and shield count, so buying one
// overwrote the other and the health perk started at level 500. Each now has a key of its own;
// "health" and "shield" keep only their gameplay meaning.
#include <array>
#include <string>

namespace game {

inline constexpr int kPerkCount = 8;
inline constexpr int kHealthPerk = 3;
inline constexpr int kShieldPerk = 5;
/// Share of the authored player health each health-perk level adds in play.
inline constexpr float kHealthPerPerkLevel = 0.1f;

/// The level key of each perk, by perk number.
inline const std::array<std::string, kPerkCount> kPerkLevelKeys = {"hat",  "rocket",      "bullet", "perk_health",
                                                                   "mask", "perk_shield", "bag",    "jacket"};

/// 1 once a save has its perk levels under the keys above.
inline const std::string kPerkKeysMigratedKey = "perkLevelKeys";

/// Run once per save before the first-run defaults. A save from before the split showed the
/// shield perk at the shield count, so that count becomes its level; the health perk could
/// never be bought there (its level read 500, past every price), so it starts at 0. Neither
/// gameplay value changes. A fresh save is only marked.
void MigratePerkLevelKeys();

}  // namespace game
