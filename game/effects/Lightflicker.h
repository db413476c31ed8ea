#pragma once
// Smoothly varies the intensity of the light on its object along a row of Perlin noise.
#include "engine/core/Component.h"

namespace engine {
class Light;
}

namespace game {

class Lightflicker : public engine::Component {
    ZED_COMPONENT(Lightflicker)
public:
    float minFlickerIntensity = 0.5f;
    float maxFlickerIntensity = 2.5f;
    engine::Handle<engine::Light> mylight;
    float randomintensity = 0;

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
