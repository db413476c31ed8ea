/*
 * Runs the zombie upgrade page: it shows balances and the selected enemy, and sells that enemy's
 * next level for cash and shards. currentProfile ties the methods together: SelectZombie sets it,
 * UpgradeZombie buys for it and Update redraws it. Selecting and upgrading both reload the stored
 * level into the profile first, because the key store may have changed since the last draw. Update
 * redraws only when the store's revision has moved.
 */
#include "game/economy/ZombiePageUI.h"

#include "engine/core/World.h"
#include "engine/store/KeyStore.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/EnemyLevels.h"
#include "game/economy/Profiles.h"
#include "game/economy/Wallet.h"
#include "game/services/AdsManager.h"

namespace game {

void ZombiePageUI::SendEvent(const std::string& name) {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->SetEvent(name);
}

void ZombiePageUI::OnEnable() { currentProfile = startProfile; }

void ZombiePageUI::Start() {
    SendEvent("Open_ZombieUpgrade");
    if (startProfile) SelectZombie(*startProfile);
}

void ZombiePageUI::Update() {
    // The flag forces the first draw, when seenRevision_ does not yet describe anything on screen.
    if (balancesShown_ && store().revision() == seenRevision_) return;
    balancesShown_ = true;
    // Recorded before the redraw, so a store write made while redrawing is picked up by the next
    // call instead of being missed.
    seenRevision_ = store().revision();
    if (shardsText)
        shardsText->text = "Cash " + std::to_string(Wallet::Balance(GameConfiguration::gameCashKey)) + "    Shards " +
                           std::to_string(Wallet::Balance(GameConfiguration::playerShards));
    // A level written while the page is up (another screen, an automation script) shows too.
    for (auto& panel : zombieUpgrades)
        if (panel && panel->enemyProfile) {
            LoadStoredEnemyLevel(*panel->enemyProfile);
            panel->ConfigureUI();
        }
    if (currentProfile) ShowHeading(*currentProfile);
}

// Panels are found by position, with zombieIndex as the index. The result is null for an index
// outside the vector or an empty slot, so callers must test it.
ZombieUpgrade* ZombiePageUI::PanelOf(const EnemyProfile& profile) const {
    const int i = profile.zombieIndex;
    if (i < 0 || i >= static_cast<int>(zombieUpgrades.size())) return nullptr;
    return zombieUpgrades[i].get();
}

void ZombiePageUI::ShowHeading(const EnemyProfile& profile) {
    if (zombieName)
        zombieName->text = "Lv." + std::to_string(profile.currentLevel) + " " + EnemyTypeName(profile.type) + " Zombie";
    if (zombieImage) zombieImage->sprite = profile.upgradePageImage;
    if (zombieDescription) zombieDescription->text = profile.zombieDescription;
    // Switches every preview on each pass, which turns the previous one off; an index with no
    // preview hides them all.
    for (std::size_t i = 0; i < zombiePreviews.size(); ++i)
        if (zombiePreviews[i]) zombiePreviews[i]->SetActive(static_cast<int>(i) == profile.zombieIndex);
}

void ZombiePageUI::SelectZombie(EnemyProfile& profile) {
    // Must come before ShowHeading, which prints currentLevel.
    LoadStoredEnemyLevel(profile);
    SendEvent("Select_Zombie_" + std::to_string(profile.zombieIndex));
    ShowHeading(profile);
    if (ZombieUpgrade* panel = PanelOf(profile)) panel->ConfigureUI();
    currentProfile = &profile;
}

void ZombiePageUI::SelectZombieType(int type) {
    GameConfiguration::PlayButtonSound();
    // The type arrives as a plain int, so it is matched against the known types; an unknown number
    // plays the sound and selects nothing.
    for (EnemyType t : kEnemyTypes)
        if (static_cast<int>(t) == type) return SelectZombie(Profiles::Get().enemy(t));
}

void ZombiePageUI::UpgradeZombie() {
    GameConfiguration::PlayButtonSound();
    EnemyProfile* p = currentProfile;
    if (!p) return;
    LoadStoredEnemyLevel(*p);
    const int level = p->currentLevel;
    // enemyLevelCost[level] is the price of going from level to level + 1, so the number of prices
    // is also the top level: with 3 prices, levels 0 to 2 can be upgraded and level 3 stops here.
    if (level >= static_cast<int>(p->enemyLevelCost.size())) {
        log().info("Max Enemy Level Reached");
        return;
    }
    const int cash = p->enemyLevelCost[level];
    const int shards = p->ShardsToUpgrads();
    // Purchase checks cash again; testing it here first only serves the message, so that a refusal
    // further down can be reported as missing shards.
    if (Wallet::Balance(GameConfiguration::gameCashKey) < cash) {
        log().info("Not Enough Cash");
        return;
    }
    // The lambda may capture locals by reference because Purchase runs it before returning. It
    // runs only after both currencies are charged.
    const bool bought = Wallet::Purchase(
        {{GameConfiguration::gameCashKey, cash}, {GameConfiguration::playerShards, shards}},
        [&] { StoreEnemyLevel(*p, level + 1); });
    if (!bought) {
        log().info("Not Enough Shards");
        return;
    }
    SendEvent("Zombie_" + std::to_string(p->zombieIndex) + "_Upgraded");
    ShowHeading(*p);
    if (ZombieUpgrade* panel = PanelOf(*p)) panel->ConfigureUI();
}

void ZombiePageUI::Fields(engine::FieldVisitor& v) {
    v.field("zombieName", zombieName);
    v.field("zombieDescription", zombieDescription);
    v.field("zombieImage", zombieImage);
    v.op("SelectZombieType", this, &ZombiePageUI::SelectZombieType);
    v.op("UpgradeZombie", this, &ZombiePageUI::UpgradeZombie);
}

}  // namespace game
