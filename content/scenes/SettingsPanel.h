#pragma once
// The control settings' rows, in two columns of a parent element (the Settings screen's body),
// driven by a ControlSettingsPanel (game/menu) added to `owner`:
//
//   InvertY, TouchAlways             Toggle rows (the row catches the tap), "Check" shows on
//   FieldOfView, MouseSensitivity,   Slider rows: "Label", "Value" text, "Track" Slider
//   RenderScale                      with "Fill" and "Handle"
//   Hint                             Text: what a rebind waits for
//   Defaults                         Button -> ResetDefaults
//   ControlsHeader                   Text "CONTROLS" atop the right column
//   Bind_<action id>                 one row per rebindable action: "Label" and a "Key" Button ->
//                                    BeginRebind(index), its "Label" the key's name
namespace engine {
class GameObject;
class Slider;
class Text;
class World;
}  // namespace engine

namespace content {

/// A label and value over a draggable track, centred `top` below the parent's top in the left
/// column; the caller wires the slider.
struct SliderRow {
    engine::Slider* slider;
    engine::Text* value;
};
SliderRow MakeSliderRow(engine::World& world, engine::GameObject& parent, engine::GameObject& owner, const char* name,
                        float top, const char* label, float min, float max, bool whole);

/// The left column's rows from `top` (canvas units below the parent's top edge) down, the
/// bindings from `bindingsTop`.
void AddControlSettings(engine::World& world, engine::GameObject& parent, engine::GameObject& owner, float top,
                        float bindingsTop);

}  // namespace content
