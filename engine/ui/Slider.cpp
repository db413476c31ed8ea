/*
 * Keeps a slider's value, its visuals and its listeners in step. Setters, pointer input and
 * field-table writes all end in apply(), which limits the value, shows it and notifies. value_ can
 * be written from outside, while applied_ is the last accepted result, and Update compares the two
 * to find writes that bypassed the setters.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Slider::setMinValue(float v) {
    min_ = v;
    // Passes value_, not applied_, so a field-table write still waiting for Update is not lost.
    apply(value_, true);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    apply(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
    whole_ = whole;
    apply(value_, true);
}

void Slider::apply(float v, bool notify) {
    if (!std::isfinite(v)) {
        // Also discards a non-finite number that the field table put in value_.
        value_ = applied_;
        return;
    }
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    if (whole_) {
        // Rounding can leave the range: between 0.5 and 3.5, the value 3.5 rounds to 4 and is
        // brought back to 3.
        v = Mathf::Round(v);
        // A range holding no whole number keeps the nearest bound.
        if (std::ceil(lo) <= std::floor(hi)) v = Mathf::Clamp(v, std::ceil(lo), std::floor(hi));
        else v = Mathf::Clamp(v, lo, hi);
    }
    value_ = v;
    if (v == applied_) return;
    // Stored before the listeners run, so they read the new value, and setting the same value
    // again from a listener ends at the check above.
    applied_ = v;
    showValue();
    if (notify) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const { return min_ == max_ ? 0.0f : Mathf::InverseLerp(min_, max_, applied_); }

void Slider::setNormalizedValue(float t) { setValue(Mathf::Lerp(min_, max_, t)); }

void Slider::Update() {
    // Bounds written through the field table may have left the value outside them.
    if (value_ != applied_ || Mathf::Clamp(applied_, std::min(min_, max_), std::max(min_, max_)) != applied_ ||
        (whole_ && Mathf::Round(applied_) != applied_))
        apply(value_, true);
}

int Slider::axis() const {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom ? 1 : 0;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::moveTo(Vector2 screenPoint) {
    auto frame = world().system<UISystem>().frameOf(gameObject());
    if (!frame) return;
    Rect r = frame->localRect();
    // Local points are relative to the pivot, hence the subtraction of r.x or r.y below. On a
    // slider 200 wide with centred pivot, local x 50 gives (50 + 100) / 200 = 0.75, or 0.25 when
    // reversed.
    Vector2 local = frame->ScreenToLocal(screenPoint);
    float extent = axis() == 0 ? r.width : r.height;
    if (extent <= 0) return;
    float t = Mathf::Clamp01(axis() == 0 ? (local.x - r.x) / extent : (local.y - r.y) / extent);
    setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::showValue() {
    float t = normalizedValue();
    int a = axis();
    // Writes one component only, so the anchors across the slider keep their values.
    auto set = [a](Vector2& v, float x) { (a == 0 ? v.x : v.y) = x; };
    // At t 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    if (RectTransform* fill = fillRect.get()) {
        set(fill->anchorMin, reversed() ? 1 - t : 0);
        set(fill->anchorMax, reversed() ? 1 : t);
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = reversed() ? 1 - t : t;
        set(handle->anchorMin, at);
        set(handle->anchorMax, at);
    }
}

void Slider::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.field("minValue", min_);
    v.field("maxValue", max_);
    v.field("wholeNumbers", whole_);
    // Binds value_, which is how Update can notice the write.
    v.field("value", value_);
    v.field("direction", direction);
    v.field("fillRect", fillRect);
    v.field("handleRect", handleRect);
}

}  // namespace engine
