#pragma once
// The player's look sensitivity ("Sensitivity", a float in the key store): one range and one
// default for the menu's slider, the pause panel's slider and the camera look. A stored value
// outside the range reads as its nearest end; an absent, zero or unreadable one as the default.
namespace game {

struct LookSensitivity {
    static constexpr float kMin = 1, kMax = 6, kDefault = 2;
    static inline const char* const kKey = "Sensitivity";

    /// The stored sensitivity as the game uses it.
    static float Stored();
    static float Clamp(float value);
};

}  // namespace game
