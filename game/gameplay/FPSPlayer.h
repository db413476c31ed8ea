#pragma once
// The player rig's health as enemy fire sees it: a soldier's bullet that hits the object tagged
// "Player" hands its damage here, and the player's body (playercontroller on the same object)
// takes it as it takes a zombie's blow.
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class FPSPlayer : public engine::Component {
    ZED_COMPONENT(FPSPlayer)
public:
    /// `damage` exactly, not rounded; the attacker and the melee flag change nothing.
    void ApplyDamage(float damage, engine::Transform* attacker, bool isMeleeAttack);

    void Fields(engine::FieldVisitor& v) override {}
};

}  // namespace game
