#pragma once
// An axis-aligned rectangle: x, y is the minimum corner. On screen that is the bottom-left
// corner in pixels (y up); in an element's local space it is relative to the element's pivot.
#include "engine/core/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float inX, float inY, float inWidth, float inHeight)
        : x(inX), y(inY), width(inWidth), height(inHeight) {}
    static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Minimum edges inclusive, maximum edges exclusive, so abutting rects never share a point.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    /// The overlap of two rects; empty (zero size) when they do not meet.
    static Rect Intersect(const Rect& a, const Rect& b);
    /// The largest rect of the given width / height ratio centred in `outer`.
    static Rect FitAspect(const Rect& outer, float aspect);

    constexpr bool operator==(const Rect& o) const = default;
};

}  // namespace engine
