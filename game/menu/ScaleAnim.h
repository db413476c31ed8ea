#pragma once
// Pulses its element's scale towards `scaleTarget` and back over `time` seconds (ease in-out
// back, ping-pong): four passes each time the element is enabled, or for as long as it stays
// enabled with `loop`. One pulse runs per element; disabling it puts the scale back.
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Tween.h"

namespace game {

class ScaleAnim : public engine::Component {
    ZED_COMPONENT(ScaleAnim)
public:
    static constexpr int kPasses = 4;

    bool loop = false;
    engine::Vector3 scaleTarget{1.1f, 1.1f, 1};
    float time = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Tween pulse_;
    engine::Vector3 restScale_{1, 1, 1};
};

}  // namespace game
