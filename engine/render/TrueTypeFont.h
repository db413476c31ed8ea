#pragma once
// A TrueType font read with stb_truetype: metrics and glyph coverage bitmaps at a pixel size
// (the em size in pixels, as a UI font size is).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

struct GlyphCoverage {
    int width = 0, height = 0;
    /// From the pen position on the baseline to the bitmap's top-left corner, y down.
    int offsetX = 0, offsetY = 0;
    /// One byte of coverage a pixel, rows from the top.
    std::vector<unsigned char> alpha;
};

class TrueTypeFont {
public:
    /// Reads the font file; a missing or unreadable file is an error naming it.
    static Result<std::shared_ptr<TrueTypeFont>> Load(const std::string& path);
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    /// Above the baseline (positive) and below it (negative), in pixels at `pixelSize`.
    float ascent(float pixelSize) const;
    float descent(float pixelSize) const;
    /// Pen advance after `codepoint`, plus the kerning towards `next` (0 for none).
    float advance(int codepoint, int next, float pixelSize) const;
    GlyphCoverage coverage(int codepoint, int pixelSize) const;

private:
    TrueTypeFont();
    float scale(float pixelSize) const;
    std::vector<unsigned char> data_;
    struct Info;
    std::unique_ptr<Info> info_;
};

/// Code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<int> DecodeUtf8(const std::string& text);

}  // namespace engine
