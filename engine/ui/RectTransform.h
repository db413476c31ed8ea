#pragma once
// Where a UI element sits inside its parent's rect. The element's own Transform contributes
// only its local scale (about the pivot); its local position and rotation are not used by UI.
//
//   anchor reference = lerp(parent min + anchorMin * parent size,
//                           parent min + anchorMax * parent size, pivot)
//   pivot position   = anchor reference + anchoredPosition
//   size             = (anchorMax - anchorMin) * parent size + sizeDelta
//
// Units are canvas units (reference pixels), y up. Every field is read afresh each time a rect
// is computed, so anything that writes them (code, tweens, animation clips through the field
// table, automation) takes effect in the next layout, draw or hit test.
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
