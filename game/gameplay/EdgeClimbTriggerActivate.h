#pragma once
// Switches another trigger on when anything enters its own. Nothing switches it off again.
#include "engine/core/Component.h"

namespace engine {
class BoxCollider;
}

namespace game {

class EdgeClimbTriggerActivate : public engine::Component {
    ZED_COMPONENT(EdgeClimbTriggerActivate)
public:
    engine::Handle<engine::BoxCollider> triggerToActivate;

    void OnTriggerEnter(engine::Collider& other) override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
