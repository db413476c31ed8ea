/*
 * Builds the category buttons, showcases and weapon tiles once, then keeps a single panel in step
 * with the tile held in currentWeapon. A category press goes through SwitchBetweenWeaponCategories
 * to InitWeapon, which redraws the whole panel. SelectWeapon and OnUpgradeWeapon write to the key
 * store, through Wallet::Purchase where money is involved, and then redraw from it. The key store
 * holds the lasting state; the stats in a tile's record are a working copy that
 * InitWeaponStatValues reloads. LateUpdate compares store revisions, so changes made elsewhere
 * reach the screen as well.
 */
#include "game/menu/WeaponStoreManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/store/KeyStore.h"
#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/Profiles.h"
#include "game/economy/Wallet.h"
#include "game/economy/WeaponEquip.h"
#include "game/economy/WeaponOwnership.h"
#include "game/economy/WeaponStoreKeys.h"
#include "game/menu/UIManager.h"
#include "game/menu/UITopBar.h"

namespace game {

namespace {

using Keys = GameConfiguration;

// Accepts a null bar, and clamps because a stored stat can exceed its category's maximum: 130 of
// 120 gives about 1.08, which is drawn as a full bar.
void Fill(engine::Image* bar, float amount) {
    if (bar) bar->setFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// The casts come before the division because integers would drop the fraction: 30 of 120 gives
// 0.25, not 0. A maximum of 0 or less gives an empty bar instead of a division by zero.
float Ratio(int value, int max) { return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f; }

void RefreshTopBar() {
    if (UITopBar::Instance) UITopBar::Instance->Init();
}

// The weapon chosen here is the one carried into a level, in the slot its profile names.
void Equip(const std::string& id) {
    // With profiles not loaded, or none for this id, nothing is equipped; SelectWeapon has already
    // stored the weapon's index by then.
    if (!Profiles::IsLoaded()) return;
    if (const WeaponProfile* profile = Profiles::Get().weapon(id)) StoreEquip(*profile);
}

}  // namespace

void WeaponStoreManager::Awake() {
    if (btn_UpgradeWeapon) btn_UpgradeWeapon->onClick.AddListener([this] { OnUpgradeWeapon(); });
    // The tile is looked up when the button is pressed, not when the listener is added, because
    // currentWeapon changes with the weapon on show. The press goes to the tile's own
    // OnSelectWeapon rather than straight to SelectWeapon.
    if (btn_SelectWeapon)
        btn_SelectWeapon->onClick.AddListener([this] {
            if (currentWeapon) currentWeapon->OnSelectWeapon();
        });
    if (btn_Back) btn_Back->onClick.AddListener([this] { OnBack(); });
}

void WeaponStoreManager::Start() { InitWeaponStore(); }

void WeaponStoreManager::LateUpdate() {
    // An unchanged revision means the stored values are as last drawn, so an idle frame costs one
    // comparison. The tiles are refreshed before InitWeapon because the panel copies its select
    // button from the tile.
    if (store().revision() == seenRevision_) return;
    InitCategoryWeaponSelectButton();
    if (currentWeapon) InitWeapon(currentWeapon->weaponCategory, *currentWeapon);
    // Showing a weapon may raise its stat keys; what it wrote is already on show.
    seenRevision_ = store().revision();
}

void WeaponStoreManager::InitWeaponStore() {
    // built_ is set only once the button builder and its panel are there, so a call made too early
    // does nothing and a later one can still build. After that, repeated calls cannot add a second
    // set of buttons.
    if (built_ || !item_WeaponCategory || !pnl_WeaponCategory) return;
    built_ = true;
    LoadWeaponOwnership();
    for (std::size_t i = 0; i < weaponCategories.size(); ++i) {
        const WeaponCategory& c = weaponCategories[i];
        CategoryItem& button = item_WeaponCategory(*pnl_WeaponCategory);
        ref_WeaponCategories.emplace_back(&button);
        button.InitCategory(i < spr_selectedCategoryBG.size() ? spr_selectedCategoryBG[i] : engine::Sprite{},
                            c.weaponCategory);
        button.onCategory.push_back([this](CategoryItem& cat) { OnCategory(cat); });
        // A category without weapons keeps its button but gets no showcase, so positions in
        // ref_WeaponShowcases can fall behind those in weaponCategories: with weapons only in the
        // first and third of three categories, the third one's showcase is at index 1.
        if (c.weapons.empty() || !item_WeaponShowcase || !item_Weapon || !pnl_WeaponShowcase) continue;
        engine::ScrollRect& showcase = item_WeaponShowcase(*pnl_WeaponShowcase, c.weaponCategory);
        ref_WeaponShowcases.emplace_back(&showcase);
        engine::GameObject& content = showcase.content ? showcase.content->gameObject() : showcase.gameObject();
        for (const WeaponAttributes& weapon : c.weapons)
            item_Weapon(content, weapon).Init(c.weaponCategory, weapon, *this);
    }
    if (!ref_WeaponCategories.empty()) SwitchBetweenWeaponCategories(*ref_WeaponCategories.front());
}

void WeaponStoreManager::OnCategory(CategoryItem& cat) {
    if (UIManager::HasInstance()) {
        UIManager* manager = UIManager::Instance();
        if (manager->GetActiveScreenType() != UIScreenType::Arsenal) manager->GoToScreen(UIScreenType::Arsenal);
    }
    Keys::PlayButtonSound();
    SwitchBetweenWeaponCategories(cat);
}

void WeaponStoreManager::SwitchBetweenWeaponCategories(CategoryItem& cat) {
    // This index counts showcases, not categories, which is why currentCategory is worked out
    // separately below from the first tile's category name.
    const int i = GetIndexOfCategory(cat.GetCategory());
    for (auto& button : ref_WeaponCategories)
        if (button) button->ShowSprite(button->spr_UnSelected);
    cat.ShowSprite(cat.spr_Selected);
    for (auto& showcase : ref_WeaponShowcases)
        if (showcase) showcase->gameObject().SetActive(false);
    // GetIndexOfCategory answers 0 even when there are no showcases, so the size has to be checked
    // before indexing.
    if (i >= static_cast<int>(ref_WeaponShowcases.size()) || !ref_WeaponShowcases[i]) return;
    engine::ScrollRect& showcase = *ref_WeaponShowcases[i];
    showcase.gameObject().SetActive(true);
    const engine::Transform& content = showcase.content ? showcase.content->transform() : showcase.transform();
    if (content.childCount() == 0) return;
    if (auto* first = content.children().front()->gameObject().GetComponent<WeaponItem>()) {
        // currentCategory has to be set before InitWeapon runs, because the stat bars are scaled
        // by that category's maxima.
        for (std::size_t c = 0; c < weaponCategories.size(); ++c)
            if (weaponCategories[c].weaponCategory == first->weaponCategory) currentCategory = static_cast<int>(c);
        InitWeapon(first->weaponCategory, *first);
    }
}

// Finds a showcase by the category name on its first tile, since the list itself holds no names.
// Null and childless showcases are passed over. A result of 0 can mean either the first showcase
// or no match.
int WeaponStoreManager::GetIndexOfCategory(const std::string& name) const {
    for (std::size_t i = 0; i < ref_WeaponShowcases.size(); ++i) {
        const auto& showcase = ref_WeaponShowcases[i];
        if (!showcase) continue;
        const engine::Transform& content = showcase->content ? showcase->content->transform() : showcase->transform();
        if (content.childCount() == 0) continue;
        auto* tile = content.children().front()->gameObject().GetComponent<WeaponItem>();
        if (tile && tile->weaponCategory == name) return static_cast<int>(i);
    }
    return 0;
}

const WeaponCategory* WeaponStoreManager::category() const {
    if (currentCategory < 0 || currentCategory >= static_cast<int>(weaponCategories.size())) return nullptr;
    return &weaponCategories[currentCategory];
}

WeaponAttributes* WeaponStoreManager::currentWeaponAttributes() {
    return currentWeapon ? &currentWeapon->weaponAttributes : nullptr;
}

int WeaponStoreManager::UpgradeLevel() const {
    if (!currentWeapon) return 0;
    const WeaponAttributes& w = currentWeapon->weaponAttributes;
    const int stored = Keys::GetIntegerGameKeyValue(WeaponStoreKeys::UpgradeLevel(w.weaponName));
    // Clamping keeps the level within the authored steps whatever is stored: 7 with 5 steps gives
    // 5, and a negative number gives 0. Callers rely on this when they read weaponUpgrades[level -
    // 1] above level 0, or weaponUpgrades[level] below the last level.
    return std::clamp(stored, 0, static_cast<int>(w.weaponUpgrades.size()));
}

// The order matters: ResetWeaponPanel clears currentWeapon, so it must come before the assignment,
// and InitWeaponStatValues reloads the stats that InitWeaponStatsPanel then draws. The category
// name passed in is not used; the bars take their category from currentCategory, which the caller
// must have set.
void WeaponStoreManager::InitWeapon(const std::string&, WeaponItem& weapon) {
    ResetWeaponPanel();
    currentWeapon = &weapon;
    const WeaponAttributes& w = weapon.weaponAttributes;
    SetText(txt_WeaponName.get(), w.displayName.empty() ? w.weaponName : w.displayName);
    if (pnl_WeaponModels)
        for (engine::Transform* model : pnl_WeaponModels->transform().children())
            model->gameObject().SetActive(model->gameObject().name() == w.weaponName);
    InitSelectWeaponButtonPanel();
    InitWeaponStatValues();
    InitWeaponStatsPanel();
}

void WeaponStoreManager::ResetWeaponPanel() {
    for (engine::Image* bar :
         {img_WeaponCurrentDamageBar.get(), img_WeaponCurrentClipBar.get(), img_WeaponCurrentRangeBar.get(),
          img_WeaponUpgradeDamageBar.get(), img_WeaponUpgradeClipBar.get(), img_WeaponUpgradeRangeBar.get()})
        Fill(bar, 0);
    currentWeapon = nullptr;
}

// The label and the enabled state are copied from the tile, so the tile must be refreshed before
// this runs. The upgrade button is hidden for a weapon still for sale and for one marked as not
// upgradeable.
void WeaponStoreManager::InitSelectWeaponButtonPanel() {
    if (!currentWeapon) return;
    const WeaponItem& tile = *currentWeapon;
    if (txt_SelectWeapon && tile.txt_SelectWeapon) txt_SelectWeapon->text = tile.txt_SelectWeapon->text;
    if (btn_SelectWeapon && tile.btn_SelectWeapon) btn_SelectWeapon->interactable = tile.btn_SelectWeapon->interactable;
    if (!btn_UpgradeWeapon) return;
    const bool upgradeable = !tile.ForSale() && tile.weaponAttributes.isWeaponUpgradeable;
    if (upgradeable) InitWeaponUpgradeButton();
    btn_UpgradeWeapon->gameObject().SetActive(upgradeable);
}

// At level 2 of 5 steps, pips 0 and 1 are filled, 2 to 4 are empty and any further ones are
// hidden, while the price comes from weaponUpgrades[2], the step to buy next. At level 5 there is
// no next entry to read, so the button says "Max", the price is hidden and presses are turned off.
void WeaponStoreManager::InitWeaponUpgradeButton() {
    if (!currentWeapon || !btn_UpgradeWeapon) return;
    const WeaponAttributes& w = currentWeapon->weaponAttributes;
    const int level = UpgradeLevel();
    const int steps = static_cast<int>(w.weaponUpgrades.size());
    for (std::size_t i = 0; i < img_UpgradeSteps.size(); ++i) {
        if (!img_UpgradeSteps[i]) continue;
        img_UpgradeSteps[i]->gameObject().SetActive(static_cast<int>(i) < steps);
        img_UpgradeSteps[i]->setFillAmount(static_cast<int>(i) < level ? 1.0f : 0.0f);
    }
    SetText(txt_UpgradeSteps.get(), "Upgrades " + std::to_string(level) + " / " + std::to_string(steps));
    if (level < steps) {
        const WeaponUpgrades& step = w.weaponUpgrades[level];
        SetText(txt_CurrentUpgradePrice.get(), std::to_string(step.upgradePrice));
        if (img_CurrentUpgradePriceIcon)
            img_CurrentUpgradePriceIcon->sprite = step.purchaseType == PurchaseType::Cash ? spr_Cash : spr_Gold;
        SetText(txt_UpgradeBtn.get(), "Upgrade");
        if (pnl_UpgradePrice) pnl_UpgradePrice->SetActive(true);
        btn_UpgradeWeapon->interactable = true;
    } else {
        SetText(txt_UpgradeBtn.get(), "Max");
        if (pnl_UpgradePrice) pnl_UpgradePrice->SetActive(false);
        btn_UpgradeWeapon->interactable = false;
    }
}

// The stored stats are what gameplay reads. They are raised to the level's stats (the base
// ones at level 0) but never lowered, so a stat a daily reward granted above them survives
// the weapon being shown; the panel then shows the stored values.
void WeaponStoreManager::InitWeaponStatValues() {
    WeaponAttributes* w = currentWeaponAttributes();
    if (!w) return;
    const int level = UpgradeLevel();
    int damage = w->weaponDamage, clip = w->weaponClipSize, range = w->weaponRange;
    if (level > 0) {
        // Entry 0 holds the stats of level 1, hence the minus one: at level 3 they come from
        // weaponUpgrades[2].
        const WeaponUpgrades& step = w->weaponUpgrades[level - 1];
        damage = step.weaponDamage;
        clip = step.weaponClipSize;
        range = step.weaponRange;
    }
    WeaponStoreKeys::RaiseStat(WeaponStoreKeys::Damage(w->weaponName), damage);
    WeaponStoreKeys::RaiseStat(WeaponStoreKeys::Clip(w->weaponName), clip);
    WeaponStoreKeys::RaiseStat(WeaponStoreKeys::Range(w->weaponName), range);
    // Reading back overwrites the tile's own record, so its base stats become the stored ones.
    // Repeating the call changes nothing more: with a base of 20 and 25 stored, the key stays at
    // 25, the record becomes 25, and the next call raises to 25 again.
    w->weaponDamage = Keys::GetIntegerGameKeyValue(WeaponStoreKeys::Damage(w->weaponName));
    w->weaponClipSize = Keys::GetIntegerGameKeyValue(WeaponStoreKeys::Clip(w->weaponName));
    w->weaponRange = Keys::GetIntegerGameKeyValue(WeaponStoreKeys::Range(w->weaponName));
}

void WeaponStoreManager::InitWeaponStatsPanel() {
    const WeaponAttributes* w = currentWeaponAttributes();
    const WeaponCategory* c = category();
    if (!w || !c) return;
    Fill(img_WeaponCurrentDamageBar.get(), Ratio(w->weaponDamage, c->max_WeaponDamage));
    Fill(img_WeaponCurrentClipBar.get(), Ratio(w->weaponClipSize, c->max_WeaponClip));
    Fill(img_WeaponCurrentRangeBar.get(), Ratio(w->weaponRange, c->max_WeaponRange));
    SetText(txt_WeaponDamage.get(), std::to_string(w->weaponDamage));
    SetText(txt_WeaponClip.get(), std::to_string(w->weaponClipSize));
    SetText(txt_WeaponRange.get(), std::to_string(w->weaponRange));
    // For other weapons the upgrade bars stay at the zero that ResetWeaponPanel gave them.
    if (!currentWeapon->ForSale() && w->isWeaponUpgradeable) InitWeaponUpgradeImageBar();
}

void WeaponStoreManager::InitWeaponUpgradeImageBar() {
    const WeaponAttributes* w = currentWeaponAttributes();
    const WeaponCategory* c = category();
    if (!w || !c) return;
    const int level = UpgradeLevel();
    // At the last level there is no next step to preview, so the upgrade bars keep their length
    // until InitWeapon next clears them.
    if (level >= static_cast<int>(w->weaponUpgrades.size())) return;
    const WeaponUpgrades& next = w->weaponUpgrades[level];
    // The preview never falls below the current value: with damage already at 40 and a next step
    // of 35, both bars stand at 40.
    Fill(img_WeaponUpgradeDamageBar.get(), Ratio(std::max(next.weaponDamage, w->weaponDamage), c->max_WeaponDamage));
    Fill(img_WeaponUpgradeClipBar.get(), Ratio(std::max(next.weaponClipSize, w->weaponClipSize), c->max_WeaponClip));
    Fill(img_WeaponUpgradeRangeBar.get(), Ratio(std::max(next.weaponRange, w->weaponRange), c->max_WeaponRange));
}

void WeaponStoreManager::SelectWeapon() {
    if (!currentWeapon) return;
    // BuyWeapon comes back here after a successful purchase to equip the weapon. That relies on
    // ForSale() being false once GrantWeapon has run; otherwise the two would keep calling each
    // other.
    if (currentWeapon->ForSale()) return BuyWeapon();
    const WeaponAttributes& w = currentWeapon->weaponAttributes;
    Keys::SetIntegerGameKeyValue(Keys::gameSelectedWeapon, w.weaponIndex);
    Equip(w.weaponName);
    InitCategoryWeaponSelectButton();
    InitSelectWeaponButtonPanel();
}

void WeaponStoreManager::InitCategoryWeaponSelectButton() {
    for (auto& showcase : ref_WeaponShowcases) {
        if (!showcase) continue;
        const engine::Transform& content = showcase->content ? showcase->content->transform() : showcase->transform();
        for (engine::Transform* child : content.children())
            if (auto* tile = child->gameObject().GetComponent<WeaponItem>()) tile->Refresh();
    }
}

void WeaponStoreManager::BuyWeapon() {
    if (!currentWeapon) return;
    switch (currentWeapon->weaponAttributes.purchasingAttributes.purchaseType) {
        case PurchaseType::Cash: return PurchaseWeaponByCash();
        case PurchaseType::Gold: return PurchaseWeaponByGold();
    }
}

// The number is the store category handed to OnStore when the wallet refuses the charge: 1 for
// cash, 2 for gold.
void WeaponStoreManager::PurchaseWeaponByCash() { PurchaseWeaponIn(PurchaseType::Cash, 1); }
void WeaponStoreManager::PurchaseWeaponByGold() { PurchaseWeaponIn(PurchaseType::Gold, 2); }

void WeaponStoreManager::PurchaseWeaponIn(PurchaseType currency, int storeCategory) {
    if (!currentWeapon) return;
    const std::string id = currentWeapon->weaponAttributes.weaponName;
    // The callback captures id by reference, so it has to run before Purchase returns. The bought
    // counter and the grant sit inside it so that a refused charge leaves both alone.
    const bool bought = Wallet::Purchase(
        {{*CurrencyKey(currency), currentWeapon->weaponAttributes.purchasingAttributes.weaponPrice}}, [&] {
            Keys::SetVariableIntegerGameKeyValue(Achievements::weaponBoughtyKey, 1);
            GrantWeapon(id);
        });
    if (!bought) {
        if (UITopBar::Instance) UITopBar::Instance->OnStore(storeCategory);
        return;
    }
    // InitWeapon sets currentWeapon to null on its way, so the tile is held by reference across
    // the call. It is refreshed first because the panel copies its button, and SelectWeapon comes
    // last because it needs the weapon to be owned.
    WeaponItem& tile = *currentWeapon;
    tile.Refresh();
    InitWeapon(tile.weaponCategory, tile);
    RefreshTopBar();
    SelectWeapon();
}

void WeaponStoreManager::OnUpgradeWeapon() {
    Keys::PlayButtonSound();
    if (!currentWeapon || !currentWeapon->weaponAttributes.isWeaponUpgradeable) return;
    const WeaponAttributes& w = currentWeapon->weaponAttributes;
    const int level = UpgradeLevel();
    if (level >= static_cast<int>(w.weaponUpgrades.size())) return;
    const WeaponUpgrades& step = w.weaponUpgrades[level];
    const auto currency = CurrencyKey(step.purchaseType);
    // A step whose currency has no key is neither charged nor reported; the panel is simply
    // redrawn.
    if (currency) {
        const std::string id = w.weaponName;
        // The stats and the level are written together, so buying weaponUpgrades[2] moves the
        // stored level from 2 to 3. RaiseStat is used rather than a plain write so that a higher
        // value from a reward is kept.
        const bool upgraded = Wallet::Purchase({{*currency, step.upgradePrice}}, [&] {
            Keys::SetVariableIntegerGameKeyValue(Achievements::upgradedGunCountKey, 1);
            WeaponStoreKeys::RaiseStat(WeaponStoreKeys::Damage(id), step.weaponDamage);
            WeaponStoreKeys::RaiseStat(WeaponStoreKeys::Clip(id), step.weaponClipSize);
            WeaponStoreKeys::RaiseStat(WeaponStoreKeys::Range(id), step.weaponRange);
            Keys::SetIntegerGameKeyValue(WeaponStoreKeys::UpgradeLevel(id), level + 1);
        });
        if (upgraded) {
            RefreshTopBar();
        } else if (UIManager::HasInstance()) {
            const bool cash = step.purchaseType == PurchaseType::Cash;
            UIManager::Instance()->ShowPopup(UIPopupType::OneButtonPopup, "Failed",
                                             cash ? "You don't have enough cash to upgrade this weapon."
                                                  : "You don't have enough gold to upgrade this weapon.",
                                             {{"OK", [] {
                                                   // The instance is checked again because this runs
                                                   // when the popup's button is pressed, later than the
                                                   // check above.
                                                   if (UIManager::HasInstance()) UIManager::Instance()->DismissPopup();
                                               }}});
        }
    }
    // These run after success and failure alike. The values are reloaded before the bars are
    // drawn, since the bars read the tile's record and not the store.
    InitWeaponUpgradeButton();
    InitWeaponStatValues();
    InitWeaponStatsPanel();
}

void WeaponStoreManager::OnBack() {
    Keys::PlayButtonSound();
    if (UIManager::HasInstance()) UIManager::Instance()->GoToScreen(UIScreenType::Main);
}

void WeaponStoreManager::Fields(engine::FieldVisitor& v) {
    v.field("spr_Cash", spr_Cash);
    v.field("spr_Gold", spr_Gold);
    v.field("pnl_WeaponCategory", pnl_WeaponCategory);
    v.field("pnl_WeaponShowcase", pnl_WeaponShowcase);
    v.field("currentWeapon", currentWeapon);
    v.field("currentCategory", currentCategory);
    v.field("ref_WeaponCategories", ref_WeaponCategories);
    v.field("ref_WeaponShowcases", ref_WeaponShowcases);
    v.op("SelectWeapon", this, &WeaponStoreManager::SelectWeapon);
    v.op("BuyWeapon", this, &WeaponStoreManager::BuyWeapon);
    v.op("OnUpgradeWeapon", this, &WeaponStoreManager::OnUpgradeWeapon);
    v.op("OnBack", this, &WeaponStoreManager::OnBack);
}

}  // namespace game
