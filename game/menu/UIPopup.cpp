/*
 * Fills the shared popup with a caller's texts and buttons and animates it by scale. Both Show
 * forms run Reset, Fill and Appear in that order; the plain one leaves the growth to Update, while
 * the other hands the movement to uiCom and sets full scale itself. Dismiss turns the scale target
 * to 0, and Update resets the buttons once the scale gets there. isScaling, targetScale and
 * currentVelocity carry the animation from frame to frame.
 */
#include "game/menu/UIPopup.h"

#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace game {

namespace {

engine::Transform* FirstChild(engine::Transform* t) {
    return t && t->childCount() > 0 ? t->children().front() : nullptr;
}

// Gives null both when no descendant has the name and when the one found lacks the component, so
// the handle stays empty and later code skips it.
template <class T>
T* Below(engine::Transform& root, std::string_view name) {
    engine::Transform* found = root.FindDeep(name);
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void UIPopup::Awake() {
    engine::Transform& root = transform();
    if (engine::Transform* frame = FirstChild(FirstChild(&root)))
        if (engine::Transform* t = frame->Find("Title")) title = t->gameObject().GetComponent<engine::Text>();
    description = Below<engine::Text>(root, "Description");
    if (engine::Transform* row = root.FindDeep("Buttons")) {
        buttons = &row->gameObject();
        std::array<engine::Handle<engine::Button>*, 3> slots{&button1, &button2, &button3};
        std::array<engine::Handle<engine::Text>*, 3> labels{&button1Text, &button2Text, &button3Text};
        for (int i = 0; i < 3; ++i) {
            engine::Transform* b = row->Find("Button" + std::to_string(i + 1));
            if (!b) continue;
            *slots[i] = b->gameObject().GetComponent<engine::Button>();
            if (engine::Transform* label = FirstChild(b)) *labels[i] = label->gameObject().GetComponent<engine::Text>();
        }
    }
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
    uiCom = GetComponent<UIElementAnimationController>();
    audioSource = GetComponent<engine::AudioSource>();
    // Starts hidden at scale 0, so the first plain Show grows the whole way from 0 to 1.
    canvasGroup->blocksRaycasts = false;
    canvasGroup->alpha = 0;
    visibility = false;
    SetScale(0);
}

// Undoes what Fill did: brings back the row a LoadingPopup hid and the buttons a shorter list hid,
// and drops the click listeners. Without this a reused button would also run the action of an
// earlier popup.
void UIPopup::Reset() {
    if (buttons) buttons->SetActive(true);
    for (engine::Handle<engine::Button>* b : {&button1, &button2, &button3}) {
        if (!*b) continue;
        (*b)->gameObject().SetActive(true);
        (*b)->onClick.RemoveAllListeners();
    }
}

void UIPopup::Fill(UIPopupType type, const std::string& inTitle, const std::string& inDescription,
                   const PopupButtons& list) {
    const int count = ButtonCountOf(type);
    if (count == 0 && type != UIPopupType::LoadingPopup) return;
    if (title) title->text = inTitle;
    if (description) description->text = inDescription;
    if (type == UIPopupType::LoadingPopup) {
        if (buttons) buttons->SetActive(false);
        return;
    }
    std::array<engine::Handle<engine::Button>*, 3> slots{&button1, &button2, &button3};
    std::array<engine::Handle<engine::Text>*, 3> labels{&button1Text, &button2Text, &button3Text};
    for (int i = 0; i < 3; ++i) {
        if (!*slots[i]) continue;
        // Both limits must hold: a TwoButtonPopup with a one-entry list shows button 1, hides
        // button 2 for want of an entry and button 3 because count is 2. The size test also keeps
        // list[i] in range.
        const bool used = i < count && i < static_cast<int>(list.size());
        (*slots[i])->gameObject().SetActive(used);
        if (!used) continue;
        if (*labels[i]) (*labels[i])->text = list[i].label;
        // Calling an empty std::function throws, so an entry without an action gets no listener.
        if (list[i].action) (*slots[i])->onClick.AddListener(list[i].action);
    }
}

void UIPopup::Appear() {
    visibility = true;
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->blocksRaycasts = true;
    }
    if (audioSource) audioSource->Play();
}

void UIPopup::Show(UIPopupType type, const std::string& inTitle, const std::string& inDescription,
                   const PopupButtons& list) {
    Reset();
    Fill(type, inTitle, inDescription, list);
    // Growth goes on from the current scale, so a Show during a shrink turns it round. With the
    // target back at 1, the Reset that would have ended the shrink does not run and the new
    // listeners survive.
    isScaling = true;
    targetScale = 1;
    Appear();
}

void UIPopup::Show(PopupInEffects effect, UIPopupType type, const std::string& inTitle,
                   const std::string& inDescription, const PopupButtons& list) {
    Reset();
    // The start offset is one full frame: at a width of 1280, Left starts at x = -1280 and Right
    // at 1280. The screen size stands in when there is no canvas or no frame for it.
    engine::Vector2 size = world().system<engine::UISystem>().screenSize();
    if (auto* canvas = world().FindObjectOfType<engine::Canvas>()) {
        if (auto frame = world().system<engine::UISystem>().frameOf(canvas->gameObject())) size = frame->size;
    }
    if (uiCom) {
        switch (effect) {
            case PopupInEffects::Left: uiCom->SetStartPos({-size.x, 0, 0}); break;
            case PopupInEffects::Right: uiCom->SetStartPos({size.x, 0, 0}); break;
            case PopupInEffects::Top: uiCom->SetStartPos({0, size.y, 0}); break;
            case PopupInEffects::Bottom: uiCom->SetStartPos({0, -size.y, 0}); break;
        }
    }
    Fill(type, inTitle, inDescription, list);
    if (uiCom) {
        // Off, then on, so the controller is freshly enabled even if an earlier slide left it
        // enabled; the start position has to be set before this.
        uiCom->setEnabled(false);
        uiCom->setEnabled(true);
    }
    // Stops a shrink or growth still under way, so Update leaves the scale at the 1 set here.
    isScaling = false;
    targetScale = 1;
    currentVelocity = 0;
    SetScale(1);
    Appear();
}

// Input is cut off at once, but the listeners stay until Update ends the shrink, so a button's
// action can dismiss the popup without removing the listener that is running.
void UIPopup::Dismiss() {
    if (uiCom) uiCom->setEnabled(false);
    visibility = false;
    isScaling = true;
    targetScale = 0;
    if (canvasGroup) {
        canvasGroup->blocksRaycasts = false;
        canvasGroup->alpha = 0;
    }
}

void UIPopup::SetScale(float s) {
    currentScale = s;
    transform().setLocalScale({s, s, s});
}

void UIPopup::Update() {
    if (!isScaling) return;
    // Unscaled time keeps the popup moving while the time scale is 0.
    const float s = engine::Mathf::SmoothDamp(currentScale, targetScale, currentVelocity, timeToScale,
                                              time().unscaledDeltaTime);
    SetScale(s);
    if (canvasGroup) canvasGroup->alpha = s;
    // Within 0.01 counts as arrived: a shrink that has come down to 0.008 is set to exactly 0, and
    // the next plain Show starts from there.
    if (std::abs(s - targetScale) >= 0.01f) return;
    SetScale(targetScale);
    if (canvasGroup) canvasGroup->alpha = targetScale;
    currentVelocity = 0;
    isScaling = false;
    if (targetScale == 0) Reset();
}

void UIPopup::Fields(engine::FieldVisitor& v) {
    v.field("visibility", visibility);
    v.field("isScaling", isScaling);
    v.field("targetScale", targetScale);
    v.field("currentScale", currentScale);
    v.field("timeToScale", timeToScale);
    v.field("canvasGroup", canvasGroup);
    v.field("title", title);
    v.field("description", description);
    v.field("button1Text", button1Text);
    v.field("button2Text", button2Text);
    v.field("button3Text", button3Text);
    v.field("button1", button1);
    v.field("button2", button2);
    v.field("button3", button3);
    v.field("buttons", buttons);
    v.field("uiCom", uiCom);
    v.op("Dismiss", this, &UIPopup::DismissFromTable);
}

}  // namespace game
