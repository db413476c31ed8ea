/*
 * Keeps the laid quads as convex polygons and turns them into vertex lists. An opaque piece first
 * clips its bounds out of the earlier ones, then is stored like the others with the index of the
 * current run. A tint is composed onto the existing runs and opens a fresh one, so pieces laid
 * later stay untouched by it. Building the vertices changes nothing stored: opaque pieces get
 * their run's tint baked into their colour, blended ones are grouped into segments that carry it.
 */
#include "engine/render/UiPieces.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/ConvexClip.h"

namespace engine {

namespace {

// Reads the first corner unchecked, so the span must not be empty; both callers pass at least
// three corners.
Rect BoundsOf(std::span<const Vector2> corners) {
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& p : corners) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return Rect::MinMax(low, high);
}

// Shoelace sum; the absolute value makes the winding irrelevant.
float AreaOf(std::span<const Vector2> corners) {
    float twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 &p = corners[i], &q = corners[(i + 1) % corners.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::abs(twice) * 0.5f;
}

/// Whether the rects share some area, not only an edge.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Whether a cut left a piece worth drawing (not a point, a segment or a sliver on a line).
bool Drawable(const std::vector<Vector2>& corners) {
    constexpr float kLeastPixels = 1e-4f;
    return corners.size() >= 3 && AreaOf(corners) > kLeastPixels;
}

/// A piece's triangles (a fan from its first corner) as vertices.
void AddTriangles(std::vector<float>& out, const UiLook& look, const Color& color, std::span<const Vector2> corners) {
    const Rect& w = look.whole;
    const AtlasUv& uv = look.uv;
    const auto& f = look.fill;
    auto vertex = [&](const Vector2& p) {
        // Relative to the whole quad, not the cut piece, so cutting leaves texture and fill in
        // place.
        const float lx = (p.x - w.x) / w.width, ly = (p.y - w.y) / w.height;
        const float u = uv.u0 + (uv.u1 - uv.u0) * lx;
        const float v = uv.v1 + (uv.v0 - uv.v1) * ly;  // the atlas's rows run from the top
        out.insert(out.end(), {p.x, p.y, u, v, color.r, color.g, color.b, color.a, lx, ly, f[0], f[1], f[2], f[3]});
    };
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        vertex(corners[0]);
        vertex(corners[i]);
        vertex(corners[i + 1]);
    }
}

}  // namespace

void UiPieces::clear() {
    // One default tint must remain, because add() takes the last index as its run.
    runTints_.assign(1, {});
    pieces_.clear();
}

void UiPieces::add(const UiLook& look, std::span<const Vector2> corners) {
    if (corners.size() < 3) return;
    const Rect bounds = BoundsOf(corners);
    // Cuts before the piece is stored, or it would cut itself away.
    if (look.opaque) cutAway(bounds);
    pieces_.push_back({look, runTints_.size() - 1, {corners.begin(), corners.end()}, bounds});
}

void UiPieces::cutAway(const Rect& cover) {
    // Each side of the cover in turn: what lies beyond it stays, the rest goes on to the next.
    const float x1 = cover.x + cover.width, y1 = cover.y + cover.height;
    // Rows are a, b, d, with a*x + b*y <= d beyond that side. A 10 x 10 piece around a cover from
    // 4 to 6 on both axes leaves areas 40, 24, 24 and 8: 96, the 4 covered being dropped.
    const std::array<std::array<float, 3>, 4> beyond{{{1, 0, cover.x}, {0, 1, cover.y}, {-1, 0, -x1}, {0, -1, -y1}}};
    std::vector<Piece> kept;
    kept.reserve(pieces_.size());
    for (Piece& piece : pieces_) {
        if (!Overlap(piece.bounds, cover)) {
            kept.push_back(std::move(piece));
            continue;
        }
        std::vector<Vector2> rest = std::move(piece.corners);
        for (const auto& [a, b, d] : beyond) {
            std::vector<Vector2> outside = ClipConvex(rest, a, b, d);
            if (Drawable(outside)) {
                const Rect bounds = BoundsOf(outside);
                kept.push_back({piece.look, piece.run, std::move(outside), bounds});
            }
            rest = ClipConvex(rest, -a, -b, -d);
            if (!Drawable(rest)) break;
        }
    }
    pieces_ = std::move(kept);
}

void UiPieces::tint(const ScreenTint& tint) {
    if (tint.keep <= 0) {  // nothing laid before shows through
        clear();
        return;
    }
    for (ScreenTint& t : runTints_) t = t.then(tint);
    runTints_.emplace_back();
}

UiVertices UiPieces::vertices() const {
    UiVertices out;
    std::size_t lastRun = 0;
    for (const Piece& piece : pieces_) {
        const ScreenTint& tint = runTints_[piece.run];
        if (piece.look.opaque) {
            AddTriangles(out.opaque, piece.look, tint.apply(piece.look.color), piece.corners);
            continue;
        }
        out.blendedPixels += AreaOf(piece.corners);
        const bool filled = piece.look.partlyFilled();
        // The tint and the program are fixed per segment, so a change of either starts a new one.
        // With 84 floats laid, it starts at vertex 6.
        if (out.segments.empty() || lastRun != piece.run || out.segments.back().filled != filled)
            out.segments.push_back({out.blended.size() / UiVertices::kFloats, tint, filled});
        lastRun = piece.run;
        AddTriangles(out.blended, piece.look, piece.look.color, piece.corners);
    }
    return out;
}

}  // namespace engine
