#include "game/gameplay/TxtAnim.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void TxtAnim::Awake() { instance = this; }

void TxtAnim::PlayAnim() {
    if (anim) anim->Play(anim_Name);
}

// The clip's time is read after the animation pass of the frame before, so the pose trails the
// clip by one frame; the last frame of a pass still shows, the next returns to rest.
void TxtAnim::LateUpdate() {
    const engine::LegacyAnimationState* state = anim ? anim->state(anim_Name) : nullptr;
    if (state && state->playing()) Show(static_cast<float>(state->time));
    else if (posed_) {
        Show(-1);
        posed_ = false;
    }
}

void TxtAnim::Show(float clipTime) {
    auto* rect = GetComponent<engine::RectTransform>();
    auto* graphic = GetComponent<engine::Text>();
    if (!posed_) {
        if (rect) restPosition_ = rect->anchoredPosition;
        restScale_ = transform().localScale();
        if (graphic) restColor_ = graphic->color;
        posed_ = true;
    }
    const bool atRest = clipTime < 0;
    if (rect && !rise.empty())
        rect->anchoredPosition = restPosition_ + engine::Vector2{0, atRest ? 0 : rise.Evaluate(clipTime)};
    if (!scale.empty()) transform().setLocalScale(restScale_ * (atRest ? 1 : scale.Evaluate(clipTime)));
    if (graphic && !alpha.empty()) {
        engine::Color c = restColor_;
        c.a = restColor_.a * (atRest ? 1 : alpha.Evaluate(clipTime));
        graphic->color = c;
    }
}

void TxtAnim::Fields(engine::FieldVisitor& v) {
    v.field("anim", anim);
    v.field("anim_Name", anim_Name);
    v.op("PlayAnim", this, &TxtAnim::PlayAnim);
}

}  // namespace game
