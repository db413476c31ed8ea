#pragma once
// On a soldier's ragdoll: removes it `bodyStayTime` seconds (scaled) after its first frame,
// leaving the dropped gun (`GunPickup`) in the scene.
#include "engine/core/Component.h"

namespace game {

class RemoveBody : public engine::Component {
    ZED_COMPONENT(RemoveBody)
public:
    float startTime = 0;
    float bodyStayTime = 15;
    engine::Handle<engine::GameObject> GunPickup;

    void Start() override;
    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    bool removed_ = false;
};

}  // namespace game
