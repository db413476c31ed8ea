#pragma once
// A slow spin for a weapon model on display: every frame the object turns in world space by
// the Euler angles (q.x, q.y - 3 × frame time, q.z) of its own world rotation quaternion q
// (components used as degrees).
#include "engine/core/Component.h"

namespace game {

class WeaponRotate : public engine::Component {
    ZED_COMPONENT(WeaponRotate)
public:
    void Update() override;
};

}  // namespace game
