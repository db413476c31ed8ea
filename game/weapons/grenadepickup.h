#pragma once
// A grenade pickup: the first collider tagged "Player" to enter its trigger gives the weapon
// selector one grenade, plays the switch sound, and removes the pickup. The selector is found
// at the first frame on the object named "playerController" unless `player` is set.
#include "engine/core/Component.h"

namespace game {

class weaponselector;

class grenadepickup : public engine::Component {
    ZED_COMPONENT(grenadepickup)
public:
    engine::Handle<weaponselector> inventory;
    engine::Handle<engine::GameObject> player;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    bool taken_ = false;
};

}  // namespace game
