#pragma once
// The blow of a boss: an animation event at the hit frame of its attack. There is no distance
// test; a blow lands whenever the event fires.
#include "engine/core/Component.h"

namespace game {

class Brute : public engine::Component {
    ZED_COMPONENT(Brute)
public:
    /// Vibrates the device, hits the player for the wave system's bossDamage (a boss blow) and
    /// plays the attack sound on the boss's source.
    void MobileShake();
    /// Destroys the object carrying this component.
    void Destroyer();

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
