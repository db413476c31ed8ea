/*
 * Turns a SpriteDef into RGBA pixels. RasterizeSprite first lays out the glyph text and cuts the
 * strokes into straight pieces, then tests four sample points per pixel against the shape, icon,
 * glyph and strokes. The layers that cover a sample are laid over one another in premultiplied
 * colour, and the four results are averaged and divided back to straight alpha. The icon and glyph
 * are clipped to the shape, while strokes are not.
 */
#include "engine/ui/SpriteRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math/Mathf.h"
#include "engine/ui/GlyphFont.h"

namespace engine {
namespace {

// Shapes and icons live in a box spanning [-1, 1] on both axes, y up.

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Inside a convex polygon (counter-clockwise) the largest edge-plane distance is the exact
// signed distance to the boundary, which is all a border needs.
float ConvexSdf(Vector2 p, std::span<const Vector2> poly) {
    float d = -INFINITY;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
        Vector2 e = b - a;
        Vector2 n = Vector2{e.y, -e.x}.normalized();  // outward for counter-clockwise order
        // Each term is negative while p lies on the inner side of that edge. For the diamond's
        // centre all four edges give about -0.707, so the largest is -0.707 too.
        d = std::max(d, (p.x - a.x) * n.x + (p.y - a.y) * n.y);
    }
    return d;
}

// Even-odd rule, for the non-convex icon outlines.
bool InPolygon(Vector2 p, std::span<const Vector2> poly) {
    bool inside = false;
    // j trails i by one and starts at the last vertex, so the closing edge is tested as well.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vector2 a = poly[i], b = poly[j];
        // The first test passes only when the edge's ends lie on different sides of p's height, so
        // the division by b.y - a.y never meets a zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool NearSegment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    Vector2 ab = b - a, ap = p - a;
    // The clamp keeps the nearest point on the segment, which gives the line round ends. a and b
    // must differ, or this divides by zero.
    float t = Mathf::Clamp01((ap.x * ab.x + ap.y * ab.y) / ab.sqrMagnitude());
    return Length(ap - ab * t) <= halfWidth;
}

// The curve is walked as short straight pieces; the half width follows sin(pi t), so the
// stroke is widest at its middle and comes to a point at both ends. The pieces are worked out
// once per sprite with the box their half width can reach, and each row of samples keeps only
// the pieces that reach it: a full-screen sprite of long strokes then rasterises in a fraction
// of the time that walking every curve for every sample took.
constexpr int kStrokePieces = 24;

struct StrokePiece {
    Vector2 a, ab;
    float index = 0;  // which piece of its curve, from 0
    float reach = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;  // the piece's box grown by its reach

    bool covers(Vector2 p) const {
        if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) return false;
        const Vector2 ap = p - a;
        const float length = ab.sqrMagnitude();
        // `length` is the squared length. It is zero when a piece starts and ends at the same
        // point, and k then stays 0 instead of dividing by it.
        const float k = length > 0 ? Mathf::Clamp01((ap.x * ab.x + ap.y * ab.y) / length) : 0;
        // Position along the whole curve, not just this piece: halfway along piece 12 it is 12.5 /
        // 24, about 0.52, where the sine is close to 1 and the stroke nearly at full width.
        const float t = (index + k) / kStrokePieces;
        // The taper (the sine) is only worth working out within the stroke's widest reach.
        const float distance = Length(ap - ab * k);
        return distance <= reach && distance <= reach * std::sin(Mathf::PI * t);
    }
};

std::vector<StrokePiece> StrokePieces(const std::vector<SpriteStroke>& strokes) {
    std::vector<StrokePiece> pieces;
    for (const SpriteStroke& stroke : strokes) {
        const float reach = 0.5f * stroke.width;
        // A hair wider than the reach, so rounding never drops a sample the distance would keep.
        const float box = reach * 1.001f;
        // A quadratic Bezier curve whose three weights add up to 1. At t = 0.5 they are 0.25, 0.5
        // and 0.25, so the curve is pulled towards `bend` without, in general, passing through it.
        auto at = [&](float t) {
            const float u = 1 - t;
            return stroke.from * (u * u) + stroke.bend * (2 * u * t) + stroke.to * (t * t);
        };
        Vector2 a = stroke.from;
        // Starts at 1 because `a` already holds the curve's first point; each piece then begins
        // exactly where the one before ended, leaving no gaps.
        for (int i = 1; i <= kStrokePieces; ++i) {
            const Vector2 b = at(static_cast<float>(i) / kStrokePieces);
            pieces.push_back({a, b - a, static_cast<float>(i - 1), reach, std::min(a.x, b.x) - box,
                              std::max(a.x, b.x) + box, std::min(a.y, b.y) - box, std::max(a.y, b.y) + box});
            a = b;
        }
    }
    return pieces;
}

