#pragma once
// Base of the widgets the player operates (Button, Toggle, Slider, InputField). A widget
// takes input only while it is interactable, enabled, active and every canvas group above it
// is interactable.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;

    bool IsInteractable() const;
    bool acceptsPointer() const override { return IsInteractable(); }

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
