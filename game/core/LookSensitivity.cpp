/*
 * Turns a stored or given sensitivity into a usable one.
 */
#include "game/core/LookSensitivity.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameConfiguration.h"

namespace game {

float LookSensitivity::Clamp(float value) {
    // Zero and below mean the default 2, not the minimum; 0.5 becomes 1 and 9 becomes 6.
    if (!std::isfinite(value) || value <= 0) return kDefault;
    return std::clamp(value, kMin, kMax);
}

float LookSensitivity::Stored() {
    if (!GameConfiguration::HasKey(kKey)) return kDefault;
    return Clamp(GameConfiguration::GetFloatGameKeyValue(kKey));
}

}  // namespace game
