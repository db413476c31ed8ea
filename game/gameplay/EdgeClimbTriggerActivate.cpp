/*
 * Enables the linked box collider as soon as a collider of whatever kind enters this trigger; an
 * unset link does nothing.
 */
#include "game/gameplay/EdgeClimbTriggerActivate.h"

#include "engine/physics/BoxCollider.h"

namespace game {

void EdgeClimbTriggerActivate::OnTriggerEnter(engine::Collider& other) {
    if (triggerToActivate) triggerToActivate->setEnabled(true);
}

void EdgeClimbTriggerActivate::Fields(engine::FieldVisitor& v) { v.field("triggerToActivate", triggerToActivate); }

}  // namespace game
