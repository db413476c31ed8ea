/*
 * Answers the layout groups' questions about one element: how big it is, how big it wants to be
 * and whether it is placed at all. PreferredLayoutSize and LayoutGroup::PreferredSize call each
 * other down a tree of nested groups, ending at elements without an enabled group.
 */
#include "engine/ui/LayoutSize.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

Vector2 CurrentLayoutSize(UISystem& ui, const GameObject& element) {
    auto* rect = element.GetComponent<RectTransform>();
    // Point anchors (every child a layout group placed) make the size the sizeDelta: no need
    // to walk up to the canvas.
    if (rect && rect->anchorMin == rect->anchorMax) return rect->sizeDelta;
    if (auto frame = ui.frameOf(element)) return frame->size;
    return rect ? rect->sizeDelta : Vector2{0, 0};
}

// The LayoutElement is applied last and per axis: a text measuring 120 by 30 with preferredWidth
// 80 and preferredHeight -1 gives 80 by 30.
Vector2 PreferredLayoutSize(UISystem& ui, const GameObject& element) {
    Vector2 size;
    auto* group = element.GetComponent<LayoutGroup>();
    auto* text = element.GetComponent<Text>();
    if (group && group->enabled()) size = group->PreferredSize(ui);
    else if (text && text->enabled()) size = text->preferredSize();
    else size = CurrentLayoutSize(ui, element);
    if (auto* le = element.GetComponent<LayoutElement>(); le && le->enabled()) {
        if (le->preferredWidth >= 0) size.x = le->preferredWidth;
        if (le->preferredHeight >= 0) size.y = le->preferredHeight;
    }
    return size;
}

// LayoutGroup::Arrange relies on the RectTransform test and uses the component unchecked. A
// disabled LayoutElement cannot exclude its child.
bool TakesPartInLayout(const GameObject& child) {
    if (!child.activeSelf() || child.isDestroyed() || !child.GetComponent<RectTransform>()) return false;
    auto* le = child.GetComponent<LayoutElement>();
    return !(le && le->enabled() && le->ignoreLayout);
}

}  // namespace engine
