/*
 * Maps a currency to its balance key; an integer outside the enumeration matches no case and
 * yields none.
 */
#include "game/economy/PurchaseType.h"

#include "game/core/GameConfiguration.h"

namespace game {

std::optional<std::string> CurrencyKey(PurchaseType type) {
    switch (type) {
        case PurchaseType::Cash: return std::string(GameConfiguration::gameCashKey);
        case PurchaseType::Gold: return std::string(GameConfiguration::gameGoldKey);
    }
    return std::nullopt;
}

}  // namespace game
