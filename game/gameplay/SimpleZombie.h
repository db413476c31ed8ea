#pragma once
// The blow of an ordinary zombie: an animation event at the hit frame of its attack.
#include "engine/core/Component.h"

namespace game {

class DamageManager;

class SimpleZombie : public engine::Component {
    ZED_COMPONENT(SimpleZombie)
public:
    /// The zombie's damage component, fetched at the first frame.
    engine::Handle<DamageManager> dm;

    /// The player takes this zombie's `damage`; the attack sound plays on the zombie's source.
    void PlayerDamage();

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
