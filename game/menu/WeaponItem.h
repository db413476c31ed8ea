#pragma once
// One weapon's tile in a category's showcase: name, picture and a select button reading
// "Buy" with its price, "Select" or "Equipped". Tapping the tile shows the weapon in the
// arsenal's panel; the select button also buys or chooses it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/WeaponStoreRecords.h"

namespace game {

class WeaponStoreManager;

class WeaponItem : public engine::Component {
    ZED_COMPONENT(WeaponItem)
public:
    std::string weaponCategory;
    WeaponAttributes weaponAttributes;
    engine::Handle<engine::Text> txt_Name;
    engine::Handle<engine::Image> img_Weapon;
    engine::Handle<WeaponStoreManager> myManager;
    engine::Handle<engine::Button> btn_Weapon;
    engine::Handle<engine::Button> btn_SelectWeapon;
    engine::Handle<engine::Text> txt_SelectWeapon;
    engine::Handle<engine::GameObject> pnl_WeaponPrice;
    engine::Handle<engine::Text> txt_WeaponPrice;
    engine::Handle<engine::Image> img_PriceIcon;

    void Init(const std::string& category, const WeaponAttributes& weapon, WeaponStoreManager& manager);
    /// Re-runs Init with the tile's own category and record.
    void Refresh();
    void OnWeapon();
    void OnSelectWeapon();
    /// Purchaseable and not owned: the select button buys.
    bool ForSale() const;

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
