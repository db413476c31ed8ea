/*
 * Turns a distance into the share of surface colour left by the fog settings.
 */
#include "engine/fx/LightingSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"

namespace engine {

float LightingSettings::FogFactor(float distance) const {
    if (!fog) return 1;
    distance = std::max(distance, 0.0f);
    switch (fogMode) {
        case FogMode::Linear: {
            float span = fogEndDistance - fogStartDistance;
            // An empty or reversed span becomes a hard edge at the end distance instead of a
            // division by zero. With 0 and 300, distance 75 gives 225/300 = 0.75.
            if (span <= 0) return distance < fogEndDistance ? 1.0f : 0.0f;
            return Mathf::Clamp01((fogEndDistance - distance) / span);
        }
        case FogMode::Exponential: return Mathf::Clamp01(std::exp(-fogDensity * distance));
        case FogMode::ExponentialSquared: {
            float d = fogDensity * distance;
            return Mathf::Clamp01(std::exp(-d * d));
        }
    }
    return 1;
}

}  // namespace engine
