#pragma once
// One full-screen panel of the menu, faded in and out on its canvas group. A screen is shown
// and hidden by UIManager; its navigation buttons and back button reach the manager at creation.
//
// A shown screen blocks input at once and fades to alpha 1; a hidden one stops blocking at once
// and fades to 0, then runs the action it was given (the manager shows the next screen there).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIEvent.h"
#include "game/menu/NavigationPair.h"
#include "game/menu/UIScreenType.h"

namespace game {

class UIScreen : public engine::Component {
    ZED_COMPONENT(UIScreen)
public:
    /// Whether the screen is meant to be shown; authored, and its canvas group starts so.
    bool visibility = true;
    bool isFading = false;
    float targetAlpha = 1;
    float currentVelocity = 0;
    float timeToFade = 0.15f;
    /// Run once when the fade reaches its target; kept until the next Show or Hide.
    std::function<void()> _postFadeAction;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    UIScreenType screenID = UIScreenType::Main;
    std::vector<NavigationPair> ButtonToScreenList;
    engine::Handle<engine::Button> backButton;
    engine::UIEvent<> OnShow, OnHide;

    bool isVisible() const { return visibility; }
    /// Fades towards shown or hidden without touching input blocking.
    void setIsVisible(bool visible);

    void Show(std::function<void()> postFade = {});
    void Hide(std::function<void()> postFade = {});
    void ToggleInteractivity(bool interactive);

    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Fade(bool visible, std::function<void()> postFade);
    // The operation table's forms, without a post-fade action.
    void ShowFromTable() { Show(); }
    void HideFromTable() { Hide(); }
};

}  // namespace game
