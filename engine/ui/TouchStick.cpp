/*
 * Turns a pointer position into two vectors: the offset clamped to the unit circle, which places
 * the knob, and the deflection corrected for the dead zone, which goes to the axes. Press, drag
 * and release all write through show(), so value_, axes and knob change together.
 */
#include "engine/ui/TouchStick.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace engine {

void TouchStick::OnDrag(const PointerEvent& e) {
    if (holds(e)) follow(e.position);
}

void TouchStick::follow(Vector2 screenPoint) {
    auto frame = world().system<UISystem>().frameOf(gameObject());
    if (!frame || radius <= 0) return;
    Vector2 offset = (frame->ScreenToLocal(screenPoint) - frame->localRect().center()) / radius;
    const float length = offset.magnitude();
    if (length > 1) offset = offset / length;
    const float reach = std::min(length, 1.0f);
    Vector2 deflection;
    // With deadZone 0.15 and reach 0.575 the factor is 0.425 / 0.85 / 0.575, which gives a
    // deflection of length 0.5.
    if (reach > deadZone && deadZone < 1) deflection = offset * ((reach - deadZone) / (1 - deadZone) / reach);
    show(offset, deflection);
}

void TouchStick::release() { show({}, {}); }

void TouchStick::show(Vector2 offset, Vector2 deflection) {
    value_ = deflection;
    input().SetAxis(horizontalAxis, deflection.x);
    input().SetAxis(verticalAxis, deflection.y);
    if (RectTransform* k = knob.get()) k->anchoredPosition = offset * radius;
}

void TouchStick::Fields(FieldVisitor& v) {
    v.field("horizontalAxis", horizontalAxis);
    v.field("verticalAxis", verticalAxis);
    v.field("radius", radius);
    v.field("deadZone", deadZone);
    v.field("knob", knob);
}

}  // namespace engine
