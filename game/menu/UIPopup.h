#pragma once
// The menu's one shared popup: a title, a description and up to three buttons filled from a
// caller's button list. It grows from its current scale (0 after a dismissal) to 1, or slides
// in from an edge at full scale; a dismissal shrinks it to 0 and then resets its buttons.
//
// Children found by name at creation: the title is "Title" under the popup's first child's
// first child; "Description" and the row "Buttons" with "Button1" … "Button3" anywhere below;
// a button's label is the text on its first child. A missing child is skipped.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/menu/UIElementAnimationController.h"
#include "game/menu/UIPopupType.h"

namespace game {

class UIPopup : public engine::Component {
    ZED_COMPONENT(UIPopup)
public:
    /// Whether the popup is shown or on its way in; false from creation until the first Show.
    bool visibility = false;
    bool isScaling = false;
    float targetScale = 0;
    float currentScale = 0;
    float currentVelocity = 0;
    float timeToScale = 0.15f;

    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Text> title, description;
    engine::Handle<engine::Text> button1Text, button2Text, button3Text;
    engine::Handle<engine::Button> button1, button2, button3;
    engine::Handle<engine::GameObject> buttons;
    engine::Handle<UIElementAnimationController> uiCom;
    engine::Handle<engine::AudioSource> audioSource;

    bool isVisible() const { return visibility; }

    /// Grows in from the current scale. A list shorter than the type needs leaves the buttons
    /// it has no entry for hidden.
    void Show(UIPopupType type, const std::string& inTitle, const std::string& inDescription, const PopupButtons& list);
    /// Slides in from `effect`'s edge at full scale.
    void Show(PopupInEffects effect, UIPopupType type, const std::string& inTitle, const std::string& inDescription,
              const PopupButtons& list);
    void Dismiss();

    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Reset();
    void Fill(UIPopupType type, const std::string& inTitle, const std::string& inDescription, const PopupButtons& list);
    void Appear();
    void SetScale(float s);
    void DismissFromTable() { Dismiss(); }
};

}  // namespace game
