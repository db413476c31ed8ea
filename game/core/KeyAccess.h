#pragma once
// The typed accessors both key-store components offer, over the current world's store.
// Absent keys read as 0, 0.0 or the text "null".
#include <string>

#include "engine/core/FieldVisitor.h"

namespace game {

/// Static accessors shared by GameConfiguration and Achievements (each inherits them, so
/// GameConfiguration::GetIntegerGameKeyValue and Achievements::GetIntegerGameKeyValue are
/// the same operation).
struct KeyStoreAccessors {
    static int GetIntegerGameKeyValue(std::string keyName);
    static void SetIntegerGameKeyValue(std::string keyName, int value);
    /// Adds `value` (may be negative); a result of 0 or less is stored as 0, and the sum
    /// saturates instead of wrapping past the integer range.
    static void SetVariableIntegerGameKeyValue(std::string keyName, int value);
    static float GetFloatGameKeyValue(std::string keyName);
    static void SetFloatGameKeyValue(std::string keyName, float value);
    /// The four-letter text "null" when absent.
    static std::string GetStringGameKeyValue(std::string keyName);
    static void SetStringGameKeyValue(std::string keyName, std::string value);
    static bool HasKey(std::string keyName);
    /// Plays the audio source on the object named "ButtonClick" while "sound" is 0.
    static void PlayButtonSound();

    /// Lists the accessors in a component's operation table.
    static void ListOperations(engine::FieldVisitor& v);
};

}  // namespace game
