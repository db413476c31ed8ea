#pragma once
// Shows the on-screen touch controls only when they are wanted: the `controls` element stays
// inactive until the world's input reports a touch (from then on, for the life of this
// component) or always with `alwaysShown`, and is hidden while the game is paused (time scale
// 0), when there is nothing to control and the pause screen's own buttons take the touches.
// The first touch shows the controls in the Update before the UISystem dispatches it, so that
// touch already reaches them.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class TouchOverlay : public Component {
    ZED_COMPONENT(TouchOverlay)
public:
    Handle<GameObject> controls;
    bool alwaysShown = false;

    bool touchSeen() const { return touchSeen_; }

    void Update() override;
    void Fields(FieldVisitor& v) override;

private:
    bool touchSeen_ = false;
};

}  // namespace engine