/// The pieces whose box reaches heights `low` … `high`.
void PiecesReaching(const std::vector<StrokePiece>& pieces, float low, float high,
                    std::vector<const StrokePiece*>& out) {
    // The caller reuses one vector for all rows, so clearing it keeps its memory. The pointers
    // stored here aim into `pieces`, which must not grow or go away while they are in use.
    out.clear();
    for (const StrokePiece& piece : pieces)
        if (piece.maxY >= low && piece.minY <= high) out.push_back(&piece);
}

bool InBox(Vector2 p, float x0, float y0, float x1, float y1) {
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

// Signed distance from p to the shape's edge, at most 0 inside. It is measured in box units, so on
// a sprite that is not square a border covers a different number of pixels across than down.
float ShapeSdf(const SpriteDef& s, Vector2 p) {
    switch (s.shape) {
        case SpriteShape::Rect: return std::max(std::abs(p.x), std::abs(p.y)) - 1;
        case SpriteShape::RoundedRect: {
            float r = s.cornerRadius;
            // q is measured from the centre of the corner's circle. With r = 0.25 the point (1, 0)
            // gives q = (0.25, -0.75), and the sum is 0.25 + 0 - 0.25 = 0, exactly on the edge.
            Vector2 q{std::abs(p.x) - (1 - r), std::abs(p.y) - (1 - r)};
            return Length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)}) + std::min(std::max(q.x, q.y), 0.0f) - r;
        }
        case SpriteShape::Circle: return Length(p) - 1;
        case SpriteShape::Ring: {
            float t = s.ringThickness;
            // The distance to the band's middle circle less half its thickness: with t = 0.3 the
            // band covers radii 0.7 to 1.
            return std::abs(Length(p) - (1 - t * 0.5f)) - t * 0.5f;
        }
        case SpriteShape::Triangle: {
            static constexpr std::array<Vector2, 3> tri{{{-1, -1}, {1, -1}, {0, 1}}};
            return ConvexSdf(p, tri);
        }
        case SpriteShape::Diamond: {
            static constexpr std::array<Vector2, 4> dia{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
            return ConvexSdf(p, dia);
        }
    }
    // Reached only by a value outside the enum. A positive distance counts as outside, so such a
    // sprite shows nothing but its strokes.
    return 1;
}

bool InRightArrow(Vector2 p) {
    static constexpr std::array<Vector2, 7> arrow{
        {{-0.8f, -0.2f}, {0.1f, -0.2f}, {0.1f, -0.6f}, {0.8f, 0}, {0.1f, 0.6f}, {0.1f, 0.2f}, {-0.8f, 0.2f}}};
    return InPolygon(p, arrow);
}

bool InSpeaker(Vector2 p) {
    static constexpr std::array<Vector2, 6> body{
        {{-0.9f, -0.35f}, {-0.45f, -0.35f}, {0.05f, -0.8f}, {0.05f, 0.8f}, {-0.45f, 0.35f}, {-0.9f, 0.35f}}};
    return InPolygon(p, body);
}

