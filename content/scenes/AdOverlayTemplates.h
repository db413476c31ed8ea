#pragma once
// The ad facade's overlays placed on the menu canvas.
//
//   AdLoader        Image (dim backdrop over the screen, keeps taps off what is behind)
//     Card          Image (panel)
//       Message     Text "Loading ad..."
//       Bar         Image (track) with a full "Fill"
//
//   DialogBox       Image (dim backdrop), DialogBox
//     Card          Image (panel)
//       Heading     Text: DialogBox.headingText
//       Picture     Image, hidden until a picture is given: DialogBox.displayImage
//       Instruction Text: DialogBox.instructionText
//       Positive    Button "Yes": DialogBox.positiveButton
//       Negative    Button "No": DialogBox.negativeButton
//       BottomLine  Text: DialogBox.bottomLineText
#include "engine/core/Prefab.h"

namespace content {

engine::Prefab AdLoaderTemplate();
engine::Prefab DialogBoxTemplate();

}  // namespace content
