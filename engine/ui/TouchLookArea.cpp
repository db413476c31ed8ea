/*
 * Adds up drag movement while the UISystem dispatches events, then turns the sum into one axis
 * write in LateUpdate and clears it. Several drags within a frame therefore accumulate instead of
 * overwriting each other.
 */
#include "engine/ui/TouchLookArea.h"

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace engine {

void TouchLookArea::OnDrag(const PointerEvent& e) {
    if (!holds(e)) return;
    auto frame = world().system<UISystem>().frameOf(gameObject());
    // Without a frame last_ stays put, so the skipped movement is counted by the next drag that
    // finds one.
    if (!frame) return;
    gathered_ += frame->ScreenToLocal(e.position) - frame->ScreenToLocal(last_);
    last_ = e.position;
}

void TouchLookArea::LateUpdate() {
    TouchControl::LateUpdate();
    Vector2 look = gathered_ * sensitivity;
    if (invertY) look.y = -look.y;
    gathered_ = {};
    if (look != Vector2::zero() || wrote_) write(look);
}

void TouchLookArea::OnDisable() {
    TouchControl::OnDisable();
    gathered_ = {};
    if (wrote_) write({});
}

void TouchLookArea::write(Vector2 look) {
    input().SetAxis(horizontalAxis, look.x);
    input().SetAxis(verticalAxis, look.y);
    wrote_ = look != Vector2::zero();
}

void TouchLookArea::Fields(FieldVisitor& v) {
    v.field("horizontalAxis", horizontalAxis);
    v.field("verticalAxis", verticalAxis);
    v.field("sensitivity", sensitivity);
    v.field("invertY", invertY);
}

}  // namespace engine
