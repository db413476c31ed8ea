/*
 * Fills a weapon tile and sets its select button to buying, selecting or equipped. Init stores the
 * record and manager, then Refresh derives the button from ownership and the stored selection; it
 * must run again after either changes. Taps go to WeaponStoreManager, which first receives this
 * tile through InitWeapon and then buys or selects.
 */
#include "game/menu/WeaponItem.h"

#include "game/core/GameConfiguration.h"
#include "game/economy/WeaponOwnership.h"
#include "game/menu/WeaponStoreManager.h"

namespace game {

namespace {
constexpr engine::Color kChosenGreen{0.35f, 0.85f, 0.45f, 1};
}  // namespace

void WeaponItem::Awake() {
    if (!btn_Weapon) btn_Weapon = GetComponent<engine::Button>();
    if (btn_Weapon) btn_Weapon->onClick.AddListener([this] { OnWeapon(); });
    if (btn_SelectWeapon) btn_SelectWeapon->onClick.AddListener([this] { OnSelectWeapon(); });
}

bool WeaponItem::ForSale() const {
    return weaponAttributes.isWeaponPurchaseable && !IsWeaponOwned(weaponAttributes.weaponName);
}

void WeaponItem::Init(const std::string& category, const WeaponAttributes& weapon, WeaponStoreManager& manager) {
    weaponCategory = category;
    weaponAttributes = weapon;
    // Set before Refresh, which takes the price icons from the manager.
    myManager = &manager;
    if (txt_Name) txt_Name->text = weapon.displayName.empty() ? weapon.weaponName : weapon.displayName;
    if (img_Weapon) img_Weapon->sprite = weapon.weaponIcon;
    Refresh();
}

void WeaponItem::Refresh() {
    // Without the select button or its text nothing is updated, the price panel included.
    if (!txt_SelectWeapon || !btn_SelectWeapon) return;
    // Resets the green that an earlier Refresh may have left on the text.
    txt_SelectWeapon->color = engine::Color::white();
    if (ForSale()) {
        if (pnl_WeaponPrice) pnl_WeaponPrice->SetActive(true);
        txt_SelectWeapon->alignment = engine::TextAnchor::MiddleLeft;
        // Any purchase type other than Cash gets the gold icon.
        if (img_PriceIcon && myManager)
            img_PriceIcon->sprite = weaponAttributes.purchasingAttributes.purchaseType == PurchaseType::Cash
                                        ? myManager->spr_Cash
                                        : myManager->spr_Gold;
        if (txt_WeaponPrice) txt_WeaponPrice->text = std::to_string(weaponAttributes.purchasingAttributes.weaponPrice);
        txt_SelectWeapon->text = "Buy";
        btn_SelectWeapon->interactable = true;
        return;
    }
    if (pnl_WeaponPrice) pnl_WeaponPrice->SetActive(false);
    txt_SelectWeapon->alignment = engine::TextAnchor::MiddleCenter;
    // The stored selection is a weapon index: if it holds 3, the tile with weaponIndex 3 reads
    // "Equipped" and its button is switched off, while other tiles not for sale read "Select".
    const bool chosen = GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::gameSelectedWeapon) ==
                        weaponAttributes.weaponIndex;
    txt_SelectWeapon->text = chosen ? "Equipped" : "Select";
    if (chosen && !weaponAttributes.isWeaponPurchaseable) txt_SelectWeapon->color = kChosenGreen;
    btn_SelectWeapon->interactable = !chosen;
}

void WeaponItem::OnWeapon() {
    GameConfiguration::PlayButtonSound();
    if (myManager) myManager->InitWeapon(weaponCategory, *this);
}

void WeaponItem::OnSelectWeapon() {
    // Has to come first: BuyWeapon and SelectWeapon take no argument, so the manager must already
    // have been given this tile.
    OnWeapon();
    if (!myManager) return;
    // Asked again at the tap rather than read from the label, so a weapon bought since the last
    // Refresh is selected and not bought twice.
    if (ForSale()) myManager->BuyWeapon();
    else myManager->SelectWeapon();
}

void WeaponItem::Fields(engine::FieldVisitor& v) {
    v.field("weaponCategory", weaponCategory);
    v.field("txt_Name", txt_Name);
    v.field("img_Weapon", img_Weapon);
    v.field("btn_Weapon", btn_Weapon);
    v.field("btn_SelectWeapon", btn_SelectWeapon);
    v.field("txt_SelectWeapon", txt_SelectWeapon);
    v.field("pnl_WeaponPrice", pnl_WeaponPrice);
    v.field("txt_WeaponPrice", txt_WeaponPrice);
    v.field("img_PriceIcon", img_PriceIcon);
    v.op("OnWeapon", this, &WeaponItem::OnWeapon);
    v.op("OnSelectWeapon", this, &WeaponItem::OnSelectWeapon);
}

}  // namespace game
