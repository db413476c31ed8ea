/*
 * Turns key and gamepad presses into moves of a focus over the menu's widgets. Update picks at
 * most one action a frame and hands it to Move, Press or Back. Move and Press collect the widgets
 * afresh through Candidates and let Current check `focused` against them, so a widget that has
 * gone is replaced before it is used. The `showing` flag is cleared by a pointer or touch and set
 * by Move and Press, and LateUpdate places the frame from it once Update has settled the focus.
 */
#include "game/menu/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/FoundComponents.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "game/menu/ControlSettingsPanel.h"
#include "game/menu/UIManager.h"
#include "game/menu/UITopBar.h"

namespace game {

using engine::KeyCode;
using engine::Selectable;
using engine::Vector2;

namespace {

constexpr float kSliderSteps = 20;

Vector2 Centre(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// The alpha test is strict: a widget whose effective group alpha is exactly 0.5 is already out of
// reach.
bool Reachable(const Selectable& s) {
    if (!s.isActiveAndEnabled() || !s.IsInteractable()) return false;
    const engine::GroupState group = engine::CanvasGroup::EffectiveAt(s.gameObject());
    return group.blocksRaycasts && group.alpha > 0.5f;
}

Vector2 Step(MenuFocus::Direction d) {
    switch (d) {
        case MenuFocus::Direction::Up: return {0, 1};
        case MenuFocus::Direction::Down: return {0, -1};
        case MenuFocus::Direction::Left: return {-1, 0};
        case MenuFocus::Direction::Right: return {1, 0};
    }
    return {};
}

}  // namespace

bool MenuFocus::KeysBelongElsewhere() const {
    if (world().system<engine::UISystem>().focusedField()) return true;
    // rebindEndedIn covers the frame in which a rebind finishes; without it the key just bound
    // would also move or press something here.
    for (const ControlSettingsPanel* panel : world().system<engine::FoundComponents>().of<ControlSettingsPanel>())
        if (panel->rebinding() >= 0 || panel->rebindEndedIn(time().frameCount)) return true;
    return false;
}

bool MenuFocus::Pressed(KeyCode key, const char* button) const {
    return input().GetKeyDown(key) || input().GetButtonDown(button);
}

std::vector<Selectable*> MenuFocus::Candidates() const {
    std::vector<Selectable*> out;
    const UIManager* manager = UIManager::ExistingInstance();
    // An empty list while loading makes Current clear the focus, so Move and Press then do nothing
    // but set `showing`.
    if (manager && manager->GetActiveScreenType() == UIScreenType::Loading) return out;
    const engine::GameObject* layer = manager && manager->isPopupShown() ? &manager->popup->gameObject()
                                                                         : &gameObject();
    // Widgets without a screen rect must be left out here, because Move dereferences screenRect
    // for each candidate without testing it.
    for (Selectable* s : layer->GetComponentsInChildren<Selectable>())
        if (Reachable(*s) && world().system<engine::UISystem>().screenRect(s->gameObject())) out.push_back(s);
    return out;
}

Selectable* MenuFocus::Current(const std::vector<Selectable*>& candidates) {
    if (candidates.empty()) {
        focused = nullptr;
        return nullptr;
    }
    // The focus may have been disabled, faded out or covered by a popup since the last key, so it
    // is kept only if it is still in the new list.
    if (!focused || std::find(candidates.begin(), candidates.end(), focused.get()) == candidates.end())
        focused = candidates.front();
    return focused.get();
}

void MenuFocus::Move(Direction direction) {
    const std::vector<Selectable*> candidates = Candidates();
    const bool wasShowing = showing;
    showing = true;
    Selectable* from = Current(candidates);
    // The first key only shows where the focus is.
    if (!from || !wasShowing) return;
    if (auto* slider = from->GetComponent<engine::Slider>();
        slider && (direction == Direction::Left || direction == Direction::Right)) {
        const float range = slider->maxValue() - slider->minValue();
        // A slider from 0 to 1 moves by 0.05 a press, so 20 presses cross it. Up and down skip
        // this branch and leave the slider.
        const float step = slider->wholeNumbers() ? 1.0f : range / kSliderSteps;
        slider->setValue(slider->value() + (direction == Direction::Right ? step : -step));
        return;
    }
    engine::UISystem& ui = world().system<engine::UISystem>();
    const Vector2 origin = Centre(*ui.screenRect(from->gameObject()));
    const Vector2 way = Step(direction);
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* s : candidates) {
        if (s == from) continue;
        const Vector2 d = Centre(*ui.screenRect(s->gameObject())) - origin;
        // For Right, a widget offset by (100, 30) has along 100 and across 30, and so scores 100 +
        // 2.5 * 30 = 175. One at (150, 0) scores 150 and wins although its centre is farther away.
        const float along = d.x * way.x + d.y * way.y;
        if (along <= 1) continue;
        const float across = std::abs(d.x * way.y - d.y * way.x);
        // Only what lies within about 60 degrees of the way pressed.
        if (across > 2 * along) continue;
        // Straight ahead wins over nearer but off to the side.
        const float score = along + 2.5f * across;
        // The strict comparison lets the earlier candidate win a tie.
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    // With nothing that way the focus stays where it is; it does not wrap round to the far side.
    if (best) focused = best;
}

void MenuFocus::Press() {
    Selectable* s = Current(Candidates());
    const bool wasShowing = showing;
    showing = true;
    if (!s || !wasShowing) return;
    if (auto* button = s->GetComponent<engine::Button>()) button->Click();
    else if (auto* toggle = s->GetComponent<engine::Toggle>()) toggle->setIsOn(!toggle->isOn());
    else if (auto* field = s->GetComponent<engine::InputField>()) field->ActivateInputField();
}

void MenuFocus::Back() {
    // Back is ignored while a popup shows, so the screen beneath it cannot change.
    if (!UIManager::HasInstance() || UIManager::Instance()->isPopupShown()) return;
    if (UITopBar* bar = UITopBar::Instance.get()) bar->OnBack();
    else UIManager::Instance()->GoBack();
}

void MenuFocus::Update() {
    const engine::Input& in = input();
    // This comes before the keys are read, so a key pressed in the same frame as a click finds the
    // focus hidden and only shows it again.
    if (in.GetKeyDown(KeyCode::Mouse0) || in.touchCount() > 0) showing = false;
    std::optional<Direction> move;
    if (Pressed(KeyCode::UpArrow, "UIUp")) move = Direction::Up;
    else if (Pressed(KeyCode::DownArrow, "UIDown")) move = Direction::Down;
    else if (Pressed(KeyCode::LeftArrow, "UILeft")) move = Direction::Left;
    else if (Pressed(KeyCode::RightArrow, "UIRight")) move = Direction::Right;
    // A direction beats a press, and a press beats going back, when several arrive in one frame.
    const bool press = !move && Pressed(KeyCode::Return, "Submit");
    const bool back = !move && !press && Pressed(KeyCode::Escape, "Cancel");
    // Looked at only when a key came.
    if ((!move && !press && !back) || KeysBelongElsewhere()) return;
    if (move) Move(*move);
    else if (press) Press();
    else Back();
}

void MenuFocus::LateUpdate() { PlaceFrame(); }

void MenuFocus::PlaceFrame() {
    if (!frame) return;
    engine::UISystem& ui = world().system<engine::UISystem>();
    std::optional<engine::Rect> rect;
    // Reachability is tested again each frame because a widget can vanish without a key being
    // pressed. Only the frame is hidden then; `focused` is left for Current to sort out at the
    // next key.
    if (showing && focused && Reachable(*focused)) rect = ui.screenRect(focused->gameObject());
    frame->SetActive(rect.has_value());
    if (!rect) return;
    auto* t = frame->GetComponent<engine::RectTransform>();
    // The frame sits on the canvas, which gives canvas units their size in pixels.
    std::optional<engine::ScreenFrame> canvas = ui.frameOf(gameObject());
    const float scale = canvas ? canvas->scale.x : 1.0f;
    // A widget 200 pixels wide on a canvas of scale 2 gets a frame of 200 / 2 + 12 = 112 canvas
    // units. The scale test avoids dividing by zero.
    if (t && scale > 0) t->sizeDelta = {rect->width / scale + 12, rect->height / scale + 12};
    ui.PlaceAtScreenPoint(*frame, Centre(*rect));
}

void MenuFocus::Fields(engine::FieldVisitor& v) {
    v.field("frame", frame);
    v.field("focused", focused);
    v.field("showing", showing);
}

}  // namespace game
