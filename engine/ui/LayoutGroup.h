#pragma once
// Base of the horizontal and vertical layout groups: at every layout pass the group places its
// active children that have a RectTransform (and no LayoutElement.ignoreLayout) one after
// another along its axis — left to right, or top to bottom — inside its rect less `padding`,
// `spacing` apart. Placed children are anchored at the group's top-left corner.
//
//   childControlWidth/Height      the group sets the child's size from its preferred size
//                                 (LayoutSize.h); otherwise the child keeps its own size
//   childForceExpandWidth/Height  along the axis, spare room is shared out equally (grown
//                                 children when the size is controlled, wider slots otherwise);
//                                 across it, a controlled child fills the group instead of
//                                 taking its preferred size
//   childAlignment                where children sit when there is room to spare
#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class UISystem;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    /// Places the children in the group's current rect.
    void Arrange(UISystem& ui);
    /// Padding plus the children along the axis, plus the largest child across it.
    Vector2 PreferredSize(UISystem& ui) const;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// 0 lays children out along x, 1 along y.
    virtual int axis() const = 0;
};

}  // namespace engine
