#include "game/core/GameConfiguration.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/core/KeyAccess.h"

namespace game {

int GameConfiguration::GetIntegerGameKeyValue(std::string keyName) { return KeyAccess::GetInt(keyName); }
void GameConfiguration::SetIntegerGameKeyValue(std::string keyName, int value) { KeyAccess::SetInt(keyName, value); }
void GameConfiguration::SetVariableIntegerGameKeyValue(std::string keyName, int value) {
    KeyAccess::AddClampedAtZero(keyName, value);
}
float GameConfiguration::GetFloatGameKeyValue(std::string keyName) { return KeyAccess::GetFloat(keyName); }
void GameConfiguration::SetFloatGameKeyValue(std::string keyName, float value) { KeyAccess::SetFloat(keyName, value); }
std::string GameConfiguration::GetStringGameKeyValue(std::string keyName) { return KeyAccess::GetString(keyName); }
void GameConfiguration::SetStringGameKeyValue(std::string keyName, std::string value) {
    KeyAccess::SetString(keyName, value);
}
bool GameConfiguration::HasKey(std::string keyName) { return KeyAccess::Has(keyName); }
void GameConfiguration::SetFragments(std::string first, std::string second, int value) {
    KeyAccess::SetInt(first + second, value);
}
int GameConfiguration::GetFragments(std::string first, std::string second) { return KeyAccess::GetInt(first + second); }

void GameConfiguration::PlayButtonSound() {
    if (GetIntegerGameKeyValue(gameSoundKey) != 0) return;
    engine::GameObject* button = engine::World::require().Find("ButtonClick");
    if (!button) return;
    if (auto* source = button->GetComponent<engine::AudioSource>()) source->Play();
}

void GameConfiguration::Awake() {
    if (instance && instance.get() != this) {
        world().Destroy(&gameObject());
    } else {
        instance = this;
        world().DontDestroyOnLoad(gameObject());
    }
    SetStringGameKeyValue("isManualShoot", "YES");
    CheckForDefaultValues();
}

void GameConfiguration::CheckForDefaultValues() {
    if (GetIntegerGameKeyValue(defaultValueKey) != 0) return;
    SetIntegerGameKeyValue(defaultValueKey, 1);
    AssignDefaultValues();
}

void GameConfiguration::AssignDefaultValues() {
    static const std::pair<const char*, int> defaults[] = {
        {"bonusAvailLevel", 0}, {"survivalAvailLevel", 0}, {"bonusLevel", 0}, {"survivalLevel", 0},
        {"pistol", 1},          {"selectedWeapon", 13},    {"smg", 1},        {"smgdamage", 60},
        {"smgclip", 40},        {"smgrange", 150},         {"playerLevel", 1}, {"shield", 2},
        {"goldBar", 5},         {"music", 0},              {"sound", 0},       {"dollars", 300},
        {"playerXP", 0},        {"health", 500},           {"grenade", 3},
    };
    for (const auto& [key, value] : defaults) SetIntegerGameKeyValue(key, value);
}

void GameConfiguration::Fields(engine::FieldVisitor& v) {
    ListKeyAccessors<GameConfiguration>(v);
    v.op("SetFragments", &GameConfiguration::SetFragments);
    v.op("GetFragments", &GameConfiguration::GetFragments);
    v.op("CheckForDefaultValues", this, &GameConfiguration::CheckForDefaultValues);
    v.op("AssignDefaultValues", this, &GameConfiguration::AssignDefaultValues);
}

}  // namespace game
