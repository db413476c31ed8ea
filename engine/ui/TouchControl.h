#pragma once
// Base of the on-screen touch controls (TouchStick, TouchButton, TouchLookArea): components on
// UI elements that turn the UISystem's pointer events into the touch-input layer's axes,
// buttons and keys, which game code reads like any other input.
//
// A control is held by one pointer at a time, from the press on it to that pointer's release;
// other pointers pressing it meanwhile are ignored. It lets go (release()) when its pointer is
// released or cancelled, when the control is disabled or its object deactivated, and when the
// world's touches no longer report the finger holding it (a front end that loses focus drops
// its touches without ending them); in that last case the UISystem's press is cancelled too,
// so the finger's next touch starts afresh. While a canvas group above is not interactable the
// control takes no new presses.
//
// Writes happen inside the UISystem's dispatch (its update, after the frame's Update hooks), so
// game code reads them from the next frame on.
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class TouchControl : public Component, public PointerHandler {
public:
    bool held() const { return pointer_.has_value(); }
    /// The pointer holding the control.
    std::optional<int> pointer() const { return pointer_; }

    bool acceptsPointer() const override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void LateUpdate() override;
    void OnDisable() override { letGo(); }

protected:
    /// The pointer `e` has just taken the control.
    virtual void press(const PointerEvent& e) = 0;
    /// The control is let go; undo what holding it wrote.
    virtual void release() = 0;
    /// Whether `e` comes from the pointer holding the control.
    bool holds(const PointerEvent& e) const { return pointer_ == e.pointerId; }

private:
    void letGo();
    std::optional<int> pointer_;
};

}  // namespace engine
