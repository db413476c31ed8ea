/*
 * Turns a catalogue item into one wallet transaction: the purchase type picks the currency, and
 * both currency paths meet in PurchaseIn, which supplies the price and the delivery.
 */
#include "game/menu/GameStoreManager.h"

#include "game/economy/Wallet.h"

namespace game {

bool GameStoreManager::PurchaseProduct(const SubCategoryAttributes& item) {
    switch (item.purchaseType) {
        case PurchaseType::Cash: return PurchaseByCash(item);
        case PurchaseType::Gold: return PurchaseByGold(item);
    }
    return false;
}

bool GameStoreManager::PurchaseByCash(const SubCategoryAttributes& item) {
    return PurchaseIn(PurchaseType::Cash, item);
}
bool GameStoreManager::PurchaseByGold(const SubCategoryAttributes& item) {
    return PurchaseIn(PurchaseType::Gold, item);
}

bool GameStoreManager::PurchaseIn(PurchaseType currency, const SubCategoryAttributes& item) {
    const auto key = CurrencyKey(currency);
    // Refused before the wallet is called, so an item with no key to credit is not charged for.
    if (!key || item.itemKey.empty()) return false;
    return Wallet::Purchase({{*key, item.itemPrice}}, [&] { Wallet::Credit(item.itemKey, item.itemQuantity); });
}

}  // namespace game
