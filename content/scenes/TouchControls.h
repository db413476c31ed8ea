#pragma once
// The on-screen touch controls a full-screen element of a canvas (the canvas itself, or a
// group of the HUD) gets for playing a level on a touch screen:
//
//   <parent>         gets the TouchOverlay that shows and hides the controls
//     TouchControls  full screen; the parent's first child, so everything else under the
//                    parent draws over it and takes the taps it covers. Inactive until the
//                    screen is touched (always shown with the setting "touchControls"), and
//                    while the game is paused; until then the level has no more active objects
//                    than without it.
//       LookArea     TouchLookArea over the right half: dragging there looks ("Mouse X",
//                    "Mouse Y"; inverted with the setting "invertY")
//       Stick        TouchStick, bottom left: "Horizontal" / "Vertical"; its "Knob" follows
//       Fire1 Aim Reload ThrowGrenade Melee Crouch Jump   TouchButtons holding those buttons
//       Fire2        "RUN" (left, above the stick)
//       SwitchWeapon TouchButton holding the key "[" (the weapon switch)
//     each button with a centred "Label". Hiding the parent hides the controls.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

void AddTouchControls(engine::World& world, engine::GameObject& parent);

}  // namespace content
