/*
 * Works out how many screen pixels one canvas unit covers, and tells the UISystem when a canvas is
 * enabled or disabled. The scale is computed from the fields on every call, so nothing is cached
 * here.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/ui/UISystem.h"

namespace engine {

float Canvas::ScaleFactorFor(Vector2 screenPixels) const {
    float s = scaleFactor;
    if (scaleMode == CanvasScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0 &&
        screenPixels.x > 0 && screenPixels.y > 0) {
        float rw = screenPixels.x / referenceResolution.x;
        float rh = screenPixels.y / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                float m = Mathf::Clamp01(matchWidthOrHeight);
                // Blending logarithms gives a weighted geometric mean: ratios 2 and 0.5 with m =
                // 0.5 become 1 and -1, so s is 1, where a plain average would give 1.25.
                s = std::exp2(Mathf::Lerp(std::log2(rw), std::log2(rh), m));
                break;
            }
            case ScreenMatchMode::Expand: s = std::min(rw, rh); break;
            case ScreenMatchMode::Shrink: s = std::max(rw, rh); break;
        }
    }
    // Also replaces a zero, negative or NaN scaleFactor, so callers can divide by the result.
    return std::isfinite(s) && s > 0 ? s : 1.0f;
}

void Canvas::OnEnable() { UISystem::CanvasEnabled(*this, true); }

void Canvas::OnDisable() { UISystem::CanvasEnabled(*this, false); }

void Canvas::Fields(FieldVisitor& v) {
    v.field("sortOrder", sortOrder);
    v.field("scaleMode", scaleMode);
    v.field("referenceResolution", referenceResolution);
    v.field("screenMatchMode", screenMatchMode);
    v.field("matchWidthOrHeight", matchWidthOrHeight);
    v.field("scaleFactor", scaleFactor);
}

}  // namespace engine
