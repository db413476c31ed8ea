#pragma once
// A text label drawn in the element's rect with the given alignment. With `bestFit` the text is
// drawn at the largest size between `minSize` and `maxSize` that fits the rect.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
    ZED_COMPONENT(Text)
public:
    Text() { color = Color(0.196f, 0.196f, 0.196f, 1); }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    /// The text's own size at `fontSize`, in canvas units (see TextMetrics.h).
    Vector2 preferredSize() const;
    /// The size drawn in a rect of `rectSize` canvas units.
    int FontSizeFor(Vector2 rectSize) const;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
