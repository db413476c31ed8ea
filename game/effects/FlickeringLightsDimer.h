#pragma once
// Dims the light on its object by a wave function of time, on its intensity and on one colour
// channel (or all four components). Values are not clamped.
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace engine {
class Light;
}

namespace game {

enum class enColorchannels { all = 0, red = 1, blue = 2, green = 3 };
enum class enWaveFunctions { sinus = 0, triangle = 1, square = 2, sawtooth = 3, inverted_saw = 4, noise = 5 };

class FlickeringLightsDimer : public engine::Component {
    ZED_COMPONENT(FlickeringLightsDimer)
public:
    enColorchannels colorChannel = enColorchannels::all;
    enWaveFunctions waveFunction = enWaveFunctions::sinus;
    float offset = 0;
    float amplitude = 1;
    float phase = 0;
    float frequency = 0.5f;
    bool affectsIntensity = true;
    engine::Color originalColor;
    float originalIntensity = 0;

    /// One evaluation of the wave at the current time; a noise wave draws afresh each call.
    float EvalWave();

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
