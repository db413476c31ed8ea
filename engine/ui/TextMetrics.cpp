/*
 * Sizes text from its character and line counts alone. BestFitFontSize and WrapText both build on
 * MeasureText, one trying font sizes and the other trying each line with one more word.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>

namespace engine {

Vector2 MeasureText(std::string_view text, float fontSize, float lineSpacing) {
    if (text.empty()) return {0, 0};
    int lines = 1, longest = 0, current = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if ((c & 0xC0) != 0x80) {  // count code points, not continuation bytes
            longest = std::max(longest, ++current);
        }
    }
    float lineHeight = kLineHeight * fontSize;
    // `lineSpacing` scales only the lines after the first. "ab\ncde" at size 10 and spacing 1
    // measures 3 * 0.5 * 10 = 15 wide and 12 + 12 = 24 tall.
    float height = lineHeight + static_cast<float>(lines - 1) * lineHeight * lineSpacing;
    return {static_cast<float>(longest) * kCharWidth * fontSize, height};
}

int BestFitFontSize(std::string_view text, Vector2 box, int minSize, int maxSize, float lineSpacing) {
    if (maxSize < minSize) std::swap(minSize, maxSize);
    // Size grows monotonically with the font size, so the answer is a binary search.
    int lo = minSize, hi = maxSize, best = minSize;
    // `best` is the largest size found to fit so far, and sizes above `hi` are known to be too
    // big. For 10 … 40 the first try is 25.
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        Vector2 s = MeasureText(text, static_cast<float>(mid), lineSpacing);
        if (s.x <= box.x && s.y <= box.y) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

std::string WrapText(std::string_view text, float fontSize, float width) {
    std::string out, line;
    bool firstLine = true;
    const auto endLine = [&] {
        if (!firstLine) out += '\n';
        out += line;
        line.clear();
        firstLine = false;
    };
    // The <= gives empty text one pass. Runs of spaces yield empty words, which are skipped, so
    // they shrink to a single space.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (!word.empty()) {
            std::string joined = line.empty() ? std::string(word) : line + ' ' + std::string(word);
            if (!line.empty() && MeasureText(joined, fontSize).x > width) {
                endLine();
                joined = std::string(word);
            }
            line = std::move(joined);
        }
        if (end < text.size() && text[end] == '\n') endLine();
        start = end + 1;
    }
    if (!line.empty() || firstLine) endLine();
    return out;
}

}  // namespace engine
