#include "game/core/Achievements.h"

#include "engine/core/World.h"
#include "game/core/GameConfiguration.h"
#include "game/core/KeyAccess.h"

namespace game {

int Achievements::GetIntegerGameKeyValue(std::string keyName) { return KeyAccess::GetInt(keyName); }
void Achievements::SetIntegerGameKeyValue(std::string keyName, int value) { KeyAccess::SetInt(keyName, value); }
void Achievements::SetVariableIntegerGameKeyValue(std::string keyName, int value) {
    KeyAccess::AddClampedAtZero(keyName, value);
}
float Achievements::GetFloatGameKeyValue(std::string keyName) { return KeyAccess::GetFloat(keyName); }
void Achievements::SetFloatGameKeyValue(std::string keyName, float value) { KeyAccess::SetFloat(keyName, value); }
std::string Achievements::GetStringGameKeyValue(std::string keyName) { return KeyAccess::GetString(keyName); }
void Achievements::SetStringGameKeyValue(std::string keyName, std::string value) { KeyAccess::SetString(keyName, value); }
bool Achievements::HasKey(std::string keyName) { return KeyAccess::Has(keyName); }
void Achievements::PlayButtonSound() { GameConfiguration::PlayButtonSound(); }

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
    for (int i = 0; i < achievementCount; ++i) SetIntegerGameKeyValue(achievementAvailedKey + std::to_string(i), 0);
    for (const std::string* key : {&headshotCountKey, &zombiesKilledKey, &upgradedGunCountKey, &upgradedsCountKey,
                                   &weaponBoughtyKey, &bonusRoundKey, &surviaclKey, &simpleLevelCountKey,
                                   &grenadeCountKey, &barrelCountKey})
        SetIntegerGameKeyValue(*key, 0);
    SetIntegerGameKeyValue(rankReachedKey, 1);
}

void Achievements::Fields(engine::FieldVisitor& v) {
    ListKeyAccessors<Achievements>(v);
    v.op("CheckForDefaultValues", this, &Achievements::CheckForDefaultValues);
    v.op("AssignDefaultValues", this, &Achievements::AssignDefaultValues);
}

}  // namespace game
