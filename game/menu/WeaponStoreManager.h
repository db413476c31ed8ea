#pragma once
// The arsenal screen: category buttons, one showcase of weapon tiles per category, and the
// panel of the weapon on show with its picture, damage / clip / range bars (current and after
// the next upgrade), the upgrade steps and the select and upgrade buttons.
//
// Buying and upgrading go through the wallet, so the charge and what it buys land in the same
// frame's commit. Buying with too little money opens the store on that currency's category;
// upgrading with too little shows the "Failed" popup. Nothing is charged in either case.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menu/CategoryItem.h"
#include "game/menu/WeaponItem.h"
#include "game/menu/WeaponStoreRecords.h"

namespace game {

class WeaponStoreManager : public engine::Component {
    ZED_COMPONENT(WeaponStoreManager)
public:
    engine::Sprite spr_Cash;
    engine::Sprite spr_Gold;
    std::vector<WeaponCategory> weaponCategories;
    std::vector<engine::Sprite> spr_selectedCategoryBG;
    /// The scene's builders of a category button, a showcase (named after its category) and
    /// a weapon tile inside a showcase's content (given its weapon, so the tile can draw it).
    std::function<CategoryItem&(engine::GameObject& parent)> item_WeaponCategory;
    std::function<engine::ScrollRect&(engine::GameObject& parent, const std::string& name)> item_WeaponShowcase;
    std::function<WeaponItem&(engine::GameObject& content, const WeaponAttributes& weapon)> item_Weapon;
    engine::Handle<engine::GameObject> pnl_WeaponCategory;
    engine::Handle<engine::GameObject> pnl_WeaponShowcase;

    engine::Handle<engine::Text> txt_WeaponName;
    /// One child per weapon, named after its `weaponName`; only the weapon on show is active.
    engine::Handle<engine::GameObject> pnl_WeaponModels;
    engine::Handle<engine::Image> img_WeaponCurrentDamageBar, img_WeaponCurrentClipBar, img_WeaponCurrentRangeBar;
    engine::Handle<engine::Image> img_WeaponUpgradeDamageBar, img_WeaponUpgradeClipBar, img_WeaponUpgradeRangeBar;
    engine::Handle<engine::Text> txt_WeaponDamage, txt_WeaponClip, txt_WeaponRange;
    /// One pip per upgrade step, lit once the step is bought; the steps beyond are hidden.
    std::vector<engine::Handle<engine::Image>> img_UpgradeSteps;
    engine::Handle<engine::Text> txt_UpgradeSteps;
    engine::Handle<engine::Button> btn_SelectWeapon;
    engine::Handle<engine::Text> txt_SelectWeapon;
    engine::Handle<engine::Button> btn_UpgradeWeapon;
    engine::Handle<engine::Text> txt_UpgradeBtn;
    engine::Handle<engine::GameObject> pnl_UpgradePrice;
    engine::Handle<engine::Text> txt_CurrentUpgradePrice;
    engine::Handle<engine::Image> img_CurrentUpgradePriceIcon;
    engine::Handle<engine::Button> btn_Back;

    engine::Handle<WeaponItem> currentWeapon;
    /// Index into `weaponCategories` of the category on show.
    int currentCategory = 0;
    std::vector<engine::Handle<CategoryItem>> ref_WeaponCategories;
    std::vector<engine::Handle<engine::ScrollRect>> ref_WeaponShowcases;

    void InitWeaponStore();
    void OnCategory(CategoryItem& cat);
    void SwitchBetweenWeaponCategories(CategoryItem& cat);
    int GetIndexOfCategory(const std::string& name) const;
    void InitWeapon(const std::string& category, WeaponItem& weapon);
    void SelectWeapon();
    void BuyWeapon();
    void PurchaseWeaponByCash();
    void PurchaseWeaponByGold();
    void OnUpgradeWeapon();
    void OnBack();

    void InitSelectWeaponButtonPanel();
    void InitWeaponUpgradeButton();
    void InitWeaponStatValues();
    void InitWeaponStatsPanel();
    void InitWeaponUpgradeImageBar();
    void ResetWeaponPanel();
    void InitCategoryWeaponSelectButton();

    /// The number of upgrade steps bought for the weapon on show, within its steps.
    int UpgradeLevel() const;
    /// The weapon on show's record, with its current stats.
    WeaponAttributes* currentWeaponAttributes();

    void Awake() override;
    void Start() override;
    /// A change to the key store (a reward, a purchase elsewhere) refreshes the tiles and the
    /// panel, so no tile offers to sell a weapon the player already owns.
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void PurchaseWeaponIn(PurchaseType currency, int storeCategory);
    const WeaponCategory* category() const;
    bool built_ = false;
    uint64_t seenRevision_ = 0;
};

}  // namespace game
