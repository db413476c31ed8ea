#pragma once
// A value between `minValue` and `maxValue` set by dragging along the slider's rect. The value
// is always clamped to the range (either order of the bounds) and rounded when `wholeNumbers`;
// changing the bounds re-clamps it. Every change of the value invokes `onValueChanged`, except
// SetValueWithoutNotify. Writes to "value", "minValue", "maxValue" or "wholeNumbers" through
// the field table are taken up at the slider's next Update as if set by code.
//
// The fill rect's anchors follow the value along the slider's axis (it grows from the start
// edge); the handle rect is anchored at the value's point.
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
    ZED_COMPONENT(Slider)
public:
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    UIEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool whole);

    float value() const { return applied_; }
    /// Non-finite values are ignored.
    void setValue(float v) { apply(v, true); }
    void SetValueWithoutNotify(float v) { apply(v, false); }
    /// Where the value lies in the range, 0 … 1 (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    unsigned pointerEvents() const override { return kPointerPress | kPointerDrag; }
    void OnPointerDown(const PointerEvent& e) override { moveTo(e.position); }
    void OnDrag(const PointerEvent& e) override { moveTo(e.position); }
    void Start() override { showValue(); }
    void Update() override;
    void Fields(FieldVisitor& v) override;

private:
    void apply(float v, bool notify);
    void moveTo(Vector2 screenPoint);
    void showValue();
    int axis() const;
    bool reversed() const;

    float min_ = 0, max_ = 1;
    bool whole_ = false;
    float value_ = 0;    // as last written, possibly through the field table
    float applied_ = 0;  // clamped, shown and notified
};

}  // namespace engine
