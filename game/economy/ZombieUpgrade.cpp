/*
 * Fills one upgrade panel from the shared profile of its type. Start loads the stored level into
 * that profile first and then runs ConfigureUI, which derives the labels and the button state from
 * it. ConfigureUI can be run again whenever the level has changed, and it skips widgets that are
 * not set.
 */
#include "game/economy/ZombieUpgrade.h"

#include "engine/core/Format.h"
#include "game/economy/EnemyLevels.h"
#include "game/menu/ButtonAvailability.h"

namespace game {

void ZombieUpgrade::Start() {
    // The stored level is the authority; the profile's in-memory level never overwrites it.
    if (enemyProfile) LoadStoredEnemyLevel(*enemyProfile);
    ConfigureUI();
}

void ZombieUpgrade::ConfigureUI() {
    EnemyProfile* p = enemyProfile;
    if (!p) return;
    const int level = p->currentLevel;
    // The price list is indexed by the current level, so its length is the top level: with three
    // prices, levels 0 to 2 offer an upgrade and level 3 is maxed. The `maxed` tests below keep
    // enemyLevelCost[level] from reading past the end.
    const bool maxed = p->MaxLevel || level >= static_cast<int>(p->enemyLevelCost.size());
    if (maxed) p->MaxLevel = true;
    if (buttonText) buttonText->text = maxed ? kMaxLevelText : "Upgrade To Level: " + std::to_string(level + 1);
    if (upgradeButton) SetAvailable(*upgradeButton, !maxed);
    if (requiredCashText) requiredCashText->text = maxed ? "-" : std::to_string(p->enemyLevelCost[level]);
    if (buttonImage) buttonImage->sprite = p->buttonImage;
    if (panelTitle) panelTitle->text = EnemyTypeName(p->type);
    if (levelText) levelText->text = "Lv." + std::to_string(level);
    if (requiredShardsText) requiredShardsText->text = maxed ? "-" : std::to_string(p->ShardsToUpgrads());
    if (healthText) healthText->text = "Health " + engine::Format::Int(static_cast<int>(p->ComputeHealth()));
}

void ZombieUpgrade::Fields(engine::FieldVisitor& v) {
    v.field("panelTitle", panelTitle);
    v.field("requiredCashText", requiredCashText);
    v.field("requiredShardsText", requiredShardsText);
    v.field("buttonText", buttonText);
    v.field("levelText", levelText);
    v.field("upgradeButton", upgradeButton);
    v.op("ConfigureUI", this, &ZombieUpgrade::ConfigureUI);
}

}  // namespace game
