/*
 * Recolours the object's graphic and holds the named button and key on press, then undoes both on
 * release.
 */
#include "engine/ui/TouchButton.h"

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace engine {

void TouchButton::press(const PointerEvent&) {
    if (Graphic* g = GetComponent<Graphic>()) {
        // Saved at each press, so a colour set between presses comes back; release relies on this
        // having run.
        idleColor_ = g->color;
        g->color = pressedColor;
    }
    hold(true);
}

void TouchButton::release() {
    if (Graphic* g = GetComponent<Graphic>()) g->color = idleColor_;
    hold(false);
}

void TouchButton::hold(bool down) {
    if (!button.empty()) input().SetButton(button, down);
    if (key != KeyCode::None) input().SetKey(key, down);
}

void TouchButton::Fields(FieldVisitor& v) {
    v.field("button", button);
    v.field("key", key);
    v.field("pressedColor", pressedColor);
}

}  // namespace engine
