#pragma once
// Loads the menu scene (build index 1) directly at its first frame.
#include "engine/core/Component.h"

namespace game {

class TestLoad : public engine::Component {
    ZED_COMPONENT(TestLoad)
public:
    void Start() override;
};

}  // namespace game
