#pragma once
// Carries out the item store's purchases through the wallet: the price is charged and the
// quantity delivered in one call, so both reach the same frame's commit, or neither happens.
#include "game/core/Singleton.h"
#include "game/menu/StoreCatalogue.h"

namespace game {

class GameStoreManager : public Singleton<GameStoreManager> {
    ZED_COMPONENT(GameStoreManager)
public:
    /// Whether the item was bought. A type outside PurchaseType sells nothing.
    bool PurchaseProduct(const SubCategoryAttributes& item);
    bool PurchaseByCash(const SubCategoryAttributes& item);
    bool PurchaseByGold(const SubCategoryAttributes& item);

private:
    bool PurchaseIn(PurchaseType currency, const SubCategoryAttributes& item);
};

}  // namespace game
