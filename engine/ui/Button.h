#pragma once
// A push button: a click (press and release over it) invokes `onClick`.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable {
    ZED_COMPONENT(Button)
public:
    UIEvent<> onClick;

    /// Presses the button as the player would: invokes onClick when it is interactable.
    /// Returns whether it did. (onClick.Invoke() calls the listeners unconditionally.)
    bool Click();

    unsigned pointerEvents() const override { return kPointerClick; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
