/*
 * Brings a save to a usable state when the component wakes and keeps one instance alive across
 * scenes. Awake settles the surviving copy, then migrates perk levels, then writes the first-run
 * defaults, in that order. The values live in the key store, not in the component.
 */
#include "game/core/GameConfiguration.h"

#include "engine/core/World.h"
#include "game/core/PerkKeys.h"

namespace game {

void GameConfiguration::SetFragments(std::string first, std::string second, int value) {
    SetIntegerGameKeyValue(first + second, value);
}
int GameConfiguration::GetFragments(std::string first, std::string second) {
    return GetIntegerGameKeyValue(first + second);
}

void GameConfiguration::Awake() {
    if (instance && instance.get() != this) {
        world().Destroy(&gameObject());
    } else {
        instance = this;
        world().DontDestroyOnLoad(gameObject());
    }
    // Rewritten at each Awake, so a stored value other than YES does not last.
    SetStringGameKeyValue("isManualShoot", "YES");
    // Must precede the defaults: they set defaultValueKey, which the migration reads to tell an
    // existing save from a fresh one, and they set shield to 2, which would then be copied as a
    // perk level.
    MigratePerkLevelKeys();
    CheckForDefaultValues();
}

void GameConfiguration::CheckForDefaultValues() {
    if (GetIntegerGameKeyValue(defaultValueKey) != 0) return;
    SetIntegerGameKeyValue(defaultValueKey, 1);
    AssignDefaultValues();
}

void GameConfiguration::AssignDefaultValues() {
    static const std::pair<const char*, int> defaults[] = {
        {"bonusAvailLevel", 0},
        {"survivalAvailLevel", 0},
        {"bonusLevel", 0},
        {"survivalLevel", 0},
        {"pistol", 1},
        {"selectedWeapon", 13},
        {"smg", 1},
        {"smgdamage", 60},
        {"smgclip", 40},
        {"smgrange", 150},
        {"playerLevel", 1},
        {"shield", 2},
        {"goldBar", 5},
        {"music", 0},
        {"sound", 0},
        {"dollars", 300},
        {"playerXP", 0},
        {"health", 500},
        {"grenade", 3},
    };
    for (const auto& [key, value] : defaults) SetIntegerGameKeyValue(key, value);
}

void GameConfiguration::Fields(engine::FieldVisitor& v) {
    ListOperations(v);
    v.op("SetFragments", &GameConfiguration::SetFragments);
    v.op("GetFragments", &GameConfiguration::GetFragments);
    v.op("CheckForDefaultValues", this, &GameConfiguration::CheckForDefaultValues);
    v.op("AssignDefaultValues", this, &GameConfiguration::AssignDefaultValues);
}

}  // namespace game
