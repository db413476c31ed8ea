#pragma once
// The typed accessors both key-store components offer, over the current world's store.
// Absent keys read as 0, 0.0 or the text "null".
#include <string>
#include <string_view>

namespace game::KeyAccess {

int GetInt(std::string_view key);
void SetInt(std::string_view key, int value);
/// Adds `delta` (may be negative); a result of 0 or less is stored as 0, and the sum saturates
/// instead of wrapping past the integer range.
void AddClampedAtZero(std::string_view key, int delta);
float GetFloat(std::string_view key);
void SetFloat(std::string_view key, float value);
std::string GetString(std::string_view key);
void SetString(std::string_view key, std::string_view value);
bool Has(std::string_view key);

}  // namespace game::KeyAccess

#include "engine/core/FieldVisitor.h"

namespace game {

/// Lists the typed accessors of a key-store component class C in its operation table.
template <class C>
void ListKeyAccessors(engine::FieldVisitor& v) {
    v.op("GetIntegerGameKeyValue", &C::GetIntegerGameKeyValue);
    v.op("SetIntegerGameKeyValue", &C::SetIntegerGameKeyValue);
    v.op("SetVariableIntegerGameKeyValue", &C::SetVariableIntegerGameKeyValue);
    v.op("GetFloatGameKeyValue", &C::GetFloatGameKeyValue);
    v.op("SetFloatGameKeyValue", &C::SetFloatGameKeyValue);
    v.op("GetStringGameKeyValue", &C::GetStringGameKeyValue);
    v.op("SetStringGameKeyValue", &C::SetStringGameKeyValue);
    v.op("HasKey", &C::HasKey);
    v.op("PlayButtonSound", &C::PlayButtonSound);
}

}  // namespace game
