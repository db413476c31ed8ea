#pragma once
// The mapping from one UI element's local space (origin at its pivot, canvas units, y up) to
// screen pixels (origin bottom-left, y up): a per-axis scale and an offset, since UI elements
// are never rotated. Frames are computed from the root canvas down, one child at a time.
#include "engine/core/math/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

struct ScreenFrame {
    Vector2 origin;       // screen position of the pivot
    Vector2 scale{1, 1};  // screen pixels per local unit
    Vector2 size;         // rect size in local units
    Vector2 pivot{0.5f, 0.5f};

    /// A root canvas: the whole screen, `scaleFactor` pixels per canvas unit.
    static ScreenFrame ForCanvas(Vector2 screenPixels, float scaleFactor);
    /// The frame of a child object: placed by its RectTransform (none: it fills this element),
    /// shifted by its local position's x, y and scaled by its local scale about its pivot.
    ScreenFrame Child(const GameObject& child) const;

    /// The element's rect in its own local space.
    Rect localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    /// The element's rect on screen (normalised when a scale is negative).
    Rect screenRect() const;
    Vector2 LocalToScreen(Vector2 local) const { return origin + Vector2::Scale(scale, local); }
    /// Zero-scale axes map every screen point to 0.
    Vector2 ScreenToLocal(Vector2 screen) const;
};

}  // namespace engine
