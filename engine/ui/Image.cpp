/*
 * Decides which points of a filled image are drawn, and sizes an element to its sprite. Covers
 * reads the amount through fillAmount(), so out-of-range or NaN values are handled on reading,
 * whichever way they were written.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

float Image::fillAmount() const { return std::isfinite(fillAmount_) ? Mathf::Clamp01(fillAmount_) : 0.0f; }

bool Image::Covers(Vector2 uv) const {
    if (type == ImageType::Simple) return true;
    float f = fillAmount();
    if (f >= 1) return true;
    if (f <= 0) return false;
    switch (fillMethod) {
        case FillMethod::Horizontal: return fillOrigin == 1 ? uv.x >= 1 - f : uv.x <= f;
        case FillMethod::Vertical: return fillOrigin == 1 ? uv.y >= 1 - f : uv.y <= f;
        case FillMethod::Radial360: {
            // Angle swept from the origin direction, in turns.
            static constexpr Vector2 kOriginDirection[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            Vector2 o = kOriginDirection[Mathf::Clamp(fillOrigin, 0, 3)];
            Vector2 d{uv.x - 0.5f, uv.y - 0.5f};
            float a = std::atan2(d.y, d.x) - std::atan2(o.y, o.x);
            // Angles grow counter-clockwise and Repeat wraps them into one turn. From the bottom
            // origin, the middle of the right edge is 0 - (-90) = 90 degrees, or 0.25 turns;
            // clockwise that becomes 0.75.
            float turns = Mathf::Repeat(a / (2 * Mathf::PI), 1.0f);
            // The outer Repeat wraps 1 back to 0, so the origin direction itself stays in the
            // filled part.
            if (fillClockwise) turns = Mathf::Repeat(1.0f - turns, 1.0f);
            return turns <= f;
        }
    }
    return true;
}

bool Image::SetNativeSize() {
    const SpriteDef* def = world().system<UISystem>().sprites().Find(sprite);
    auto* rect = GetComponent<RectTransform>();
    if (!def || !rect) return false;
    // Anchors at a single point leave no stretch from the parent, so sizeDelta alone gives the
    // size.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = def->size;
    return true;
}

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.field("sprite", sprite);
    v.field("type", type);
    v.field("fillMethod", fillMethod);
    v.field("fillOrigin", fillOrigin);
    v.field("fillClockwise", fillClockwise);
    v.field("fillAmount", fillAmount_);
    v.field("preserveAspect", preserveAspect);
}

}  // namespace engine
