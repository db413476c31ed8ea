#pragma once
// Spins its object about the local y axis.
#include "engine/core/Component.h"

namespace game {

class RotateCube : public engine::Component {
    ZED_COMPONENT(RotateCube)
public:
    float speed = 10;  // degrees per second

    void AdjustSpeed(float newSpeed) { speed = newSpeed; }
    void Update() override;
    void Fields(engine::FieldVisitor& v) override {
        v.field("speed", speed);
        v.op("AdjustSpeed", this, &RotateCube::AdjustSpeed);
    }
};

/// Spins its object about each local axis at its own speed.
class RotateObjects : public engine::Component {
    ZED_COMPONENT(RotateObjects)
public:
    float speedX = 0, speedY = 0, speedZ = 0;  // degrees per second

    void Update() override;
    void Fields(engine::FieldVisitor& v) override {
        v.field("speedX", speedX);
        v.field("speedY", speedY);
        v.field("speedZ", speedZ);
    }
};

}  // namespace game
