#pragma once
// Keeps its object at the diagonal local offset (-position, position, position).
#include "engine/core/Component.h"

namespace game {

class CameraZoom : public engine::Component {
    ZED_COMPONENT(CameraZoom)
public:
    float position = 1;

    /// An entry point for a UI control.
    void AdjustPosition(float newPosition);

    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
