#pragma once
// Removes itself (the component only, not its object) 1 s of game time after its creation.
#include "engine/core/Component.h"

namespace game {

class autodestroy : public engine::Component {
    ZED_COMPONENT(autodestroy)
public:
    void Awake() override;
};

}  // namespace game
