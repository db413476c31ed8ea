#pragma once
// An ammo pickup: the first collider tagged "Player" to enter its trigger adds `ammo` to slot
// `weaponNumber` of the weapon selector, plays the switch sound, and removes the pickup.
// The selector is found at the first frame on the object named "playerController" unless
// `player` is set; without one the pickup does nothing.
#include "engine/core/Component.h"

namespace game {

class weaponselector;

class TriggerClip : public engine::Component {
    ZED_COMPONENT(TriggerClip)
public:
    int weaponNumber = 0;
    int ammo = 0;
    engine::Handle<weaponselector> inventory;
    engine::Handle<engine::GameObject> player;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    bool taken_ = false;
};

}  // namespace game
