#pragma once
// Shows a first weapon on the weapon selection panel when it is enabled.
#include "engine/core/Component.h"
#include "game/economy/ProfileRef.h"

namespace game {

class WeaponSelectionStart : public engine::Component {
    ZED_COMPONENT(WeaponSelectionStart)
public:
    WeaponProfileRef startProfile;

    /// Loads the start weapon's stored stat values and shows it on the panel.
    void OnEnable() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
