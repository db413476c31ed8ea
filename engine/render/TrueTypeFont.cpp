/*
 * Answers font queries through stb_truetype, whose font info points into the file's bytes instead
 * of copying them. Load fills data_ first and initialises info_ from it, so data_ must stay
 * unchanged for the object's life. Metrics come back in font units and pass through scale() to
 * become pixels.
 */
#include "engine/render/TrueTypeFont.h"

#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace engine {

struct TrueTypeFont::Info {
    stbtt_fontinfo font;
};

TrueTypeFont::TrueTypeFont() : info_(std::make_unique<Info>()) {}
TrueTypeFont::~TrueTypeFont() = default;

Result<std::shared_ptr<TrueTypeFont>> TrueTypeFont::Load(const std::string& path) {
    using R = Result<std::shared_ptr<TrueTypeFont>>;
    std::ifstream in(path, std::ios::binary);
    if (!in) return R::Error("cannot read font " + path);
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<TrueTypeFont> font(new TrueTypeFont());
    font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    int offset = stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
    if (font->data_.empty() || offset < 0 || !stbtt_InitFont(&font->info_->font, font->data_.data(), offset))
        return R::Error("font " + path + " is not a TrueType font");
    return font;
}

float TrueTypeFont::scale(float pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&info_->font, pixelSize); }

float TrueTypeFont::ascent(float pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    return static_cast<float>(ascent) * scale(pixelSize);
}

float TrueTypeFont::descent(float pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    return static_cast<float>(descent) * scale(pixelSize);
}

float TrueTypeFont::advance(int codepoint, int next, float pixelSize) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info_->font, codepoint, &advance, &bearing);
    // Zero marks the end of a line, where there is nothing to kern towards.
    int kern = next ? stbtt_GetCodepointKernAdvance(&info_->font, codepoint, next) : 0;
    return static_cast<float>(advance + kern) * scale(pixelSize);
}

GlyphCoverage TrueTypeFont::coverage(int codepoint, int pixelSize) const {
    GlyphCoverage g;
    float s = scale(static_cast<float>(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&info_->font, codepoint, s, s, &x0, &y0, &x1, &y1);
    g.width = x1 - x0;
    g.height = y1 - y0;
    g.offsetX = x0;
    g.offsetY = y0;
    // A space has no box; it returns a default GlyphCoverage, with zero offsets as well.
    if (g.width <= 0 || g.height <= 0) return {};
    g.alpha.resize(static_cast<std::size_t>(g.width) * g.height);
    stbtt_MakeCodepointBitmap(&info_->font, g.alpha.data(), g.width, g.height, g.width, s, s, codepoint);
    return g;
}

std::vector<int> DecodeUtf8(const std::string& text) {
    std::vector<int> out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // an invalid lead.
        int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits. For C3 A9 the length is 2, the mask 0x1F, and (3 <<
        // 6) | 0x29 gives U+00E9.
        int cp = length == 1 ? c : c & (0x7F >> length);
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            unsigned char cont = static_cast<unsigned char>(text[i + k]);
            if ((cont & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cont & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad sequence only the lead byte is skipped, so the bytes behind it are decoded
        // again: C3 41 reads as U+FFFD and then 'A'.
        i += ok ? length : 1;
    }
    return out;
}

}  // namespace engine
