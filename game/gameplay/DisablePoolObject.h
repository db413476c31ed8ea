#pragma once
// The pickup trigger: a child of a drop object. When a HUD collector (a collider tagged "Drop"
// with a txtCollider) enters it, the collector's counter plays its text animation and the drop
// object is switched off, back into its pool's rotation.
#include "engine/core/Component.h"

namespace game {

class DisablePoolObject : public engine::Component {
    ZED_COMPONENT(DisablePoolObject)
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
