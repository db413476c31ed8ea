/*
 * Ties a control to the one pointer that pressed it, until that pointer lifts or its finger leaves
 * the touch list.
 */
#include "engine/ui/TouchControl.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"

namespace engine {

// A held control still accepts its pointer after its group stops being interactable.
bool TouchControl::acceptsPointer() const { return held() || CanvasGroup::EffectiveAt(gameObject()).interactable; }

void TouchControl::OnPointerDown(const PointerEvent& e) {
    if (held()) return;
    pointer_ = e.pointerId;
    press(e);
}

void TouchControl::OnPointerUp(const PointerEvent& e) {
    if (holds(e)) letGo();
}

void TouchControl::letGo() {
    if (!pointer_) return;
    // Cleared before release(), so a nested letGo returns at once.
    pointer_.reset();
    release();
}

void TouchControl::LateUpdate() {
    // Only fingers: the mouse and taps have ids below 0 and are never in the touch list.
    if (!pointer_ || *pointer_ < 0) return;
    UISystem& ui = world().system<UISystem>();
    if (!ui.routeInput) return;
    const std::vector<Touch>& touches = input().touches();
    const int finger = *pointer_;
    if (std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == finger; })) return;
    letGo();
    ui.PointerCancel(finger);
}

}  // namespace engine
