/*
 * Keeps the wanted state in isOn_, which field writes change directly, and the state last taken up
 * in applied_; Update compares the two.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == applied_) return;
    // Runs before the callback, so listeners already see the new state and graphic.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    applied_ = on;
    showState();
}

void Toggle::Update() {
    if (isOn_ != applied_) setIsOn(isOn_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) setIsOn(!isOn_);
}

void Toggle::showState() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.field("isOn", isOn_);
    v.field("graphic", graphic);
}

}  // namespace engine
