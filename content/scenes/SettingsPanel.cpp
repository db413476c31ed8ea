/*
 * Builds the settings rows from code and connects them to a ControlSettingsPanel on the owner
 * object. Data flows two ways: the panel receives pointers to the toggles, sliders and texts,
 * while the widgets' events call the panel's operations by name. Toggles and sliders all report to
 * `Changed`, each key button calls `BeginRebind` with its action's index, and the Defaults button
 * calls `ResetDefaults`. The panel component is added first so that the rows can be stored in it
 * as they are made. No setting's current value is written here; only the sliders' ranges are.
 */
#include "content/scenes/SettingsPanel.h"

#include <string>

#include "content/scenes/MenuWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menu/ControlSettingsPanel.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using engine::World;
using game::ControlSettings;
using game::ControlSettingsPanel;

namespace {

constexpr Vector2 kLeft{0, 0.5f}, kRight{1, 0.5f};
// With rows 460 wide, the left column covers x -480 to -20 and the right one 20 to 480, which
// leaves 40 between them. Widening the rows past 500 would make the columns overlap.
constexpr float kColumn = 250;  // centre of each column from the window's middle
constexpr float kRowWidth = 460;

/// Calls the panel's operation, with `argument` when one is given.
void Wire(engine::UIEvent<>& event, GameObject& owner, const char* operation, engine::Value argument = {}) {
    // The component and its operation are given as strings, which the compiler cannot check.
    // Renaming ControlSettingsPanel or one of its operations means changing the strings here and
    // at the callers too.
    event.AddPersistentListener({&owner, operation, "ControlSettingsPanel", std::move(argument)});
}

template <class T>
void WireChanged(engine::UIEvent<T>& event, GameObject& owner) {
    // No fixed argument is bound, so nothing set here tells `Changed` which widget sent the event.
    event.AddPersistentListener({&owner, "Changed", "ControlSettingsPanel", {}});
}

/// A row the whole of which flips the toggle; "Check" shows while it is on.
engine::Toggle& ToggleRow(World& world, GameObject& window, GameObject& owner, const char* name, float top,
                          const char* label) {
    GameObject& row = MakeElement(world, name, window, {kTop, {-kColumn, top}, {kRowWidth, 44}});
    // Fully transparent: it draws nothing and only gives the row an area that a pointer can hit.
    row.AddComponent<engine::Image>([](engine::Image& i) { i.color = Color(0, 0, 0, 0); });
    engine::Image& box = MakeImage(world, "Box", row, {kLeft, {0, 0}, {36, 36}}, palette::Choice, sprites::Button);
    // Box and check ignore the pointer, so that a tap on them falls to the row, which holds the
    // Toggle.
    box.raycastTarget = false;
    engine::Image& check = MakeImage(world, "Check", box.gameObject(), {kCentre, {}, {20, 20}}, palette::Accent,
                                     sprites::Button);
    check.raycastTarget = false;
    MakeText(world, "Label", row, {kLeft, {52, 0}, {400, 40}}, label, 21, TextAnchor::MiddleLeft);
    // Added after the check mark exists, because the toggle needs it as the graphic to show and
    // hide.
    engine::Toggle& toggle = row.AddComponent<engine::Toggle>([&](engine::Toggle& t) { t.graphic = &check; });
    WireChanged(toggle.onValueChanged, owner);
    return toggle;
}

/// A label and value over a draggable track.
}  // namespace

SliderRow MakeSliderRow(World& world, GameObject& window, GameObject& owner, const char* name, float top,
                        const char* label, float min, float max, bool whole) {
    GameObject& row = MakeElement(world, name, window, {kTop, {-kColumn, top}, {kRowWidth, 66}});
    MakeText(world, "Label", row, {{0, 1}, {0, 0}, {320, 30}}, label, 21, TextAnchor::MiddleLeft);
    engine::Text& value = MakeText(world, "Value", row, {{1, 1}, {0, 0}, {130, 30}}, "", 21, TextAnchor::MiddleRight,
                                   palette::MutedText);
    GameObject& track = MakeElement(world, "Track", row, {{0.5f, 0}, {0, 6}, {kRowWidth - 20, 20}});
    track.AddComponent<engine::Image>([](engine::Image& i) {
        i.color = palette::Track;
        i.sprite = engine::Sprite(sprites::Bar);
    });
    engine::Image& fill = MakeFullScreen(world, "Fill", track).AddComponent<engine::Image>([](engine::Image& i) {
        i.color = palette::Accent;
        i.sprite = engine::Sprite(sprites::Bar);
    });
    // The handle itself is a bare element for the slider to move; what the player sees is its
    // child, the knob.
    GameObject& handle = MakeElement(world, "Handle", track, {kCentre, {}, {18, 34}});
    engine::Image& knob = MakeImage(world, "Knob", handle, {kCentre, {}, {18, 34}}, palette::Text, sprites::Button);
    // Neither knob nor fill takes the pointer, so a press on them lands on the track, the object
    // that carries the Slider.
    knob.raycastTarget = false;
    fill.raycastTarget = false;
    engine::Slider& slider = track.AddComponent<engine::Slider>([&](engine::Slider& s) {
        s.fillRect = fill.GetComponent<engine::RectTransform>();
        s.handleRect = handle.GetComponent<engine::RectTransform>();
    });
    // The range is set while the slider has no listeners from this code, so a value adjusted to
    // fit it cannot reach the panel as if the player had changed it.
    slider.setMinValue(min);
    slider.setMaxValue(max);
    slider.setWholeNumbers(whole);
    return {&slider, &value};
}

