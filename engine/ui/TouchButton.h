#pragma once
// An on-screen button of the touch-input layer: while a pointer pressed on it is down it holds
// the input layer's button `button` (when named) and the key `key` (when not None), so a tap
// reads as down, held and up there as a key would. While held, its graphic (an Image or other
// Graphic on the same object) shows `pressedColor`, and its own colour comes back on release.
// See TouchControl for holding and letting go.
#include <string>

#include "engine/core/math/Color.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/TouchControl.h"

namespace engine {

class TouchButton : public TouchControl {
    ZED_COMPONENT(TouchButton)
public:
    std::string button;
    KeyCode key = KeyCode::None;
    Color pressedColor{1, 1, 1, 0.85f};

    unsigned pointerEvents() const override { return kPointerPress; }
    void Fields(FieldVisitor& v) override;

protected:
    void press(const PointerEvent& e) override;
    void release() override;

private:
    void hold(bool down);
    Color idleColor_;
};

}  // namespace engine
