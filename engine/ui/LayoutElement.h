#pragma once
// Overrides how a layout group sizes this element: a preferred width or height (negative: not
// set, the element's own size counts), or no part in the layout at all.
#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
    ZED_COMPONENT(LayoutElement)
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;

    void Fields(FieldVisitor& v) override {
        v.field("ignoreLayout", ignoreLayout);
        v.field("preferredWidth", preferredWidth);
        v.field("preferredHeight", preferredHeight);
    }
};

}  // namespace engine
