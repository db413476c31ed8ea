/*
 * Turns a UTF-8 string into glyph pen positions on screen. The text is decoded and split into
 * lines, the block is anchored vertically, and each line is measured, shrunk if too wide, then
 * walked glyph by glyph with the same kerned advances that measured it.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {

float lineWidth(const TrueTypeFont& font, const std::vector<int>& line, float pixelSize) {
    float w = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        w += font.advance(line[i], i + 1 < line.size() ? line[i + 1] : 0, pixelSize);
    return w;
}

}  // namespace

std::vector<PlacedGlyph> LayoutText(const TrueTypeFont& font, const std::string& text, const Rect& rect,
                                    float pixelSize, TextAnchor alignment, float lineSpacing) {
    std::vector<PlacedGlyph> out;
    // Written as a negated comparison so that a NaN size also gives no glyphs.
    if (text.empty() || !(pixelSize >= 1)) return out;
    std::vector<std::vector<int>> lines(1);
    for (int cp : DecodeUtf8(text)) {
        if (cp == '\n') lines.emplace_back();
        else if (cp != '\r') lines.back().push_back(cp);
    }
    const Vector2 anchor = AnchorFraction(alignment);
    const float lineHeight = kLineHeight * pixelSize;
    const float pitch = lineHeight * lineSpacing;
    const float blockHeight = lineHeight + static_cast<float>(lines.size() - 1) * pitch;
    // With rect.y 0, height 100, a 40 pixel block and anchor.y 0.5, the top is 100 - 60 * 0.5 =
    // 70, so the block spans 30 to 70.
    const float blockTop = rect.y + rect.height - (rect.height - blockHeight) * (1 - anchor.y);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::vector<int>& line = lines[l];
        float size = pixelSize;
        float width = lineWidth(font, line, size);
        if (width > rect.width && width > 0) {
            // Rounding down keeps the line inside: size 20 measuring 150 in a 100 wide rect gives
            // 13.3, so 13. The width is measured again because alignment needs the shrunk one.
            size = std::max(1.0f, std::floor(pixelSize * rect.width / width));
            width = lineWidth(font, line, size);
        }
        int whole = std::max(1, static_cast<int>(std::lround(size)));
        // The glyphs' band (ascent to descent) sits in the middle of the line's box.
        float band = font.ascent(static_cast<float>(whole)) - font.descent(static_cast<float>(whole));
        float lineTop = blockTop - static_cast<float>(l) * pitch;
        float baseline = std::round(lineTop - (lineHeight - band) * 0.5f - font.ascent(static_cast<float>(whole)));
        float x = std::round(rect.x + (rect.width - width) * anchor.x);
        for (std::size_t i = 0; i < line.size(); ++i) {
            out.push_back({line[i], x, baseline, whole});
            x += font.advance(line[i], i + 1 < line.size() ? line[i + 1] : 0, static_cast<float>(whole));
        }
    }
    return out;
}

}  // namespace engine
