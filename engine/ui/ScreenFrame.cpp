/*
 * Builds the chain of frames that maps UI elements to the screen. ForCanvas makes the root, and
 * Child derives each further frame from its parent's, so a frame holds only for the values read at
 * that moment.
 */
#include "engine/ui/ScreenFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ScreenFrame ScreenFrame::ForCanvas(Vector2 screenPixels, float scaleFactor) {
    ScreenFrame f;
    float s = scaleFactor > 0 ? scaleFactor : 1.0f;
    // The frame's pivot stays at its default centre, so the origin is mid-screen.
    f.origin = screenPixels * 0.5f;
    f.scale = {s, s};
    f.size = screenPixels / s;
    return f;
}

ScreenFrame ScreenFrame::Child(const GameObject& child) const {
    const RectTransform* rect = child.GetComponent<RectTransform>();
    const Vector3 offset = child.transform().localPosition();
    const Vector3 localScale = child.transform().localScale();
    // These fallbacks, with the parent's own pivot, put the child exactly over the parent's rect
    // before local offset and scale.
    Vector2 anchorMin = rect ? rect->anchorMin : Vector2{0, 0};
    Vector2 anchorMax = rect ? rect->anchorMax : Vector2{1, 1};
    Vector2 pivotOf = rect ? rect->pivot : pivot;
    Vector2 anchored = rect ? rect->anchoredPosition : Vector2{};
    Vector2 sizeDelta = rect ? rect->sizeDelta : Vector2{};

    Vector2 parentMin = localRect().min();
    Vector2 refMin = parentMin + Vector2::Scale(anchorMin, size);
    Vector2 refMax = parentMin + Vector2::Scale(anchorMax, size);
    Vector2 span = refMax - refMin;
    // In a parent 200 wide with centred pivot, parentMin.x is -100; anchors at 0.5 give 0, and
    // anchoredPosition 30 puts the pivot at 30.
    Vector2 pivotPos = refMin + Vector2::Scale(span, pivotOf) + anchored + Vector2{offset.x, offset.y};

    ScreenFrame c;
    c.origin = LocalToScreen(pivotPos);
    c.scale = Vector2::Scale(scale, {localScale.x, localScale.y});
    c.size = span + sizeDelta;
    c.pivot = pivotOf;
    return c;
}

Rect ScreenFrame::screenRect() const {
    Rect local = localRect();
    Vector2 a = LocalToScreen(local.min());
    Vector2 b = LocalToScreen(local.max());
    // A negative scale swaps the corners, so they are sorted again to keep the size positive.
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Vector2 ScreenFrame::ScreenToLocal(Vector2 screen) const {
    Vector2 d = screen - origin;
    return {scale.x != 0 ? d.x / scale.x : 0, scale.y != 0 ? d.y / scale.y : 0};
}

}  // namespace engine
