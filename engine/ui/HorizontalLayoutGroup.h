#pragma once
// Lays its children out left to right (see LayoutGroup.h).
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
    ZED_COMPONENT(HorizontalLayoutGroup)
protected:
    int axis() const override { return 0; }
};

}  // namespace engine
