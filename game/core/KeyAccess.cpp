/*
 * Routes typed reads and writes to the store of the current world, supplying the fallback for
 * absent keys. Nothing is cached here, so each call goes to the store of the world in force at
 * that moment. The relative change builds on the plain integer read and write, and the button
 * sound consults the store before it looks for an object.
 */
#include "game/core/KeyAccess.h"

#include <cstdint>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace game {

namespace {
// Goes through World::require, so the accessors are for use while a world is current.
engine::KeyStore& store() { return engine::World::require().store(); }
}  // namespace

int KeyStoreAccessors::GetIntegerGameKeyValue(std::string keyName) { return store().getInt(keyName, 0); }
void KeyStoreAccessors::SetIntegerGameKeyValue(std::string keyName, int value) { store().setInt(keyName, value); }

void KeyStoreAccessors::SetVariableIntegerGameKeyValue(std::string keyName, int value) {
    // Adds in 64 bits because a 32-bit sum could overflow before the limits are applied. 300 with
    // -500 gives -200 and stores 0; 2147483647 with 1 stores 2147483647.
    int64_t sum = static_cast<int64_t>(GetIntegerGameKeyValue(keyName)) + value;
    if (sum <= 0) sum = 0;
    if (sum > std::numeric_limits<int32_t>::max()) sum = std::numeric_limits<int32_t>::max();
    SetIntegerGameKeyValue(keyName, static_cast<int>(sum));
}

float KeyStoreAccessors::GetFloatGameKeyValue(std::string keyName) { return store().getFloat(keyName, 0.0f); }
void KeyStoreAccessors::SetFloatGameKeyValue(std::string keyName, float value) { store().setFloat(keyName, value); }
std::string KeyStoreAccessors::GetStringGameKeyValue(std::string keyName) { return store().getString(keyName, "null"); }
void KeyStoreAccessors::SetStringGameKeyValue(std::string keyName, std::string value) {
    store().setString(keyName, value);
}
bool KeyStoreAccessors::HasKey(std::string keyName) { return store().hasKey(keyName); }

void KeyStoreAccessors::PlayButtonSound() {
    // An absent key reads as 0, so the click is heard until the setting is changed.
    if (GetIntegerGameKeyValue("sound") != 0) return;
    engine::GameObject* button = engine::World::require().Find("ButtonClick");
    if (!button) return;
    if (auto* source = button->GetComponent<engine::AudioSource>()) source->Play();
}

void KeyStoreAccessors::ListOperations(engine::FieldVisitor& v) {
    v.op("GetIntegerGameKeyValue", &KeyStoreAccessors::GetIntegerGameKeyValue);
    v.op("SetIntegerGameKeyValue", &KeyStoreAccessors::SetIntegerGameKeyValue);
    v.op("SetVariableIntegerGameKeyValue", &KeyStoreAccessors::SetVariableIntegerGameKeyValue);
    v.op("GetFloatGameKeyValue", &KeyStoreAccessors::GetFloatGameKeyValue);
    v.op("SetFloatGameKeyValue", &KeyStoreAccessors::SetFloatGameKeyValue);
    v.op("GetStringGameKeyValue", &KeyStoreAccessors::GetStringGameKeyValue);
    v.op("SetStringGameKeyValue", &KeyStoreAccessors::SetStringGameKeyValue);
    v.op("HasKey", &KeyStoreAccessors::HasKey);
    v.op("PlayButtonSound", &KeyStoreAccessors::PlayButtonSound);
}

}  // namespace game
