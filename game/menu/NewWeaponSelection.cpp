/*
 * Runs the weapon screen: tabs pick a category, cards pick a weapon, and buttons equip, unlock or
 * upgrade it. `previousProfile` is the weapon on show; ShowWeapon sets it, and Update and the
 * three actions work on it. Cash and BP are copies of the wallet's balances used to colour the
 * unlock prices, so ReadBalances has to run before ShowWeapon whenever money may have changed.
 * LateUpdate watches the store's revision and reloads ownership, equip flags and balances when
 * something has been written, whoever wrote it.
 */
#include "game/menu/NewWeaponSelection.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/store/KeyStore.h"
#include "engine/ui/TextMetrics.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/Wallet.h"
#include "game/economy/WeaponEquip.h"
#include "game/economy/WeaponOwnership.h"
#include "game/economy/WeaponProfile.h"
#include "game/menu/UIManager.h"
#include "game/menu/WeaponCardScript.h"
#include "game/services/AdsManager.h"
#include "game/weapons/parts/WeaponProfileField.h"

namespace game {

namespace {

using Keys = GameConfiguration;

constexpr engine::Color kAffordable{0.35f, 0.85f, 0.45f, 1};
constexpr engine::Color kShort{0.95f, 0.3f, 0.25f, 1};
constexpr engine::Color kTabChosen = engine::Color::black();
constexpr engine::Color kTabPlain = engine::Color::white();

void SendEvent(const std::string& name) {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->SetEvent(name);
}

// Returns null for an index outside the list as well as for an empty handle, so lists of different
// lengths can share one index and callers need a single test.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) { SetActive(object.get(), active); }

void ShowTab(engine::Button* tab, const engine::Sprite& sprite) {
    if (auto* image = tab ? tab->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
}

void ShowButton(const engine::Handle<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void RefreshMenuBalances() {
    if (UIManager::HasInstance()) UIManager::Instance()->UpdateTopBarValues();
}

}  // namespace

// The result is also the index of the category's tab, label, scroll list and model holder, so
// those four lists must be in this order: primary, sniper, secondary. isSniper is not looked at
// for a weapon that isn't primary.
int WeaponCategoryOf(const WeaponProfile& profile) {
    if (!profile.isPrimary) return 2;
    return profile.isSniper ? 1 : 0;
}

// ---- start-up -------------------------------------------------------------------------------

void NewWeaponSelection::Awake() {
    instance = this;
    SendEvent("OpenWeaponSelection");
    // The index is captured by value, so each button keeps its own number. An empty entry is
    // skipped without shifting the ones after it, which keeps buttons in line with categories.
    for (std::size_t i = 0; i < categoryButtons.size(); ++i)
        if (categoryButtons[i])
            categoryButtons[i]->onClick.AddListener([this, i] {
                Keys::PlayButtonSound();
                OnClickCategory(static_cast<int>(i));
            });
    for (std::size_t i = 0; i < upgradeButtons.size(); ++i)
        if (upgradeButtons[i])
            upgradeButtons[i]->onClick.AddListener([this, i] {
                Keys::PlayButtonSound();
                UpgradeWeapon(static_cast<int>(i));
            });
    if (equipButton)
        equipButton->onClick.AddListener([this] {
            Keys::PlayButtonSound();
            EquipWeapon();
        });
    if (unlockButton)
        unlockButton->onClick.AddListener([this] {
            Keys::PlayButtonSound();
            UnlockWeapon();
        });
    // Ownership and equip flags are loaded here so that they are in place before Start shows the
    // first weapon.
    LoadWeaponOwnership();
    LoadEquipFlags();
}

void NewWeaponSelection::Start() {
    // The balances must be read before OnClickCategory, which may show a weapon and colour its
    // prices from them.
    ReadBalances();
    // The weapon already on show is taken as the equipped one until EquipWeapon sets another.
    currentlyEquipped = previousProfile;
    // Opens on the tab of the weapon the start component showed.
    OnClickCategory(previousProfile ? WeaponCategoryOf(*previousProfile) : 0);
    // Taken last, so that anything written to the store up to this point does not cause a reload
    // in the first LateUpdate.
    seenRevision_ = store().revision();
}

void NewWeaponSelection::LateUpdate() {
    if (store().revision() == seenRevision_) return;
    // The revision is noted before the reload, so a write made during the reload is still noticed
    // on the next frame.
    seenRevision_ = store().revision();
    LoadWeaponOwnership();
    LoadEquipFlags();
    ReadBalances();
    // Calls ShowWeapon and not SelectWeapon, so a refresh is not reported as a choice by the
    // player.
    if (previousProfile) ShowWeapon(previousProfile);
}

void NewWeaponSelection::ReadBalances() {
    Cash = Wallet::Balance(Keys::gameCashKey);
    BP = Wallet::Balance(Keys::playerBlueprints);
}

// ---- showing --------------------------------------------------------------------------------

void NewWeaponSelection::OnClickCategory(int index) {
    // The old tab is switched off before the new one is switched on. With this order, clicking the
    // tab that is already open leaves it on; the reverse order would hide it.
    ShowTab(At(categoryButtons, previousCategoryClick), unselected);
    if (engine::Text* label = At(buttonText, previousCategoryClick)) label->color = kTabPlain;
    SetActive(At(weapon_Scroll, previousCategoryClick), false);
    SetActive(At(weaponsHolder, previousCategoryClick), false);
    ShowTab(At(categoryButtons, index), selected);
    if (engine::Text* label = At(buttonText, index)) label->color = kTabChosen;
    engine::GameObject* list = At(weapon_Scroll, index);
    SetActive(list, true);
    SetActive(At(weaponsHolder, index), true);
    previousCategoryClick = index;
    // The panel shows a weapon of the tab on show, so its model, name and stats agree.
    if (!list || (previousProfile && WeaponCategoryOf(*previousProfile) == index)) return;
    // Takes the first card found in the list. SelectWeapon does not call back into
    // OnClickCategory, so this cannot loop.
    if (auto* card = list->GetComponentInChildren<WeaponCardScript>(); card && card->profile)
        SelectWeapon(card->profile);
}

// Chooses the one model to show inside the holders; the holders themselves are switched by
// OnClickCategory. A weaponIndex beyond the holder's children leaves them all hidden.
void NewWeaponSelection::ShowModel(const WeaponProfile& profile) {
    const int category = WeaponCategoryOf(profile);
    for (int c = 0; c < static_cast<int>(weaponsHolder.size()); ++c) {
        engine::GameObject* holder = At(weaponsHolder, c);
        if (!holder) continue;
        int child = 0;
        // child goes up only in the weapon's own category, because && stops early elsewhere. With
        // weaponIndex 2 the first two models compare 0 and 1 and are hidden, and the third is
        // shown.
        for (engine::Transform* model : holder->transform().children())
            model->gameObject().SetActive(c == category && child++ == profile.weaponIndex);
    }
}

void NewWeaponSelection::SelectWeapon(const WeaponProfileRef& profile) {
    if (!profile) return;
    SendEvent("Selected_Weapon_" + profile->weaponName);
    ShowWeapon(profile);
}

// Shared by a player's choice, a store refresh and a finished unlock, and sends no event itself.
// The profile must not be null, as it is dereferenced at once.
void NewWeaponSelection::ShowWeapon(const WeaponProfileRef& profile) {
    WeaponProfile& w = *profile;
    ShowModel(w);
    if (nameText) nameText->text = w.weaponName;
    if (description) {
        const auto* rect = description->GetComponent<engine::RectTransform>();
        // The text is wrapped here to the width of its own rect; without a RectTransform there is
        // no width to wrap to, so it is set as it is.
        description->text = rect ? engine::WrapText(w.weaponDescription, static_cast<float>(description->fontSize),
                                                    rect->sizeDelta.x)
                                 : w.weaponDescription;
    }
    // Has to be set before the ShowStat and ColourPrices calls below, which read the weapon from
    // it and not from a parameter.
    previousProfile = profile;
    // The stats are loaded before any row is drawn, so the bars start from loaded values.
    w.LoadStatValues();
    for (int i = 0; i < static_cast<int>(upgradeBars.size()); ++i) ShowStat(i);
    ColourPrices();
}

void NewWeaponSelection::ShowStat(int index) {
    WeaponProfile* w = previousProfile.get();
    // The index must fit both the weapon's stats and the bars. The texts and buttons below go
    // through At, so a shorter list just leaves those parts out.
    if (!w || index < 0 || index >= static_cast<int>(w->weaponStats.size()) ||
        index >= static_cast<int>(upgradeBars.size()))
        return;
    const WeaponProfile::Stats& stat = w->weaponStats[static_cast<std::size_t>(index)];
    const Upgrades& bars = upgradeBars[static_cast<std::size_t>(index)];
    // Reaching the weapon's own cap counts as full, even when that cap is below 1 and the bar
    // still has room.
    const bool full = stat.currentStatValue >= stat.maxStatValue;
    // A full stat has no next upgrade to preview.
    const float next = full ? stat.currentStatValue : w->GetNextUpgrade(stat.currentStatValue);
    if (bars.baseBar) bars.baseBar->setFillAmount(std::clamp(stat.currentStatValue, 0.0f, 1.0f));
    if (bars.nextBar) bars.nextBar->setFillAmount(std::clamp(next, 0.0f, 1.0f));
    if (engine::Text* price = At(fragmentText, index)) {
        price->text = std::to_string(stat.fragmentsToUpgrade);
        price->color = Wallet::Balance(Keys::playerFragments) >= stat.fragmentsToUpgrade ? kAffordable : kShort;
        // A full stat hides its price and disables its button, in step with the limit that
        // UpgradeWeapon applies.
        price->gameObject().SetActive(!full);
    }
    if (engine::Text* value = At(upgradeText, index)) value->text = engine::Format::Fixed(stat.currentStatValue, 2);
    SetActive(At(fullyUpgraded, index), full);
    if (engine::Button* button = At(upgradeButtons, index)) button->interactable = !full;
    if (engine::RectTransform* cap = At(capMarks, index)) {
        // Both anchors get the same x and run from 0 to 1 in y, so a cap of 0.8 puts the mark's
        // anchors on a vertical line at 80% of the parent's width.
        const float at = std::clamp(stat.maxStatValue, 0.0f, 1.0f);
        cap->anchorMin = {at, 0};
        cap->anchorMax = {at, 1};
    }
}

// Each price shows whether the balance on show covers it.
void NewWeaponSelection::ColourPrices() {
    const WeaponProfile* w = previousProfile.get();
    if (!w) return;
    // Uses the cached Cash and BP, whereas ShowStat asks the wallet for fragments directly. A
    // balance equal to the price covers it.
    const bool cashCovers = Cash >= w->cashToUnlock, blueprintsCover = BP >= w->blueprintsToUnlock;
    if (cashText) cashText->color = cashCovers ? kAffordable : kShort;
    if (blueprintsText) blueprintsText->color = blueprintsCover ? kAffordable : kShort;
    if (cashCovers && blueprintsCover) log().info("kkkkkkkkkkkkk");
}

// The locked and unlocked looks are set every frame from the profile's flags, so EquipWeapon and
// UnlockWeapon need not touch the buttons themselves.
void NewWeaponSelection::Update() {
    const WeaponProfile* w = previousProfile.get();
    if (!w) return;
    SetActive(lockedPanel, !w->isUnlocked);
    SetActive(lockedImage, !w->isUnlocked);
    SetActive(unlockPanel, !w->isUnlocked);
    ShowButton(equipButton, w->isUnlocked);
    ShowButton(unlockButton, !w->isUnlocked);
    if (w->isUnlocked) {
        // btnText is shared by both states: an unlocked weapon shows its equip state here, and a
        // locked one gets the unlock price further down.
        if (btnText) btnText->text = w->isEquipped ? "Equipped" : "Equip";
        if (equipButton) equipButton->interactable = !w->isEquipped;
        return;
    }
    if (cashText) cashText->text = std::to_string(w->cashToUnlock);
    if (blueprintsText) blueprintsText->text = std::to_string(w->blueprintsToUnlock);
    if (btnText)
        btnText->text = "Unlock for " + std::to_string(w->cashToUnlock) + " Cash and " +
                        std::to_string(w->blueprintsToUnlock) + " Blueprints";
}

// ---- actions --------------------------------------------------------------------------------

void NewWeaponSelection::EquipWeapon() {
    WeaponProfile* w = previousProfile.get();
    if (!w) return;
    // Equipping a locked weapon turns into an attempt to buy it. The method returns either way, so
    // a weapon bought this way still has to be equipped with another press.
    if (!w->isUnlocked) return UnlockWeapon();
    if (w->isEquipped) return;
    StoreEquip(*w);
    SendEvent((w->isPrimary ? "Equiped_Primary_Weapon_" : "Equiped_Secondary_Weapon_") + w->weaponName);
    // Compares with the weapon equipped before, so it has to run before currentlyEquipped is
    // overwritten below. It only writes a log line and changes nothing.
    if (const WeaponProfile* e = currentlyEquipped.get();
        e && e != w && e->isPrimary == w->isPrimary && e->isSniper == w->isSniper && e->weaponIndex != w->weaponIndex)
        log().info("Here right now");
    currentlyEquipped = w;
}

void NewWeaponSelection::UnlockWeapon() {
    WeaponProfile* w = previousProfile.get();
    // An unlocked weapon is never sold twice.
    if (!w || w->isUnlocked) return;
    // The two costs are tested one at a time so that the log can name the one that is short, then
    // paid together in a single Purchase.
    const Cost cash{Keys::gameCashKey, w->cashToUnlock}, blueprints{Keys::playerBlueprints, w->blueprintsToUnlock};
    if (!Wallet::CanAfford({cash})) {
        log().info("Not Enough Cash");
        return;
    }
    if (!Wallet::CanAfford({blueprints})) {
        log().info("Not enough blueprints");
        return;
    }
    const std::string id = w->id;
    // The grant captures by reference, so it relies on being run before Purchase returns. A
    // refused purchase leaves without an event or a redraw.
    if (!Wallet::Purchase({cash, blueprints}, [&] { GrantWeapon(id); })) return;
    SendEvent("Unlocked_Weapon_" + w->weaponName);
    // Refreshes Cash and BP after the payment; ShowWeapon below would otherwise colour the prices
    // from the old balances.
    ReadBalances();
    RefreshMenuBalances();
    SetActive(unlockPanel, false);
    ShowWeapon(previousProfile);
}

void NewWeaponSelection::UpgradeWeapon(int index) {
    WeaponProfile* w = previousProfile.get();
    if (!w || index < 0 || index >= static_cast<int>(w->weaponStats.size())) return;
    // The step is taken from the stored value, whoever changed it since it was shown.
    w->LoadStatValues();
    // The reference is taken after LoadStatValues, so it refers to the stats as they stand after
    // the reload.
    WeaponProfile::Stats& stat = w->weaponStats[static_cast<std::size_t>(index)];
    if (stat.currentStatValue >= stat.maxStatValue) return;
    const Cost price{Keys::playerFragments, stat.fragmentsToUpgrade};
    if (!Wallet::CanAfford({price})) {
        log().info("Not Enough Fragments");
        return;
    }
    // Raising and saving the stat happen inside the grant, so they are tied to the payment, and a
    // refused purchase leaves the stat as it was loaded.
    const bool bought = Wallet::Purchase({price}, [&] {
        stat.currentStatValue = w->UpgradeStat(stat.currentStatValue);
        w->SaveStatValue(index);
    });
    if (!bought) return;
    SendEvent("Upgraded_Weapon_" + w->weaponName);
    RefreshMenuBalances();
    w->GetNextFragmentCount(index);
    // Redraws only the upgraded row. The other rows' price colours depend on the same fragment
    // balance and are redrawn through ShowWeapon when LateUpdate sees a new store revision.
    ShowStat(index);
}

void NewWeaponSelection::Fields(engine::FieldVisitor& v) {
    v.field("Cash", Cash);
    v.field("BP", BP);
    v.field("previousProfile", previousProfile);
    v.field("currentlyEquipped", currentlyEquipped);
    v.field("nameText", nameText);
    v.field("description", description);
    v.field("unlockPanel", unlockPanel);
    v.field("lockedPanel", lockedPanel);
    v.field("lockedImage", lockedImage);
    v.field("previousCategoryClick", previousCategoryClick);
    v.field("selected", selected);
    v.field("unselected", unselected);
    v.field("categoryButtons", categoryButtons);
    v.field("buttonText", buttonText);
    v.field("weapon_Scroll", weapon_Scroll);
    v.field("weaponsHolder", weaponsHolder);
    v.field("upgradeButtons", upgradeButtons);
    v.field("upgradeText", upgradeText);
    v.field("fragmentText", fragmentText);
    v.field("fullyUpgraded", fullyUpgraded);
    v.field("btnText", btnText);
    v.field("cashText", cashText);
    v.field("blueprintsText", blueprintsText);
    v.field("equipButton", equipButton);
    v.field("unlockButton", unlockButton);
    // The ops call the methods directly and so skip the click sound, which the listeners added in
    // Awake play first.
    v.op("OnClickCategory", this, &NewWeaponSelection::OnClickCategory);
    v.op("SelectWeapon", this, &NewWeaponSelection::SelectWeapon);
    v.op("EquipWeapon", this, &NewWeaponSelection::EquipWeapon);
    v.op("UnlockWeapon", this, &NewWeaponSelection::UnlockWeapon);
    v.op("UpgradeWeapon", this, &NewWeaponSelection::UpgradeWeapon);
}

}  // namespace game
