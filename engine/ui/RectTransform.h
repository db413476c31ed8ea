#pragma once
// Where a UI element sits inside its parent's rect:
//
//   anchor reference = lerp(parent min + anchorMin * parent size,
//                           parent min + anchorMax * parent size, pivot)
//   pivot position   = anchor reference + anchoredPosition + (local position x, y)
//   size             = (anchorMax - anchorMin) * parent size + sizeDelta
//
// and the element is scaled about its pivot by its Transform's local scale; the Transform's
// rotation is not used. Code places elements by anchoredPosition (layout groups do too); the
// Transform's local position is an extra offset on top, which is how anything that animates
// transforms moves UI: legacy animation clips posing named parts, local-position tweens.
//
// Units are canvas units (reference pixels), y up. Every value is read afresh each time a rect
// is computed, so whatever writes them (code, tweens, clips, the field table, automation) takes
// effect in the next layout, draw or hit test.
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class RectTransform : public Component {
    ZED_COMPONENT(RectTransform)
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    /// Anchors at both corners of the parent with no offsets: the element fills its parent.
    void StretchToParent();
    /// Anchors and pivot at one point of the parent (e.g. (0, 1) for its top-left corner).
    void AnchorAt(Vector2 point);

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
