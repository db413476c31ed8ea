/*
 * Sells perk levels for cash and keeps the panel's texts and button in line with the key store.
 * Choosing a card and completing a purchase both end in Show, which reads the stored level again.
 * The selected index carries the choice over to the next click on the upgrade button, whereas
 * upgradeLevel only serves the display. UpgradeClick hands the wallet a callback that counts the
 * upgrade, stores the new level and applies the extra effect.
 */
#include "game/economy/UpgradesPanel.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"
#include "game/core/PerkKeys.h"
#include "game/economy/Wallet.h"
#include "game/menu/ButtonAvailability.h"

namespace game {

namespace {
constexpr int kShieldsPerPurchase = 2;

// Here k is the level already held, so the text describes the next step: level 0 gives "10%" and
// level 2 gives "30%".
std::string Percent(int k) { return std::to_string(10 * k + 10) + "%"; }
std::string Times(int k) { return std::to_string(k + 1) + " times"; }
bool IsPerk(int i) { return i >= 0 && i < kPerkCount; }
}  // namespace

std::string UpgradesPanel::Description(int perk, int k) {
    switch (perk) {
        case 0: return "Headshot accuracy will be increased by " + Percent(k);
        case 1: return "Rocket Launcher power will be increased by " + Percent(k);
        case 2: return "Bullet damage will be increased by " + Percent(k);
        case 3: return "Health will be increased by " + Percent(k);
        case 4: return "Invincibility time will be available " + Times(k);
        case 5: return "Shield will be available " + Times(k);
        case 6: return "Ammo of bullets and grenades will be increased by " + Percent(k);
        case 7: return "Bullet proof vest will be available " + Times(k);
        default: return "";
    }
}

int UpgradesPanel::StoredLevel(int perk) {
    if (!IsPerk(perk)) return 0;
    // A negative level would fail HasPriceAt and make the perk look maxed, so it counts as 0.
    return std::max(0, GameConfiguration::GetIntegerGameKeyValue(kPerkLevelKeys[perk]));
}

// With three prices, levels 0 to 2 can be upgraded and level 3 is the maximum. An empty list makes
// every perk maxed.
bool UpgradesPanel::HasPriceAt(int level) const { return level >= 0 && level < static_cast<int>(prices.size()); }

void UpgradesPanel::Start() {
    if (Upgrade_btn) Upgrade_btn->onClick.AddListener([this] { UpgradeClick(); });
    Show(0);
}

void UpgradesPanel::onItemClick(int i) {
    GameConfiguration::PlayButtonSound();
    // A number that is no perk leaves the current selection and texts as they are.
    if (!IsPerk(i)) return;
    Show(i);
}

void UpgradesPanel::UpgradeClick() {
    GameConfiguration::PlayButtonSound();
    const int perk = selectedUpgradeIndex;
    // The index is a public field, so it is checked again before it selects a key.
    if (!IsPerk(perk)) return;
    const int level = StoredLevel(perk);
    // Guards the read of prices[level] below. Show then brings the panel up to date, in case the
    // stored level has changed since it was last drawn.
    if (!HasPriceAt(level)) {
        log().info("Max Perk Level Reached");
        Show(perk);
        return;
    }
    // Price, new level and effect all rest on the one level read above: from level 1, prices[1] is
    // charged, 2 is stored and ApplyExtraEffect receives 1.
    const bool bought = Wallet::Purchase(
        {{GameConfiguration::gameCashKey, prices[level]}},
        [&] {
            Achievements::SetVariableIntegerGameKeyValue(Achievements::upgradedsCountKey, 1);
            GameConfiguration::SetIntegerGameKeyValue(kPerkLevelKeys[perk], level + 1);
            ApplyExtraEffect(perk, level);
        },
        Affordability::MoreThanPrice);
    if (bought) Show(perk);
}

// Takes the level before the purchase, so the health amount equals the percentage the panel
// showed: from level 1 it is 10 * 1 + 10 = 20.
void UpgradesPanel::ApplyExtraEffect(int perk, int levelBefore) {
    if (perk == kHealthPerk)
        GameConfiguration::SetVariableIntegerGameKeyValue(GameConfiguration::gameHealthKey, 10 * levelBefore + 10);
    if (perk >= 4 && perk <= 7)
        GameConfiguration::SetVariableIntegerGameKeyValue(GameConfiguration::shieldKey, kShieldsPerPurchase);
}

void UpgradesPanel::Show(int perk) {
    selectedUpgradeIndex = perk;
    upgradeLevel = StoredLevel(perk);
    // Decides every price lookup in this method; prices[upgradeLevel] is read only when it is
    // false.
    const bool maxed = !HasPriceAt(upgradeLevel);
    // Only the upper end is tested, since callers pass 0 or an index that IsPerk accepted. A perk
    // without a title keeps the previous text.
    if (title_txt && perk < static_cast<int>(titles.size())) title_txt->text = titles[perk];
    if (desc_txt) desc_txt->text = maxed ? "Fully upgraded" : Description(perk, upgradeLevel);
    if (upgrade_cash) upgrade_cash->text = maxed ? kMaxedText : std::to_string(prices[upgradeLevel]);
    if (Upgrade_btn) SetAvailable(*Upgrade_btn, !maxed);
    ShowCardLevels();
}

void UpgradesPanel::ShowCardLevels() {
    // The smaller count keeps the loop inside both the perk keys and the card list, so a panel
    // with fewer cards fills just those.
    for (int perk = 0; perk < std::min<int>(kPerkCount, static_cast<int>(cardLevels.size())); ++perk) {
        if (!cardLevels[perk]) continue;
        const int level = StoredLevel(perk);
        cardLevels[perk]->text = HasPriceAt(level) ? "Lv." + std::to_string(level) : kMaxedText;
    }
}

void UpgradesPanel::Fields(engine::FieldVisitor& v) {
    v.field("Upgrade_btn", Upgrade_btn);
    v.field("upgrade_cash", upgrade_cash);
    v.field("titles", titles);
    v.field("prices", prices);
    v.field("title_txt", title_txt);
    v.field("desc_txt", desc_txt);
    v.field("selectedUpgradeIndex", selectedUpgradeIndex);
    v.field("upgradeLevel", upgradeLevel);
    v.op("onItemClick", this, &UpgradesPanel::onItemClick);
    v.op("UpgradeClick", this, &UpgradesPanel::UpgradeClick);
}

}  // namespace game
