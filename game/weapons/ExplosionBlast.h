#pragma once
// The blast of an explosion template (the grenade's): at its first frame it deals one blast
// at its object's position (gameplay/Blast.h) and does nothing more. The template's other
// components (flash, smoke, sound, its own removal) are only what is seen and heard.
#include "engine/core/Component.h"

namespace game {

class ExplosionBlast : public engine::Component {
    ZED_COMPONENT(ExplosionBlast)
public:
    /// Reach of the blast.
    float radius = 5;
    /// Strength of the push.
    float power = 300;
    float upwardsModifier = 1;
    /// Damage to each zombie in reach.
    int damage = 1000;

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
