#pragma once
// Switches a light on or off at random every frame: on with probability `speed`.
#include "engine/core/Component.h"

namespace engine {
class Light;
}

namespace game {

class FlickeringLights : public engine::Component {
    ZED_COMPONENT(FlickeringLights)
public:
    engine::Handle<engine::Light> flashingLight;
    float randomNumber = 0;
    float speed = 0.95f;

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
