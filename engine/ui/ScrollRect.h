#pragma once
// A scrolling view: dragging or the wheel moves `content` (a child of `viewport`, or of the
// scroll rect's own object when there is no viewport) inside the viewport, clamped so the
// content never leaves a gap while it is larger than the viewport; content smaller than the
// viewport rests at its top-left. The UISystem re-clamps every scroll rect after each layout,
// so content that grows or shrinks stays in bounds.
//
// normalizedPosition: x 0 shows the left edge of the content, 1 the right; y 0 the bottom,
// 1 the top. An axis on which the content fits reads 0 (x) or 1 (y).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Component, public PointerHandler {
    ZED_COMPONENT(ScrollRect)
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    /// Canvas units per wheel notch.
    float scrollSensitivity = 20;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 position);
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);
    /// Moves the content by `delta` canvas units of its parent, then clamps it.
    void ScrollBy(Vector2 delta);
    /// Brings the content back inside its bounds; notifies when that moved it.
    void Clamp();

    unsigned pointerEvents() const override { return kPointerDrag | kPointerScroll; }
    bool acceptsPointer() const override { return isActiveAndEnabled(); }
    void OnDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Geometry;
    bool geometry(Geometry& out) const;
    bool clampSilently();
    void moveContent(Vector2 delta);
};

}  // namespace engine
