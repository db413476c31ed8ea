/*
 * Clears the "Hit" flag raised by Enemy::GotHit, then notifies upwards; a missing animator skips
 * only the first step, and a missing receiver is accepted.
 */
#include "game/gameplay/HitOff.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void HitOff::HitBoolOff() {
    if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->SetBool("Hit", false);
    gameObject().SendMessageUpwards("HitReactionOver", engine::Value(), engine::SendOptions::DontRequireReceiver);
}

void HitOff::Fields(engine::FieldVisitor& v) { v.op("HitBoolOff", this, &HitOff::HitBoolOff); }

}  // namespace game