bool InStar(Vector2 p) {
    static const std::array<Vector2, 10> star = [] {
        std::array<Vector2, 10> pts{};
        for (int i = 0; i < 10; ++i) {
            // The points are 36 degrees apart, starting straight up at 90; even ones are tips at
            // radius 1 and odd ones notches at 0.4. The static makes this run once, on the first
            // call.
            float angle = (90.0f + 36.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
            float r = i % 2 == 0 ? 1.0f : 0.4f;
            pts[static_cast<std::size_t>(i)] = {r * std::cos(angle), r * std::sin(angle)};
        }
        return pts;
    }();
    return InPolygon(p, star);
}

bool InIcon(SpriteIcon icon, Vector2 p) {
    // Used as a half width, so bars and lines come out 0.32 thick.
    constexpr float stroke = 0.16f;
    switch (icon) {
        case SpriteIcon::None: return false;
        case SpriteIcon::Play: {
            static constexpr std::array<Vector2, 3> tri{{{-0.6f, -0.8f}, {0.8f, 0}, {-0.6f, 0.8f}}};
            return InPolygon(p, tri);
        }
        case SpriteIcon::Pause: return InBox(p, -0.6f, -0.8f, -0.15f, 0.8f) || InBox(p, 0.15f, -0.8f, 0.6f, 0.8f);
        case SpriteIcon::Cross:
            return NearSegment(p, {-0.7f, -0.7f}, {0.7f, 0.7f}, stroke) ||
                   NearSegment(p, {-0.7f, 0.7f}, {0.7f, -0.7f}, stroke);
        case SpriteIcon::Check:
            return NearSegment(p, {-0.7f, 0}, {-0.2f, -0.5f}, stroke) ||
                   NearSegment(p, {-0.2f, -0.5f}, {0.7f, 0.6f}, stroke);
        case SpriteIcon::Plus: return InBox(p, -stroke, -0.8f, stroke, 0.8f) || InBox(p, -0.8f, -stroke, 0.8f, stroke);
        case SpriteIcon::Minus: return InBox(p, -0.8f, -stroke, 0.8f, stroke);
        case SpriteIcon::Star: return InStar(p);
        case SpriteIcon::ArrowRight: return InRightArrow(p);
        case SpriteIcon::ArrowLeft: return InRightArrow({-p.x, p.y});
        // The point is turned rather than the outline: the tip of the up arrow at (0, 0.8) maps to
        // (0.8, 0), the tip of the right arrow.
        case SpriteIcon::ArrowUp: return InRightArrow({p.y, -p.x});
        case SpriteIcon::ArrowDown: return InRightArrow({-p.y, p.x});
        case SpriteIcon::Speaker: {
            float r = Length(p);
            // Two arcs to the right of the speaker, cut to a wedge that opens by 1.2 up and down
            // for each unit across.
            bool wave = p.x > 0.2f && std::abs(p.y) < p.x * 1.2f &&
                        ((r >= 0.35f && r <= 0.5f) || (r >= 0.65f && r <= 0.8f));
            return InSpeaker(p) || wave;
        }
        case SpriteIcon::SpeakerMuted:
            return InSpeaker(p) || NearSegment(p, {0.35f, -0.35f}, {0.85f, 0.35f}, 0.1f) ||
                   NearSegment(p, {0.35f, 0.35f}, {0.85f, -0.35f}, 0.1f);
        case SpriteIcon::Lock: {
            // Centred on the top edge of the body, so the upper half ring rises from it as the
            // shackle.
            float r = Length(p - Vector2{0, 0.1f});
            return InBox(p, -0.6f, -0.8f, 0.6f, 0.1f) || (p.y > 0.1f && r >= 0.28f && r <= 0.45f);
        }
        case SpriteIcon::Home: {
            static constexpr std::array<Vector2, 3> roof{{{-0.9f, 0.05f}, {0.9f, 0.05f}, {0, 0.85f}}};
            bool door = InBox(p, -0.15f, -0.8f, 0.15f, -0.3f);
            return InPolygon(p, roof) || (InBox(p, -0.6f, -0.8f, 0.6f, 0.05f) && !door);
        }
        case SpriteIcon::Gear: {
            float r = Length(p);
            // cos(8 * angle) is positive eight times per turn, giving eight teeth out to 0.95 with
            // gaps at 0.72. The check below also leaves a hole of radius 0.35.
            float tooth = std::cos(8 * std::atan2(p.y, p.x)) > 0 ? 0.95f : 0.72f;
            return r >= 0.35f && r <= tooth;
        }
    }
    return false;
}

// Premultiplied colour, so samples average without dark fringes.
struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
    // Lays `c`, a straight colour, over what is already here. White at alpha 0.5 over opaque black
    // gives 0.5 in each channel and an alpha of 1.
    void Over(const Color& c) {
        float k = 1 - c.a;
        r = c.r * c.a + r * k;
        g = c.g * c.a + g * k;
        b = c.b * c.a + b * k;
        a = c.a + a * k;
    }
};

struct GlyphLayout {
    std::string_view text;
    float unit = 0;  // pixels per font cell
    float left = 0, top = 0;

