/*
 * Eases a canvas group's alpha towards a target. SetAlpha only records the request; Update then
 * moves the alpha until it is within 0.01 of the target, snaps to it and clears isFading. It uses
 * unscaled time, so a fade does not depend on the game's time scale.
 */
#include "game/menu/FadeInOut.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"

namespace game {

void FadeInOut::Awake() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
}

void FadeInOut::Start() {
    // A fade requested before Start takes precedence over the initial state.
    if (!useStart || !canvasGroup || isFading) return;
    canvasGroup->alpha = targetAlpha;
    canvasGroup->blocksRaycasts = false;
}

// The current velocity is kept, so a new target in mid-fade continues from the present speed
// instead of restarting from rest.
void FadeInOut::SetAlpha(float target, float time) {
    timeToFade = time;
    targetAlpha = target;
    isFading = true;
}

void FadeInOut::Update() {
    if (!isFading || !canvasGroup) return;
    canvasGroup->alpha = engine::Mathf::SmoothDamp(canvasGroup->alpha, targetAlpha, currentVelocity, timeToFade,
                                                   time().unscaledDeltaTime);
    if (std::abs(canvasGroup->alpha - targetAlpha) >= 0.01f) return;
    canvasGroup->alpha = targetAlpha;
    currentVelocity = 0;
    isFading = false;
    // Exact comparison works because it tests the requested target, not the damped alpha. A target
    // in between, such as 0.5, leaves blocking as it was.
    if (targetAlpha == 1) canvasGroup->blocksRaycasts = true;
    else if (targetAlpha == 0) canvasGroup->blocksRaycasts = false;
}

void FadeInOut::Fields(engine::FieldVisitor& v) {
    v.field("useStart", useStart);
    v.field("targetAlpha", targetAlpha);
    v.field("timeToFade", timeToFade);
    v.field("isFading", isFading);
    v.field("canvasGroup", canvasGroup);
    v.op("SetAlpha", this, &FadeInOut::SetAlpha);
}

}  // namespace game
