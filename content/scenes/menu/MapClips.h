#pragma once
// The zone map's clips, posed on their elements by game::UIClipPose:
//   "PanelIn"   the side panel slides in from beyond the right edge, fading in and settling
//               with a small overshoot;
//   "PanelOut"  it draws back a touch, slides out fading, and hides itself at the end;
//   "upDown"    the selected zone button bobs up and down, looping.
namespace engine {
class GameObject;
class LegacyAnimation;
}  // namespace engine

namespace content::menu {

/// Adds the panel's player with "PanelIn" and "PanelOut" and their poses (the panel needs a
/// CanvasGroup for the fades).
engine::LegacyAnimation& AddSidePanelClips(engine::GameObject& panel);
/// Adds the button's player with "upDown" and its pose.
engine::LegacyAnimation& AddZoneButtonClip(engine::GameObject& button);

}  // namespace content::menu
