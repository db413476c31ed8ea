#pragma once
// An on-screen movement stick. While held, the pointer's offset from the centre of the stick's
// rect, in units of `radius` canvas units and clamped to the unit circle, is written to the
// axes `horizontalAxis` and `verticalAxis` (y up); within `deadZone` of the centre both read 0,
// and past it the deflection is rescaled so it still grows smoothly from 0 to 1. The `knob`
// element (a child anchored at the stick's centre) follows the clamped offset. Let go, both
// axes are written 0 and the knob is centred. See TouchControl for holding and letting go.
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchControl.h"

namespace engine {

class TouchStick : public TouchControl {
    ZED_COMPONENT(TouchStick)
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float radius = 70;
    float deadZone = 0.15f;
    Handle<RectTransform> knob;

    /// The deflection last written, inside the unit circle.
    Vector2 value() const { return value_; }

    /// Clicks too, so that the drag and the click have one receiver and the UISystem does not
    /// end the press when the drag begins.
    unsigned pointerEvents() const override { return kPointerPress | kPointerClick | kPointerDrag; }
    void OnDrag(const PointerEvent& e) override;
    void Fields(FieldVisitor& v) override;

protected:
    void press(const PointerEvent& e) override { follow(e.position); }
    void release() override;

private:
    void follow(Vector2 screenPoint);
    void show(Vector2 offset, Vector2 deflection);
    Vector2 value_;
};

}  // namespace engine
