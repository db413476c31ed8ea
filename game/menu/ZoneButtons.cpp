/*
 * Draws a zone button from its isLocked flag and logs a press on an open zone. The flag is not
 * watched, so code that changes it must call Refresh.
 */
#include "game/menu/ZoneButtons.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void ZoneButtons::Refresh() {
    if (buttonImage) buttonImage->sprite = isLocked ? locked : unlocked;
    if (lockCover) lockCover->SetActive(isLocked);
}

void ZoneButtons::SelectButton() {
    if (!isLocked) log().info("Clicked");
}

void ZoneButtons::Fields(engine::FieldVisitor& v) {
    v.field("isLocked", isLocked);
    v.field("locked", locked);
    v.field("unlocked", unlocked);
    v.field("buttonImage", buttonImage);
    v.field("lockCover", lockCover);
    // The text and the animation are only registered here; Refresh leaves both alone.
    v.field("progressTxt", progressTxt);
    v.field("anim", anim);
    v.op("Refresh", this, &ZoneButtons::Refresh);
    v.op("SelectButton", this, &ZoneButtons::SelectButton);
}

}  // namespace game
