/*
 * Latches the first touch in Update, then compares the controls' active flag with the wanted state
 * and calls SetActive only on a difference.
 */
#include "engine/ui/TouchOverlay.h"

#include "engine/core/World.h"

namespace engine {

void TouchOverlay::Update() {
    if (input().touchCount() > 0) touchSeen_ = true;
    GameObject* shown = controls.get();
    if (!shown) return;
    const bool wanted = (alwaysShown || touchSeen_) && time().timeScale > 0;
    if (shown->activeSelf() != wanted) shown->SetActive(wanted);
}

void TouchOverlay::Fields(FieldVisitor& v) {
    v.field("controls", controls);
    v.field("alwaysShown", alwaysShown);
}

}  // namespace engine
