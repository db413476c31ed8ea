#pragma once
// The on-screen touch controls a canvas gets for playing a level on a touch screen:
//
//   TouchControls    full screen, TouchOverlay; the canvas's first child, so everything else
//                    on the canvas draws over it and takes the taps it covers
//     Controls       hidden until the screen is touched (always shown with the setting
//                    "touchControls"), and while the game is paused
//       LookArea     TouchLookArea over the right half: dragging there looks ("Mouse X",
//                    "Mouse Y"; inverted with the setting "invertY")
//       Stick        TouchStick, bottom left: "Horizontal" / "Vertical"; its "Knob" follows
//       Fire1 Aim Reload ThrowGrenade Melee Crouch Jump   TouchButtons holding those buttons
//       Fire2        "RUN" (left, above the stick)
//       SwitchWeapon TouchButton holding the key "[" (the weapon switch)
//     each button with a centred "Label".
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

void AddTouchControls(engine::World& world, engine::GameObject& canvas);

}  // namespace content
