/*
 * Moves the content of a scroll view by changing its anchoredPosition and keeps it within the
 * view. Each operation measures content and view in screen pixels through geometry(), then
 * converts the offset to the units of the content's parent before moveContent applies it. Moves
 * are followed by clampSilently, and listeners are told only after that, so they see the final
 * position.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Both rects in screen pixels, and the pixels per anchored unit of the content.
struct ScrollRect::Geometry {
    Rect content;
    Rect view;
    // The scale of the content's parent, not of the content, because anchoredPosition is measured
    // in the parent's space.
    Vector2 unit;
};

bool ScrollRect::geometry(Geometry& out) const {
    RectTransform* c = content.get();
    Transform* parent = c ? c->transform().parent() : nullptr;
    if (!parent) return false;
    UISystem& ui = world().system<UISystem>();
    auto contentFrame = ui.frameOf(c->gameObject());
    auto parentFrame = ui.frameOf(parent->gameObject());
    RectTransform* v = viewport.get();
    auto viewFrame = ui.frameOf(v ? v->gameObject() : gameObject());
    // Callers divide by the parent's scale, so a zero scale counts as having no geometry.
    if (!contentFrame || !parentFrame || !viewFrame || parentFrame->scale.x == 0 || parentFrame->scale.y == 0)
        return false;
    out = {contentFrame->screenRect(), viewFrame->screenRect(), parentFrame->scale};
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Geometry g;
    if (!geometry(g)) return {0, 1};
    float spareX = g.content.width - g.view.width, spareY = g.content.height - g.view.height;
    return {spareX > 0 ? (g.view.x - g.content.x) / spareX : 0, spareY > 0 ? (g.view.y - g.content.y) / spareY : 1};
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
    Geometry g;
    if (!geometry(g)) return;
    Vector2 offset;
    float spareX = g.content.width - g.view.width, spareY = g.content.height - g.view.height;
    // With the view at 100 and 200 wide and content 500 wide, position 0.5 wants the content's
    // left edge at 100 - 0.5 * 300 = -50; the offset is the way there from its present edge.
    if (spareX > 0) offset.x = g.view.x - position.x * spareX - g.content.x;
    if (spareY > 0) offset.y = g.view.y - position.y * spareY - g.content.y;
    moveContent({offset.x / g.unit.x, offset.y / g.unit.y});
    clampSilently();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::ScrollBy(Vector2 delta) {
    // Compared after clamping, so pushing against an end does not notify.
    Vector2 before = normalizedPosition();
    moveContent({horizontal ? delta.x : 0, vertical ? delta.y : 0});
    clampSilently();
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Clamp() {
    if (clampSilently()) onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::clampSilently() {
    // Measured afresh, since a Geometry taken before a move no longer holds.
    Geometry g;
    if (!geometry(g)) return false;
    // Returns the pixel shift one axis needs. Content from 120 to 620 over a view from 100 to 300
    // leaves a gap of 20 at the start and gives -20. Content larger than the view can leave a gap
    // at one end only, so the order of the two tests does not matter.
    auto axisOffset = [](float cMin, float cSize, float vMin, float vSize, bool alignMax) {
        if (cSize <= vSize) return alignMax ? (vMin + vSize) - (cMin + cSize) : vMin - cMin;
        if (cMin > vMin) return vMin - cMin;
        if (cMin + cSize < vMin + vSize) return (vMin + vSize) - (cMin + cSize);
        return 0.0f;
    };
    // alignMax is set for y because the top is the maximum edge there.
    Vector2 offset{horizontal ? axisOffset(g.content.x, g.content.width, g.view.x, g.view.width, false) : 0,
                   vertical ? axisOffset(g.content.y, g.content.height, g.view.y, g.view.height, true) : 0};
    if (offset.x == 0 && offset.y == 0) return false;
    moveContent({offset.x / g.unit.x, offset.y / g.unit.y});
    return true;
}

void ScrollRect::moveContent(Vector2 delta) {
    if (RectTransform* c = content.get()) c->anchoredPosition += delta;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    Geometry g;
    // The pointer's delta is in pixels: at scale 2, a drag of 10 moves the content 5 units,
    // keeping it under the pointer.
    if (geometry(g)) ScrollBy({e.delta.x / g.unit.x, e.delta.y / g.unit.y});
}

void ScrollRect::OnScroll(const PointerEvent& e) {
    // A wheel turned up reveals what lies above: the content moves down.
    ScrollBy({-e.scrollDelta.x * scrollSensitivity, -e.scrollDelta.y * scrollSensitivity});
}

void ScrollRect::OnEnable() { UISystem::LayoutComponentEnabled(*this, true); }

void ScrollRect::OnDisable() { UISystem::LayoutComponentEnabled(*this, false); }

void ScrollRect::Fields(FieldVisitor& v) {
    v.field("content", content);
    v.field("viewport", viewport);
    v.field("horizontal", horizontal);
    v.field("vertical", vertical);
    v.field("scrollSensitivity", scrollSensitivity);
}

}  // namespace engine
