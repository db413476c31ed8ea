#pragma once
// Lays its children out top to bottom (see LayoutGroup.h).
#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
    ZED_COMPONENT(VerticalLayoutGroup)
protected:
    int axis() const override { return 1; }
};

}  // namespace engine
