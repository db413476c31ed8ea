/*
 * Runs the settings panel on a working copy of the stored settings. Open loads the copy, Changed
 * gathers the widgets into it, and BeginRebind followed by a key press in Update alters one
 * binding. Those edits go through Save, which writes the whole copy and then calls Show to redraw.
 * A rebind in progress is held as an action index in rebinding_, where a negative value means
 * none.
 */
#include "game/menu/ControlSettingsPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

using engine::KeyCode;

namespace {

// The button the UI takes clicks from.
constexpr KeyCode kPointerButton = KeyCode::Mouse0;

// Labels are optional: an unassigned one is skipped.
void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

float ControlSettingsPanel::RenderScaleOfStep(int step) {
    return static_cast<float>(step) / static_cast<float>(kFullScaleStep);
}

// Inverse of RenderScaleOfStep, rounded to the nearest step. The lower clamp keeps a small chosen
// scale from landing on the automatic step and showing as no choice at all.
int ControlSettingsPanel::StepOfRenderScale(float scale) {
    const int step = static_cast<int>(std::lround(scale * static_cast<float>(kFullScaleStep)));
    return std::clamp(step, kAutomaticStep + 1, kFullScaleStep);
}

void ControlSettingsPanel::Open() {
    std::vector<std::string> problems;
    settings_ = ControlSettings::Load(store(), &problems);
    // Bad stored values only cause warnings; the panel opens with the defaults in their place.
    for (const std::string& p : problems) log().warning(p);
    // Drops a rebind left waiting, so the panel does not open listening for a key.
    StopRebind();
    if (panel) panel->SetActive(true);
    Show();
}

void ControlSettingsPanel::Close() {
    StopRebind();
    if (panel) panel->SetActive(false);
}

// Reads every assigned widget, whichever one moved. A setting whose widget is missing keeps its
// loaded value, so saving does not lose it.
void ControlSettingsPanel::Changed() {
    if (invertY) settings_.invertY = invertY->isOn();
    if (touchAlways) settings_.touchControlsAlways = touchAlways->isOn();
    if (fieldOfView) settings_.fieldOfView = fieldOfView->value();
    // Tenths are as fine as anyone tells apart.
    if (mouseSensitivity) settings_.mouseSensitivity = std::round(mouseSensitivity->value() * 10) / 10;
    if (renderScale) {
        const int step = static_cast<int>(std::lround(renderScale->value()));
        // Cleared first, so the automatic step leaves no scale and Save deletes the stored one.
        settings_.renderScale.reset();
        if (step > kAutomaticStep) settings_.renderScale = RenderScaleOfStep(step);
    }
    Save();
}

// Deletes the entries and redraws without calling Save, which would write the defaults back as
// explicit choices.
void ControlSettingsPanel::ResetDefaults() {
    StopRebind();
    ControlSettings::Forget(store());
    settings_ = ControlSettings{};
    Show();
}

void ControlSettingsPanel::BeginRebind(int action) {
    // The index comes from outside through the "BeginRebind" operation, so it is checked before it
    // is used on the action table.
    if (action < 0 || action >= static_cast<int>(kControlActions.size())) return;
    // The release of the button that bound the last action clicks whatever row lies under it.
    if (boundByPointer_ && (input().GetKey(kPointerButton) || input().GetKeyUp(kPointerButton))) return;
    rebinding_ = action;
    Show();
}

void ControlSettingsPanel::Update() {
    // The flag must outlast the release frame, in which GetKey is already false but GetKeyUp is
    // true. It is cleared on the first frame with neither, and clicks on rows count again.
    if (boundByPointer_ && !input().GetKey(kPointerButton) && !input().GetKeyUp(kPointerButton))
        boundByPointer_ = false;
    if (rebinding_ < 0) return;
    // Escape is not bindable, so the scan below would never see it; it ends the wait with the old
    // key kept.
    if (input().GetKeyDown(KeyCode::Escape)) {
        StopRebind();
        return;
    }
    // If several keys go down in one frame, the first in list order wins: letters, then digits,
    // with the mouse buttons last.
    for (KeyCode k : BindableKeys()) {
        if (!input().GetKeyDown(k)) continue;
        settings_.Rebind(static_cast<std::size_t>(rebinding_), k);
        // Remembered because this press still has a release to come, which BeginRebind must not
        // take as a new click.
        boundByPointer_ = k == kPointerButton;
        StopRebind();
        // Comes after StopRebind, so the redraw shows the new key's label instead of the waiting
        // dots. Rebind may have changed a second action too, and Save stores both.
        Save();
        return;
    }
}

void ControlSettingsPanel::StopRebind() {
    // Records the frame only when a rebind was really waiting; a call with none pending leaves the
    // earlier value and does not redraw.
    if (rebinding_ >= 0) rebindEndedAt_ = time().frameCount;
    if (rebinding_ < 0) return;
    rebinding_ = -1;
    Show();
}

void ControlSettingsPanel::Save() {
    settings_.Save(store());
    Show();
}

// Copies the settings to the widgets with the setters that do not notify, so a redraw does not
// come back as a user change and trigger another save.
void ControlSettingsPanel::Show() {
    if (invertY) invertY->SetIsOnWithoutNotify(settings_.invertY);
    if (touchAlways) touchAlways->SetIsOnWithoutNotify(settings_.touchControlsAlways);
    if (fieldOfView) fieldOfView->SetValueWithoutNotify(settings_.fieldOfView);
    if (mouseSensitivity) mouseSensitivity->SetValueWithoutNotify(settings_.mouseSensitivity);
    if (renderScale)
        renderScale->SetValueWithoutNotify(
            static_cast<float>(settings_.renderScale ? StepOfRenderScale(*settings_.renderScale) : kAutomaticStep));
    SetText(fieldOfViewText, engine::Format::Fixed(settings_.fieldOfView, 0));
    SetText(mouseSensitivityText, engine::Format::Fixed(settings_.mouseSensitivity, 1) + "x");
    // A scale of 0.75 reads "75%", and no chosen scale reads "Auto".
    SetText(renderScaleText,
            settings_.renderScale ? engine::Format::Fixed(*settings_.renderScale * 100, 0) + "%" : std::string("Auto"));
    // Labels pair with actions by position. The double limit allows for fewer labels than actions,
    // or more.
    for (std::size_t i = 0; i < keyTexts.size() && i < kControlActions.size(); ++i)
        SetText(keyTexts[i], static_cast<int>(i) == rebinding_ ? "..." : KeyLabel(settings_.keys[i]));
    SetText(hint, rebinding_ >= 0 ? "Press a key or mouse button for \"" +
                                        std::string(kControlActions[static_cast<std::size_t>(rebinding_)].label) +
                                        "\" (Escape cancels)"
                                  : std::string("Click a control, then press its new key"));
}

void ControlSettingsPanel::Fields(engine::FieldVisitor& v) {
    v.field("panel", panel);
    v.field("invertY", invertY);
    v.field("touchAlways", touchAlways);
    v.field("fieldOfView", fieldOfView);
    v.field("mouseSensitivity", mouseSensitivity);
    v.field("renderScale", renderScale);
    v.field("fieldOfViewText", fieldOfViewText);
    v.field("mouseSensitivityText", mouseSensitivityText);
    v.field("renderScaleText", renderScaleText);
    v.field("hint", hint);
    v.op("Open", this, &ControlSettingsPanel::Open);
    v.op("Close", this, &ControlSettingsPanel::Close);
    v.op("Changed", this, &ControlSettingsPanel::Changed);
    v.op("ResetDefaults", this, &ControlSettingsPanel::ResetDefaults);
    v.op("BeginRebind", this, &ControlSettingsPanel::BeginRebind);
}

}  // namespace game
