#pragma once
// Places the glyphs of a UI text in its screen rect. Lines are split at '\n' only and follow
// the UI's text metrics: the first line is kLineHeight x size tall, each further one adds
// kLineHeight x size x lineSpacing, and the block is aligned in the rect by its anchor. Glyphs
// keep the font's own proportional advances; a line wider than the rect is drawn at the
// smaller pixel size that fits, so text never spills out of the box layout gave it.
#include <string>
#include <vector>

#include "engine/render/TrueTypeFont.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct PlacedGlyph {
    int codepoint;
    /// Pen position on the baseline, screen pixels (y up).
    float x, y;
    /// The whole pixel size the glyph is drawn at.
    int pixelSize;
};

/// `pixelSize` is the font size on screen (the text's font size times the canvas scale).
std::vector<PlacedGlyph> LayoutText(const TrueTypeFont& font, const std::string& text, const Rect& rect,
                                    float pixelSize, TextAnchor alignment, float lineSpacing);

}  // namespace engine
