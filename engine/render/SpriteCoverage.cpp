#include "engine/render/SpriteCoverage.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/render/ConvexClip.h"

namespace engine {

namespace {

/// Pixels x0 … x1 of a row, end excluded.
struct Run {
    int x0 = 0, x1 = 0;
    bool overlaps(const Run& o) const { return x0 < o.x1 && o.x0 < x1; }
};

/// How far, in raster pixels, a piece's edge may stray outside the runs it holds: more gives
/// fewer pieces, each a little wider. Four suits strokes at any slant.
constexpr float kStrayPixels = 4;

/// Per row, the runs of held pixels: a pixel is held when it or one of its eight neighbours has
/// some alpha.
std::vector<std::vector<Run>> HeldRuns(const SpriteImage& image) {
    const auto w = static_cast<std::size_t>(image.width), h = static_cast<std::size_t>(image.height);
    // Pixels with alpha widened by a column each side; each row then takes in its neighbours.
    std::vector<unsigned char> widened(w * h, 0);
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x)
            if (image.rgba[(y * w + x) * 4 + 3] != 0)
                for (std::size_t n = x > 0 ? x - 1 : 0; n <= std::min(x + 1, w - 1); ++n) widened[y * w + n] = 1;
    std::vector<std::vector<Run>> runs(h);
    for (std::size_t y = 0; y < h; ++y) {
        auto held = [&](std::size_t x) {
            return widened[y * w + x] != 0 || (y > 0 && widened[(y - 1) * w + x] != 0) ||
                   (y + 1 < h && widened[(y + 1) * w + x] != 0);
        };
        for (std::size_t x = 0; x < w;) {
            if (!held(x)) {
                ++x;
                continue;
            }
            std::size_t end = x + 1;
            while (end < w && held(end)) ++end;
            runs[y].push_back({static_cast<int>(x), static_cast<int>(end)});
            x = end;
        }
    }
    return runs;
}

/// A straight edge x = start + slope * t (t in rows below the piece's top), still free within
/// the region of (start, slope) that every row so far allows: a convex polygon, x the start and
/// y the slope.
class EdgeFit {
public:
    EdgeFit(float startLow, float startHigh, float maxSlope)
        : corners_{{startLow, -maxSlope}, {startHigh, -maxSlope}, {startHigh, maxSlope}, {startLow, maxSlope}} {}

    /// Keeps only the edges that lie within minX … maxX `t` rows down; false (and unchanged)
    /// when none does.
    bool admit(float t, float minX, float maxX) {
        std::vector<Vector2> kept = ClipConvex(ClipConvex(corners_, 1, t, maxX), -1, -t, -minX);
        if (kept.empty()) return false;
        corners_ = std::move(kept);
        return true;
    }
    /// The edge, over `rows` rows, that lies farthest to the right (`side` 1) or to the left
    /// (-1) on average.
    Vector2 farthest(float side, float rows) const {
        auto reach = [&](const Vector2& c) { return side * (c.x + c.y * rows * 0.5f); };
        return *std::max_element(corners_.begin(), corners_.end(),
                                 [&](const Vector2& p, const Vector2& q) { return reach(p) < reach(q); });
    }

private:
    std::vector<Vector2> corners_;
};

/// A piece still growing downwards from row y0; its last row held `last`.
struct Piece {
    int y0;
    EdgeFit left, right;
    Run last;
    bool carriedOn = false;
};

/// How far each edge of a run's piece may reach sideways in its row: up to a little short of
/// the middle of the gap to the next run, so pieces of neighbouring runs never meet.
struct Room {
    float low, high;
};

Room RoomOf(const std::vector<Run>& row, std::size_t i, float width) {
    return {i == 0 ? 0.0f : static_cast<float>(row[i - 1].x1 + row[i].x0) * 0.5f + 0.25f,
            i + 1 == row.size() ? width : static_cast<float>(row[i].x1 + row[i + 1].x0) * 0.5f - 0.25f};
}

/// The piece above that `run` carries on: the only one it overlaps, when `run` is the only run
/// of its row that overlaps that piece.
Piece* PieceAbove(std::vector<Piece>& open, const std::vector<Run>& row, const Run& run) {
    Piece* above = nullptr;
    for (Piece& p : open)
        if (p.last.overlaps(run)) {
            if (above) return nullptr;
            above = &p;
        }
    if (!above) return nullptr;
    const auto below = std::count_if(row.begin(), row.end(), [&](const Run& r) { return r.overlaps(above->last); });
    return below == 1 ? above : nullptr;
}

/// `piece` grown down over `run` in row `y`, when straight edges still hold all its rows.
std::optional<Piece> Grown(const Piece& piece, const Run& run, const Room& room, int y) {
    Piece grown = piece;
    const float top = static_cast<float>(y - piece.y0), bottom = top + 1;
    const float x0 = static_cast<float>(run.x0), x1 = static_cast<float>(run.x1);
    // Where this row meets the one above, the edges hold both rows but stray little past them.
    const float left = std::min(x0, static_cast<float>(piece.last.x0));
    const float right = std::max(x1, static_cast<float>(piece.last.x1));
    if (grown.left.admit(top, std::max(room.low, left - kStrayPixels), left) &&
        grown.left.admit(bottom, room.low, x0) &&
        grown.right.admit(top, right, std::min(room.high, right + kStrayPixels)) &&
        grown.right.admit(bottom, x1, room.high))
        return grown;
    return std::nullopt;
}

Piece Started(const Run& run, const Room& room, int y, float width) {
    const float x0 = static_cast<float>(run.x0), x1 = static_cast<float>(run.x1);
    Piece piece{y, EdgeFit(std::max(room.low, x0 - kStrayPixels), x0, width),
                EdgeFit(x1, std::min(room.high, x1 + kStrayPixels), width), run};
    piece.left.admit(1, room.low, x0);
    piece.right.admit(1, x1, room.high);
    return piece;
}

/// The piece ended at row y1, its edges those that make it narrowest.
RasterTrapezoid Ended(const Piece& piece, int y1) {
    const float rows = static_cast<float>(y1 - piece.y0);
    const Vector2 left = piece.left.farthest(1, rows), right = piece.right.farthest(-1, rows);
    return {piece.y0, y1, left.x, right.x, left.x + left.y * rows, right.x + right.y * rows};
}

}  // namespace

std::vector<RasterTrapezoid> HeldTrapezoids(const SpriteImage& image) {
    std::vector<RasterTrapezoid> done;
    if (image.empty()) return done;
    const std::vector<std::vector<Run>> runs = HeldRuns(image);
    const auto width = static_cast<float>(image.width);
    std::vector<Piece> open, next;
    for (int y = 0; y <= image.height; ++y) {
        static const std::vector<Run> kNone;
        const std::vector<Run>& row = y < image.height ? runs[static_cast<std::size_t>(y)] : kNone;
        next.clear();
        for (std::size_t i = 0; i < row.size(); ++i) {
            const Room room = RoomOf(row, i, width);
            std::optional<Piece> grown;
            if (Piece* above = PieceAbove(open, row, row[i])) {
                above->carriedOn = true;
                grown = Grown(*above, row[i], room, y);
                if (!grown) done.push_back(Ended(*above, y));
            }
            if (!grown) grown = Started(row[i], room, y, width);
            grown->last = row[i];
            grown->carriedOn = false;
            next.push_back(std::move(*grown));
        }
        for (const Piece& p : open)
            if (!p.carriedOn) done.push_back(Ended(p, y));
        open.swap(next);
    }
    return done;
}

}  // namespace engine
