#pragma once
// Hides its object `time` seconds after it is shown (the wave warning, the headshot badge) and
// stops the sound manager's effect channel, which ends the warning's looping sound.
#include "engine/core/Component.h"

namespace game {

class DisableObject : public engine::Component {
    ZED_COMPONENT(DisableObject)
public:
    float time = 0;

    /// Scheduled by name when the object is shown.
    void off();
    /// Button or animation event: hides the object at once.
    void InstantOff();

    void OnEnable() override;
    /// A hidden object drops its pending `off`, which would otherwise stop a later effect.
    void OnDisable() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
