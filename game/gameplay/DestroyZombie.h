#pragma once
// An out-of-bounds trigger: removes any zombie (object tagged "Enemy") that enters it and frees
// its slot in the bonus and survival counts. It does not touch the stage counters.
//
// A zombie of several colliders enters once per collider; it is removed and counted once. In
// the survival level the removal runs the same end test as a kill, so a level whose last
// zombie falls out is still won.
#include "engine/core/Component.h"

namespace game {

class DestroyZombie : public engine::Component {
    ZED_COMPONENT(DestroyZombie)
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
