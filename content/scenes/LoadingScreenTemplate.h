#pragma once
// The full loading screen: a dark backdrop covering the screen (it also keeps taps off what is
// behind), the title, a filled progress bar and a percentage text, driven by the `Loading`
// component on the root. The start-up scene places one; the ad facade's `Loading` template is
// this one.
//
//   LoadingScreen   Image, Loading
//     Title         Text "ZEDLINE"
//     Hint          Text "Loading..."
//     Bar           Image (track)
//       Fill        Image, filled horizontally: Loading.LoadingFiller
//     Percentage    Text "0 %": Loading.LoadingPercentage
#include "engine/core/Prefab.h"

namespace content {

engine::Prefab LoadingScreenTemplate();

}  // namespace content
