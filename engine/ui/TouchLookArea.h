#pragma once
// A free area of the screen that turns dragging into look, as a mouse does. While held, the
// pointer's movement in canvas units times `sensitivity` is gathered over a frame and written
// at that frame's LateUpdate to the axes `horizontalAxis` and `verticalAxis` (y up; negated
// with `invertY`), where it stays until the next frame's LateUpdate writes that frame's
// movement, so every frame's Update reads one frame of look. The movement counts from the
// press point, including the few pixels before the UISystem calls it a drag. A frame without
// movement writes 0 once and then leaves the axes to other writers (the mouse).
// See TouchControl for holding and letting go.
#include <string>

#include "engine/ui/TouchControl.h"

namespace engine {

class TouchLookArea : public TouchControl {
    ZED_COMPONENT(TouchLookArea)
public:
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";
    /// Look axis units per canvas unit of movement.
    float sensitivity = 0.1f;
    bool invertY = false;

    unsigned pointerEvents() const override { return kPointerPress | kPointerClick | kPointerDrag; }
    void OnDrag(const PointerEvent& e) override;
    void LateUpdate() override;
    void OnDisable() override;
    void Fields(FieldVisitor& v) override;

protected:
    void press(const PointerEvent& e) override { last_ = e.position; }
    void release() override {}

private:
    void write(Vector2 look);
    Vector2 last_;        // screen point the gathered movement counts from
    Vector2 gathered_;    // canvas units this frame
    bool wrote_ = false;  // the axes hold a non-zero look
};

}  // namespace engine