namespace {

void BindingRows(World& world, GameObject& window, GameObject& owner, ControlSettingsPanel& panel, float top) {
    MakeText(world, "ControlsHeader", window, {kTop, {kColumn, top}, {kRowWidth, 34}}, "CONTROLS", 22,
             TextAnchor::MiddleLeft, palette::MutedText);
    for (std::size_t i = 0; i < game::kControlActions.size(); ++i) {
        const game::ControlAction& action = game::kControlActions[i];
        // The first row sits 38 below the header and each next one 34 lower: with top -60 the rows
        // are at -98, -132, -166. As a row is 32 high, 2 units stay free between neighbours.
        const float rowTop = top - 38 - 34.0f * static_cast<float>(i);
        GameObject& row = MakeElement(world, "Bind_" + std::string(action.id), window,
                                      {kTop, {kColumn, rowTop}, {kRowWidth, 32}});
        MakeText(world, "Label", row, {kLeft, {0, 0}, {260, 30}}, std::string(action.label), 19,
                 TextAnchor::MiddleLeft);
        engine::Button& key = MakeButton(world, "Key", row, {kRight, {0, 0}, {170, 30}}, "", palette::Choice, 17);
        // The loop index is bound to the button, so it must stay the action's position in
        // kControlActions.
        Wire(key.onClick, owner, "BeginRebind", engine::Value(static_cast<int>(i)));
        // Appended in the same order as the actions, which keeps a key text's position in step
        // with the index its button sends.
        panel.keyTexts.emplace_back(key.gameObject().GetComponentInChildren<engine::Text>(true));
    }
}

}  // namespace

void AddControlSettings(World& world, GameObject& body, GameObject& owner, float top, float bindingsTop) {
    // Done before the first row is made, since the rows name menu sprites. MakeSliderRow does not
    // do this itself, so a caller using it alone has to see to it.
    RegisterMenuSprites(world);
    ControlSettingsPanel& panel = owner.AddComponent<ControlSettingsPanel>();
    panel.invertY = &ToggleRow(world, body, owner, "InvertY", top, "Invert look up and down");
    panel.touchAlways = &ToggleRow(world, body, owner, "TouchAlways", top - 54, "Always show the touch controls");
    SliderRow fov = MakeSliderRow(world, body, owner, "FieldOfView", top - 116, "Field of view",
                                  ControlSettings::kMinFieldOfView, ControlSettings::kMaxFieldOfView, true);
    SliderRow sensitivity = MakeSliderRow(world, body, owner, "MouseSensitivity", top - 196, "Mouse sensitivity",
                                          ControlSettings::kMinMouseSensitivity, ControlSettings::kMaxMouseSensitivity,
                                          false);
    // This slider moves over whole step numbers, from kAutomaticStep to kFullScaleStep, and not
    // over a scale factor.
    SliderRow scale = MakeSliderRow(world, body, owner, "RenderScale", top - 276, "Render scale",
                                    static_cast<float>(ControlSettingsPanel::kAutomaticStep),
                                    static_cast<float>(ControlSettingsPanel::kFullScaleStep), true);
    // Wired only now, after MakeSliderRow has finished setting the ranges.
    for (SliderRow* row : {&fov, &sensitivity, &scale}) WireChanged(row->slider->onValueChanged, owner);
    panel.fieldOfView = fov.slider;
    panel.fieldOfViewText = fov.value;
    panel.mouseSensitivity = sensitivity.slider;
    panel.mouseSensitivityText = sensitivity.value;
    panel.renderScale = scale.slider;
    panel.renderScaleText = scale.value;
    panel.hint = &MakeText(world, "Hint", body, {kTop, {-kColumn, top - 356}, {kRowWidth, 56}}, "", 18,
                           TextAnchor::MiddleCenter, palette::MutedText);
    Wire(MakeButton(world, "Defaults", body, {kTop, {-kColumn, top - 420}, {240, 54}}, "Defaults", palette::Choice, 21)
             .onClick,
         owner, "ResetDefaults");
    BindingRows(world, body, owner, panel, bindingsTop);
}

}  // namespace content
