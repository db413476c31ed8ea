#pragma once
// The menu's settings: a corner button that opens a panel over the launcher.
//
//   Settings                  full screen, ControlSettingsPanel (game/menu)
//     SettingsButton          Button "Settings" at the top-right corner -> Open
//     SettingsPanel           inactive; full-screen dim Image that keeps taps off the launcher
//       Window                Image
//         Title               Text "SETTINGS"
//         InvertY, TouchAlways             Toggle rows (the row catches the tap), "Check" shows on
//         FieldOfView, MouseSensitivity,   Slider rows: "Label", "Value" text, "Track" Slider
//         RenderScale                      with "Fill" and "Handle"
//         Hint                Text: what a rebind waits for
//         Defaults            Button -> ResetDefaults
//         Close               Button -> Close
//         ControlsHeader      Text "CONTROLS"
//         Bind_<action id>    one row per rebindable action: "Label" and a "Key" Button ->
//                             BeginRebind(index), its "Label" the key's name
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

void AddSettingsPanel(engine::World& world, engine::GameObject& canvas);

}  // namespace content
