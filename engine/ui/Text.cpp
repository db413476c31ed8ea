/*
 * Sizes a label with the TextMetrics functions and passes its fields to a visitor after those of
 * Graphic.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextMetrics.h"

namespace engine {

// Uses `fontSize` even with `bestFit` on, so it can differ from the size FontSizeFor picks.
Vector2 Text::preferredSize() const { return MeasureText(text, static_cast<float>(fontSize), lineSpacing); }

int Text::FontSizeFor(Vector2 rectSize) const {
    return bestFit ? BestFitFontSize(text, rectSize, minSize, maxSize, lineSpacing) : fontSize;
}

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.field("text", text);
    v.field("fontSize", fontSize);
    v.field("alignment", alignment);
    v.field("lineSpacing", lineSpacing);
    v.field("bestFit", bestFit);
    v.field("minSize", minSize);
    v.field("maxSize", maxSize);
}

}  // namespace engine