    GlyphLayout(std::string_view t, int w, int h) : text(t) {
        if (text.empty()) return;
        // Each character takes 6 font cells across, less one cell after the last.
        float columns = 6.0f * static_cast<float>(text.size()) - 1;
        // The text fills at most half the height and 0.8 of the width. One character in 64 x 64
        // pixels gets min(32 / 7, 51.2 / 5), about 4.57 pixels per cell, which puts `top` at 16
        // and `left` at about 20.6.
        unit = std::min(0.5f * static_cast<float>(h) / 7.0f, 0.8f * static_cast<float>(w) / columns);
        left = (static_cast<float>(w) - columns * unit) * 0.5f;
        top = (static_cast<float>(h) - 7 * unit) * 0.5f;
    }
    bool Lit(float px, float py) const {
        if (unit <= 0) return false;
        float cx = (px - left) / unit, cy = (py - top) / unit;
        // Must come before the casts to int, which round towards zero and would turn -0.5 into
        // cell 0.
        if (cx < 0 || cy < 0) return false;
        int cell = static_cast<int>(cx) / 6;
        if (cell >= static_cast<int>(text.size())) return false;
        return GlyphFor(text[static_cast<std::size_t>(cell)]).Lit(static_cast<int>(cx) % 6, static_cast<int>(cy));
    }
};

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

}  // namespace

Color SpriteImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
    const uint8_t* p =
        &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

SpriteImage RasterizeSprite(const SpriteDef& sprite, int width, int height) {
    SpriteImage img;
    if (width < 1 || height < 1 || width > kMaxSpriteRasterSize || height > kMaxSpriteRasterSize) return img;
    img.width = width;
    img.height = height;
    img.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    GlyphLayout glyph(sprite.glyph, width, height);
    constexpr float iconScale = 1.0f / 0.65f;  // icons fill the middle 65% of the box
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);

    const std::vector<StrokePiece> pieces = StrokePieces(sprite.strokes);
    std::vector<const StrokePiece*> piecesInRow;
    for (int y = 0; y < height; ++y) {
        // Sample heights in this row run from 1 - 2 (y + 0.75) / h to 1 - 2 (y + 0.25) / h.
        PiecesReaching(pieces, 1 - 2 * (static_cast<float>(y) + 0.75f) / fh,
                       1 - 2 * (static_cast<float>(y) + 0.25f) / fh, piecesInRow);
        for (int x = 0; x < width; ++x) {
            Premul sum;
            for (int s = 0; s < 4; ++s) {
                // Samples sit a quarter and three quarters of the way through the pixel on each
                // axis; s = 3 in pixel (0, 0) is at (0.75, 0.75).
                float px = static_cast<float>(x) + (static_cast<float>(s % 2) + 0.5f) * 0.5f;
                const int row = s / 2;
                float py = static_cast<float>(y) + (static_cast<float>(row) + 0.5f) * 0.5f;
                // Maps pixels to the [-1, 1] box. y is flipped because image rows run downwards
                // while the box has y up.
                Vector2 p{2 * px / fw - 1, 1 - 2 * py / fh};
                Premul sample;
                float d = ShapeSdf(sprite, p);
                if (d <= 0) {
                    // The border is the band just inside the edge. d is at most 0 here, so a
                    // borderWidth of 0 never picks the border colour.
                    sample.Over(d > -sprite.borderWidth ? sprite.borderColor : sprite.color);
                    // Scaling the point up shrinks the icon: a point at 0.65 lands on 1, the limit
                    // of the icon's own box.
                    if (InIcon(sprite.icon, p * iconScale)) sample.Over(sprite.iconColor);
                    if (glyph.Lit(px, py)) sample.Over(sprite.glyphColor);
                }
                for (const StrokePiece* piece : piecesInRow)
                    if (piece->covers(p)) {
                        sample.Over(sprite.strokeColor);
                        // One hit is enough; going on would lay a translucent strokeColor twice
                        // where strokes or neighbouring pieces overlap.
                        break;
                    }
                sum.r += sample.r * 0.25f;
                sum.g += sample.g * 0.25f;
                sum.b += sample.b * 0.25f;
                sum.a += sample.a * 0.25f;
            }
            uint8_t* out = &img.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(x)) *
                                     4];
            // Undoes the premultiplication, since the image holds straight colour. A fully
            // transparent pixel gets zeros instead of a division by zero.
            float inv = sum.a > 0 ? 1 / sum.a : 0;
            out[0] = ToByte(sum.r * inv);
            out[1] = ToByte(sum.g * inv);
            out[2] = ToByte(sum.b * inv);
            out[3] = ToByte(sum.a);
        }
    }
    return img;
}

}  // namespace engine
