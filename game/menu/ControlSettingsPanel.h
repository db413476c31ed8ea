#pragma once
// The menu's settings panel: look and view settings as toggles and sliders and a list of the
// rebindable controls (ControlSettings.h). Every change is saved to the key store at once,
// where the window front end picks it up.
//
// Rebinding: BeginRebind(action) marks the action's key text "..." and the next key or mouse
// button pressed (one of BindableKeys) becomes its key; an action that had that key takes the
// old one. Escape cancels. Binding the left mouse button does not let its click also start a
// rebind of the row under the pointer.
//
// The render scale slider runs over whole steps: kAutomaticStep (4) is "Auto", the front end's
// choice; a step n from 5 to kFullScaleStep (20) is n / 20 of the resolution (25% ... 100%).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/menu/ControlSettings.h"

namespace engine {
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class ControlSettingsPanel : public engine::Component {
    ZED_COMPONENT(ControlSettingsPanel)
public:
    static constexpr int kFullScaleStep = 20;
    static constexpr int kAutomaticStep = 4;  // one below 25%

    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::Toggle> invertY, touchAlways;
    engine::Handle<engine::Slider> fieldOfView, mouseSensitivity, renderScale;
    engine::Handle<engine::Text> fieldOfViewText, mouseSensitivityText, renderScaleText;
    /// Says what a rebind waits for.
    engine::Handle<engine::Text> hint;
    /// The key text of each action's row, indexed as kControlActions.
    std::vector<engine::Handle<engine::Text>> keyTexts;

    /// Shows the panel with the stored settings.
    void Open();
    void Close();
    /// A toggle or slider moved: the widgets' values are saved.
    void Changed();
    /// Forgets every stored setting and shows the defaults.
    void ResetDefaults();
    /// Waits for the key of kControlActions[action]; out of range is ignored.
    void BeginRebind(int action);

    /// The action waiting for a key, or -1.
    int rebinding() const { return rebinding_; }
    /// Whether a rebind ended in frame `frame` (the key that ended it belongs to the panel).
    bool rebindEndedIn(int frame) const { return rebindEndedAt_ == frame; }
    const ControlSettings& settings() const { return settings_; }

    static float RenderScaleOfStep(int step);
    static int StepOfRenderScale(float scale);

    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Show();
    void Save();
    void StopRebind();

    ControlSettings settings_;
    int rebinding_ = -1;
    int rebindEndedAt_ = -1;
    // The UI's pointer button just bound an action; its click is not a new rebind.
    bool boundByPointer_ = false;
};

}  // namespace game
