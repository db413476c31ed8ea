/*
 * Presets for common anchorings, and the field table of the placement values.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

// Position and size stay as they are; with anchoredPosition zero the element's own corner meets
// the parent's.
void RectTransform::AnchorAt(Vector2 point) {
    anchorMin = point;
    anchorMax = point;
    pivot = point;
}

void RectTransform::Fields(FieldVisitor& v) {
    v.field("anchorMin", anchorMin);
    v.field("anchorMax", anchorMax);
    v.field("pivot", pivot);
    v.field("anchoredPosition", anchoredPosition);
    v.field("sizeDelta", sizeDelta);
}

}  // namespace engine
