/*
 * Maps a chest type to its stored count and credits earned chests through the wallet, counting
 * stage wins in a separate progress key.
 */
#include "game/rewards/ChestStock.h"

#include "game/core/GameConfiguration.h"
#include "game/economy/Wallet.h"

namespace game::ChestStock {

std::string KeyOf(ChestType chest) {
    if (chest == ChestType::Silver) return silverChestsKey;
    if (chest == ChestType::Golden) return goldenChestsKey;
    return {};
}

int Count(ChestType chest) {
    const std::string key = KeyOf(chest);
    return key.empty() ? 0 : Wallet::Balance(key);
}

void StageLevelWon() {
    GameConfiguration::SetVariableIntegerGameKeyValue(silverProgressKey, 1);
    if (GameConfiguration::GetIntegerGameKeyValue(silverProgressKey) < kStageWinsPerSilverChest) return;
    // The first win leaves progress at 1 and returns above; the second reaches 2, goes back to 0
    // and credits one chest.
    GameConfiguration::SetIntegerGameKeyValue(silverProgressKey, 0);
    Wallet::Credit(silverChestsKey, 1);
}

void RankedUp() { Wallet::Credit(goldenChestsKey, 1); }

}  // namespace game::ChestStock
