#pragma once
// Text measurement without a font: every character is `kCharWidth` x fontSize wide and a line
// is `kLineHeight` x fontSize tall, so layout and best-fit behave the same headless and in the
// window (the renderer draws within these boxes).
#include <string>
#include <string_view>

#include "engine/core/math/Vector3.h"

namespace engine {

inline constexpr float kCharWidth = 0.5f;
inline constexpr float kLineHeight = 1.2f;

/// Width of the longest line and the height of all lines ('\n' separates them); UTF-8 aware.
Vector2 MeasureText(std::string_view text, float fontSize, float lineSpacing = 1);
/// The largest size in [minSize, maxSize] at which the text fits `box`; minSize when none does.
int BestFitFontSize(std::string_view text, Vector2 box, int minSize, int maxSize, float lineSpacing = 1);
/// `text` with line breaks put between words so no line is wider than `width` at `fontSize`;
/// a word wider than that keeps a line of its own. Existing breaks stay; spaces at breaks go.
std::string WrapText(std::string_view text, float fontSize, float width);

}  // namespace engine
