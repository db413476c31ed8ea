/*
 * Scales a light by a periodic or random wave. Start captures the light's colour and intensity
 * once, and Update multiplies those originals, not last frame's result, so the dimming does not
 * build up over time.
 */
#include "game/effects/FlickeringLightsDimer.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/fx/Light.h"

namespace game {

void FlickeringLightsDimer::Start() {
    if (auto* light = GetComponent<engine::Light>()) {
        originalColor = light->color;
        originalIntensity = light->intensity;
    }
}

float FlickeringLightsDimer::EvalWave() {
    float x = (time().time + phase) * frequency;
    // Keeps only the position within the current cycle, from 0 up to 1. At time 3 with phase 0 and
    // frequency 0.5, 1.5 becomes 0.5, half way through the second cycle.
    x = x - std::floor(x);
    float y;
    switch (waveFunction) {
        case enWaveFunctions::sinus: y = std::sin(2 * engine::Mathf::PI * x); break;
        // Climbs from -1 at x = 0 to 1 at x = 0.5 and falls back: x = 0.25 and x = 0.75 both give
        // 0.
        case enWaveFunctions::triangle: y = x < 0.5f ? 4 * x - 1 : 3 - 4 * x; break;
        case enWaveFunctions::square: y = x < 0.5f ? 1.0f : -1.0f; break;
        case enWaveFunctions::sawtooth: y = x; break;
        case enWaveFunctions::inverted_saw: y = 1 - x; break;
        case enWaveFunctions::noise: y = 1 - 2 * random().value(); break;
        default: y = 1; break;
    }
    // An offset and amplitude of 0.5 map a wave of -1 to 1 onto 0 to 1.
    return offset + y * amplitude;
}

void FlickeringLightsDimer::Update() {
    auto* light = GetComponent<engine::Light>();
    if (!light) return;
    // Under the noise wave, intensity and colour get different factors, because each EvalWave call
    // draws again.
    if (affectsIntensity) light->intensity = originalIntensity * EvalWave();
    engine::Color c = light->color;
    switch (colorChannel) {
        case enColorchannels::green: c.g = originalColor.g * EvalWave(); break;
        case enColorchannels::red: c.r = originalColor.r * EvalWave(); break;
        case enColorchannels::blue: c.b = originalColor.b * EvalWave(); break;
        case enColorchannels::all: c = originalColor * EvalWave(); break;
    }
    light->color = c;
}

void FlickeringLightsDimer::Fields(engine::FieldVisitor& v) {
    v.field("colorChannel", colorChannel);
    v.field("waveFunction", waveFunction);
    v.field("offset", offset);
    v.field("amplitude", amplitude);
    v.field("phase", phase);
    v.field("frequency", frequency);
    v.field("affectsIntensity", affectsIntensity);
    v.field("originalColor", originalColor);
    v.field("originalIntensity", originalIntensity);
}

}  // namespace game
