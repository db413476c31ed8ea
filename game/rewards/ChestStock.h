#pragma once
// The chests a player has earned and not opened yet, kept in the key store, and where play
// earns them: a silver chest for every second stage level won, a golden one at every rank-up
// (every third completed level, bonus levels included).
#include <string>

#include "game/rewards/ChestType.h"

namespace game::ChestStock {

inline const std::string silverChestsKey = "silverChests";
inline const std::string goldenChestsKey = "goldenChests";
/// Stage levels won toward the next silver chest.
inline const std::string silverProgressKey = "silverChestProgress";
inline constexpr int kStageWinsPerSilverChest = 2;

/// The key holding the count of `chest`; empty for None.
std::string KeyOf(ChestType chest);
int Count(ChestType chest);
/// A stage level was won: every second one earns a silver chest.
void StageLevelWon();
/// The rank went up: a golden chest.
void RankedUp();

}  // namespace game::ChestStock
