/*
 * Keeps one instance across scene loads and seeds the achievement counters on a save's first run.
 * Start settles which copy stays, then the marker under defaultAchKey decides whether the defaults
 * are written; later runs leave stored progress alone.
 */
#include "game/core/Achievements.h"

#include "engine/core/World.h"

namespace game {

void Achievements::Start() {
    if (instance && instance.get() != this) {
        world().Destroy(&gameObject());
    } else {
        instance = this;
        world().DontDestroyOnLoad(gameObject());
    }
    CheckForDefaultValues();
}

void Achievements::CheckForDefaultValues() {
    if (GetIntegerGameKeyValue(defaultAchKey) != 0) return;
    SetIntegerGameKeyValue(defaultAchKey, 1);
    AssignDefaultValues();
}

void Achievements::AssignDefaultValues() {
    // Builds the keys AchTaken0 to AchTaken32, one per achievement, each starting at 0.
    for (int i = 0; i < achievementCount; ++i) SetIntegerGameKeyValue(achievementAvailedKey + std::to_string(i), 0);
    for (const std::string* key :
         {&headshotCountKey, &zombiesKilledKey, &upgradedGunCountKey, &upgradedsCountKey, &weaponBoughtyKey,
          &bonusRoundKey, &surviaclKey, &simpleLevelCountKey, &grenadeCountKey, &barrelCountKey})
        SetIntegerGameKeyValue(*key, 0);
    // Rank starts at 1, so it stays out of the zeroing loop above.
    SetIntegerGameKeyValue(rankReachedKey, 1);
}

void Achievements::Fields(engine::FieldVisitor& v) {
    ListOperations(v);
    v.op("CheckForDefaultValues", this, &Achievements::CheckForDefaultValues);
    v.op("AssignDefaultValues", this, &Achievements::AssignDefaultValues);
}

}  // namespace game
