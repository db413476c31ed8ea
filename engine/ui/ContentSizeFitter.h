#pragma once
// Resizes its element to its preferred size on the chosen axes at every layout pass, e.g. the
// content of a scroll view that grows with its rows (see LayoutSize.h for preferred sizes).
#include "engine/core/Component.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
    ZED_COMPONENT(ContentSizeFitter)
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
