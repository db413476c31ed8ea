#include "game/gameplay/TxtAnim.h"

#include "engine/anim/LegacyAnimation.h"

namespace game {

void TxtAnim::Awake() { instance = this; }

void TxtAnim::PlayAnim() {
    if (anim) anim->Play(anim_Name);
}

void TxtAnim::Fields(engine::FieldVisitor& v) {
    v.field("anim", anim);
    v.field("anim_Name", anim_Name);
    v.op("PlayAnim", this, &TxtAnim::PlayAnim);
}

}  // namespace game
