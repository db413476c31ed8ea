#pragma once
// An on/off switch: a click flips `isOn`, shows or hides its check graphic and invokes
// `onValueChanged` with the new state. A write to "isOn" through the field table is taken up
// at the toggle's next Update as if set by code.
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle : public Selectable {
    ZED_COMPONENT(Toggle)
public:
    /// Enabled exactly while the toggle is on.
    Handle<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Notifies only on a change.
    void setIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    unsigned pointerEvents() const override { return kPointerClick; }
    void OnPointerClick(const PointerEvent&) override;
    void Start() override { showState(); }
    void Update() override;
    void Fields(FieldVisitor& v) override;

private:
    void showState();
    bool isOn_ = false;
    bool applied_ = false;  // the state last shown and notified
};

}  // namespace engine
