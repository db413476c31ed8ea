/*
 * Fades one menu screen by moving its canvas group's alpha towards targetAlpha. Show and Hide both
 * go through Fade, which sets the target and keeps the follow-up action; Update then moves the
 * alpha each frame and runs that action on arrival. Awake must come first, since without a canvas
 * group Update does nothing and the action would not run.
 */
#include "game/menu/UIScreen.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "game/menu/UIManager.h"

namespace game {

namespace {
constexpr float kArrived = 0.01f;
}

void UIScreen::Awake() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
    canvasGroup->alpha = visibility ? 1.0f : 0.0f;
    canvasGroup->blocksRaycasts = visibility;
    targetAlpha = canvasGroup->alpha;
    // The target is copied into the listener, which outlives this loop's pair reference.
    for (const NavigationPair& pair : ButtonToScreenList) {
        if (!pair.button) continue;
        const UIScreenType target = pair.screen;
        pair.button->onClick.AddListener([target] {
            if (UIManager* manager = UIManager::Instance()) manager->GoToScreen(target);
        });
    }
    if (backButton)
        backButton->onClick.AddListener([] {
            if (UIManager* manager = UIManager::Instance()) manager->GoBack();
        });
}

// Replaces the earlier action even with an empty one, so a Show during a fade-out drops what Hide
// was to run. OnShow and OnHide fire here, at the start of the fade. currentVelocity is kept, so a
// reversed fade turns without a jump in speed.
void UIScreen::Fade(bool visible, std::function<void()> postFade) {
    targetAlpha = visible ? 1.0f : 0.0f;
    visibility = visible;
    isFading = true;
    if (canvasGroup) canvasGroup->blocksRaycasts = visible;
    _postFadeAction = std::move(postFade);
    (visible ? OnShow : OnHide).Invoke();
}

void UIScreen::Show(std::function<void()> postFade) { Fade(true, std::move(postFade)); }
void UIScreen::Hide(std::function<void()> postFade) { Fade(false, std::move(postFade)); }

void UIScreen::setIsVisible(bool visible) {
    visibility = visible;
    isFading = true;
    targetAlpha = visible ? 1.0f : 0.0f;
}

void UIScreen::ToggleInteractivity(bool interactive) {
    if (canvasGroup) canvasGroup->blocksRaycasts = interactive;
}

void UIScreen::Update() {
    if (!isFading || !canvasGroup) return;
    // The menu fades in real time, so a time scale left at 0 cannot freeze it.
    canvasGroup->alpha = engine::Mathf::SmoothDamp(canvasGroup->alpha, targetAlpha, currentVelocity, timeToFade,
                                                   time().unscaledDeltaTime);
    // An alpha of 0.992 on the way to 1 is close enough and is set to exactly 1.
    if (std::abs(canvasGroup->alpha - targetAlpha) >= kArrived) return;
    canvasGroup->alpha = targetAlpha;
    currentVelocity = 0;
    // Cleared before the action runs: if the action shows this screen again, the new fade's
    // isFading = true must stand.
    isFading = false;
    // Copied: the action may Show or Hide this screen again, replacing it.
    if (std::function<void()> action = _postFadeAction) action();
}

void UIScreen::Fields(engine::FieldVisitor& v) {
    v.field("visibility", visibility);
    v.field("isFading", isFading);
    v.field("targetAlpha", targetAlpha);
    v.field("currentVelocity", currentVelocity);
    v.field("timeToFade", timeToFade);
    v.field("canvasGroup", canvasGroup);
    v.field("screenID", screenID);
    v.field("backButton", backButton);
    v.op("Show", this, &UIScreen::ShowFromTable);
    v.op("Hide", this, &UIScreen::HideFromTable);
    v.op("ToggleInteractivity", this, &UIScreen::ToggleInteractivity);
}

}  // namespace game
