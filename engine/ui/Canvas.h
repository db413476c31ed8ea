#pragma once
// The root of a tree of UI elements drawn over the 3D view. A canvas covers the whole screen;
// its size in canvas units is the screen size divided by its scale factor, so content authored
// for `referenceResolution` keeps its proportions on any screen.
//
// Canvases draw in ascending `sortOrder` (ties in creation order); inside one canvas, elements
// draw depth-first in hierarchy order, later siblings on top. A canvas below another canvas is
// an ordinary element of the outer one (its sort order and scaling are not used). Disabling a
// root canvas hides everything below it; geometry queries still work.
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace engine {

enum class CanvasScaleMode {
    ConstantPixelSize,    // `scaleFactor` pixels per canvas unit
    ScaleWithScreenSize,  // derived from `referenceResolution` and the match mode
};

enum class ScreenMatchMode {
    MatchWidthOrHeight,  // blend of the width and height ratios by `matchWidthOrHeight`
    Expand,              // the smaller ratio: the whole reference area stays visible (fit)
    Shrink,              // the larger ratio: the reference area fills the screen
};

class Canvas : public Component {
    ZED_COMPONENT(Canvas)
public:
    int sortOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1280, 720};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 matches width, 1 matches height; blended in log space so halfway is the geometric mean.
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1;

    /// Screen pixels per canvas unit on a screen of `screenPixels`; never 0 or negative.
    float ScaleFactorFor(Vector2 screenPixels) const;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
