#include "game/gameplay/HitOff.h"

#include "engine/anim/Animator.h"

namespace game {

void HitOff::HitBoolOff() {
    if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->SetBool("Hit", false);
}

void HitOff::Fields(engine::FieldVisitor& v) { v.op("HitBoolOff", this, &HitOff::HitBoolOff); }

}  // namespace game
