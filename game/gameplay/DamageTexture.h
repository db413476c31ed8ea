#pragma once
// On the pain flash that a blow to the player shows: the flash's animation ends with the event
// TurnOffDamageTexture, which hides the flash again.
#include "engine/core/Component.h"

namespace game {

class DamageTexture : public engine::Component {
    ZED_COMPONENT(DamageTexture)
public:
    /// Animation event: hides this object.
    void TurnOffDamageTexture();

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
