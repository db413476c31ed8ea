/*
 * Computes overlaps and aspect-fitted rects.
 */
#include "engine/ui/Rect.h"

#include <algorithm>

namespace engine {

Rect Rect::Intersect(const Rect& a, const Rect& b) {
    Vector2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vector2 hi{std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height)};
    // Rects that merely share an edge count as not meeting.
    if (hi.x <= lo.x || hi.y <= lo.y) return {lo.x, lo.y, 0, 0};
    return MinMax(lo, hi);
}

Rect Rect::FitAspect(const Rect& outer, float aspect) {
    // Written as a negation so that a NaN aspect also returns `outer`.
    if (!(aspect > 0) || outer.width <= 0 || outer.height <= 0) return outer;
    float w = outer.width, h = outer.height;
    // A 200 by 100 outer with aspect 1 becomes 100 by 100, inset 50 on the left.
    if (w / h > aspect) w = h * aspect;
    else h = w / aspect;
    Vector2 c = outer.center();
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

}  // namespace engine
