/*
 * Fills one store tile from a catalogue record and, on a tap, offers its own copy of that record
 * to GameStoreManager. When the purchase returns false, TellShortOf compares the price with the
 * wallet and shows a popup with the gap.
 */
#include "game/menu/UIStoreSubCategory.h"

#include "game/core/GameConfiguration.h"
#include "game/economy/Wallet.h"
#include "game/menu/GameStoreManager.h"
#include "game/menu/UIManager.h"

namespace game {

namespace {

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// The store sells whole packs: the player learns what is missing rather than nothing happening.
void TellShortOf(const SubCategoryAttributes& item) {
    // A purchase type without a wallet key has no balance to compare, so it gets no message.
    const auto key = CurrencyKey(item.purchaseType);
    if (!key || !UIManager::HasInstance()) return;
    const int missing = item.itemPrice - Wallet::Balance(*key);
    // The balance covers the price here, so the purchase failed for another reason and a shortage
    // message would be untrue. With a price of 500 and a balance of 320, missing is 180 and the
    // popup shows.
    if (missing <= 0) return;
    const bool gold = item.purchaseType == PurchaseType::Gold;
    UIManager::Instance()->ShowPopup(
        UIPopupType::OneButtonPopup, gold ? "Not enough gold" : "Not enough cash",
        "You need " + std::to_string(missing) + (gold ? " more gold" : " more cash") + " to buy " + item.itemName + ".",
        {{"OK", [] {
              // Checked again because the button is pressed later, when the manager may be gone.
              if (UIManager::HasInstance()) UIManager::Instance()->DismissPopup();
          }}});
}

}  // namespace

void UIStoreSubCategory::Awake() {
    // Falls back to the button on the tile's own object when none is assigned.
    if (!btn_Category) btn_Category = GetComponent<engine::Button>();
    if (btn_Category) btn_Category->onClick.AddListener([this] { OnCategory(); });
}

void UIStoreSubCategory::InitItem(const std::string& inCategory, const engine::Sprite& icon,
                                  const SubCategoryAttributes& item) {
    // UIStore finds a list by this value on its first tile, so it must equal the category's name
    // exactly.
    category = inCategory;
    itemAttributes = item;
    SetText(txt_Tittle.get(), item.itemName);
    SetText(txt_Value.get(), std::to_string(item.itemQuantity));
    if (spr_Image) spr_Image->sprite = item.itemSprite;
    if (spr_Icon) spr_Icon->sprite = icon;
    SetText(txt_Price.get(), std::to_string(item.itemPrice));
}

void UIStoreSubCategory::OnCategory() {
    GameConfiguration::PlayButtonSound();
    GameStoreManager* store = GameStoreManager::Instance();
    if (store && !store->PurchaseProduct(itemAttributes)) TellShortOf(itemAttributes);
}

void UIStoreSubCategory::Fields(engine::FieldVisitor& v) {
    v.field("txt_Tittle", txt_Tittle);
    v.field("txt_Value", txt_Value);
    v.field("spr_Image", spr_Image);
    v.field("txt_Price", txt_Price);
    v.field("spr_Icon", spr_Icon);
    v.field("btn_Category", btn_Category);
    v.field("category", category);
    v.op("OnCategory", this, &UIStoreSubCategory::OnCategory);
}

}  // namespace game
