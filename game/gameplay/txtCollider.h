#pragma once
// A HUD collector: the object drops fly to and are collected by (tagged "Drop", with a trigger
// collider); names the counter whose text animation a pickup plays.
#include "engine/core/Component.h"

namespace game {

class TxtAnim;

class txtCollider : public engine::Component {
    ZED_COMPONENT(txtCollider)
public:
    engine::Handle<TxtAnim> thisText;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
