/*
 * Each LateUpdate takes the first playing clip in list order and poses the element from its
 * curves; with none playing, it puts the element back. The rest pose is captured when posing
 * begins and kept until ShowRest, so each frame's offset is added to the same base instead of
 * piling up.
 */
#include "game/menu/UIClipPose.h"

#include <cmath>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UIClipPose::Hide() { gameObject().SetActive(false); }

void UIClipPose::LateUpdate() {
    if (anim) {
        for (const Clip& clip : clips) {
            const engine::LegacyAnimationState* state = anim->state(clip.name);
            if (!state || !state->playing()) continue;
            const double length = state->length();
            double time = state->time;
            // Wraps the time into the clip: 2.5 s of a 1 s clip becomes 0.5. The length test
            // avoids dividing by zero.
            if (state->wrapMode == engine::WrapMode::Loop && length > 0) time -= std::floor(time / length) * length;
            Show(clip, static_cast<float>(time));
            return;
        }
    }
    // Runs once after posing ends, leaving a resting element free for other code to move.
    if (posed_) ShowRest();
}

void UIClipPose::Show(const Clip& clip, float time) {
    auto* rect = GetComponent<engine::RectTransform>();
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!posed_) {
        if (rect) restPosition_ = rect->anchoredPosition;
        restScale_ = transform().localScale();
        if (group) restAlpha_ = group->alpha;
        posed_ = true;
    }
    if (rect && (!clip.x.empty() || !clip.y.empty()))
        rect->anchoredPosition = restPosition_ + engine::Vector2{clip.x.Evaluate(time), clip.y.Evaluate(time)};
    if (!clip.scale.empty()) transform().setLocalScale(restScale_ * clip.scale.Evaluate(time));
    if (group && !clip.alpha.empty()) group->alpha = restAlpha_ * clip.alpha.Evaluate(time);
}

void UIClipPose::ShowRest() {
    // The clips shown since the rest pose was taken are not recorded, so a property is restored
    // when any listed clip has a curve for it.
    bool moves = false, scales = false, fades = false;
    for (const Clip& clip : clips) {
        moves |= !clip.x.empty() || !clip.y.empty();
        scales |= !clip.scale.empty();
        fades |= !clip.alpha.empty();
    }
    if (auto* rect = GetComponent<engine::RectTransform>(); rect && moves) rect->anchoredPosition = restPosition_;
    if (scales) transform().setLocalScale(restScale_);
    if (auto* group = GetComponent<engine::CanvasGroup>(); group && fades) group->alpha = restAlpha_;
    posed_ = false;
}

void UIClipPose::Fields(engine::FieldVisitor& v) {
    v.field("anim", anim);
    v.op("Hide", this, &UIClipPose::Hide);
}

}  // namespace game
