/*
 * Invokes the click event only while interactable, and registers Click as a named operation.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.op("Click", this, &Button::Click);
}

}  // namespace engine
