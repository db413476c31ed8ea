/*
 * Slides an element in on each enable: it jumps to `startPos`, waits `startWait`, then
 * animateElement tweens it to `moveToPos`. Disabling cancels both the pending call and the running
 * tween, and the next enable starts over from `startPos`.
 */
#include "game/menu/UIElementAnimationController.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace game {

void UIElementAnimationController::OnEnable() {
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = {startPos.x, startPos.y};
    CancelInvoke("animateElement");
    Invoke("animateElement", startWait);
}

void UIElementAnimationController::OnDisable() {
    CancelInvoke("animateElement");
    move_.Kill();
}

void UIElementAnimationController::animateElement() {
    // This is also exposed as an op, so a slide may already be running; two tweens must not drive
    // one position.
    move_.Kill();
    // Real time: a popup over a paused game still slides in.
    move_ = world()
                .system<engine::UISystem>()
                .tweens()
                .move(gameObject(), {moveToPos.x, moveToPos.y}, speed)
                .ease(type)
                .ignoreTimeScale();
}

void UIElementAnimationController::Fields(engine::FieldVisitor& v) {
    v.field("startPos", startPos);
    v.field("moveToPos", moveToPos);
    v.field("speed", speed);
    v.field("startWait", startWait);
    v.field("type", type);
    v.op("SetStartPos", this, &UIElementAnimationController::SetStartPos);
    v.op("animateElement", this, &UIElementAnimationController::animateElement);
}

}  // namespace game
