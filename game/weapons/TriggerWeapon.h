#pragma once
// A weapon pickup: the first collider tagged "Player" to enter its trigger marks weapon
// `weaponNumber` of the selector as owned for this level, plays the switch sound, and removes
// the pickup. The selector is found at the first frame on the object named "playerController"
// unless `player` is set.
#include "engine/core/Component.h"

namespace game {

class weaponselector;

class TriggerWeapon : public engine::Component {
    ZED_COMPONENT(TriggerWeapon)
public:
    int weaponNumber = 0;
    engine::Handle<weaponselector> inventory;
    engine::Handle<engine::GameObject> player;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    bool taken_ = false;
};

}  // namespace game
