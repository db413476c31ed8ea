#pragma once
// Keyboard and gamepad control of the menu: a focus on one widget of what is on top (the popup
// while it shows, else the active screen and the top bar), moved by the arrow keys or the
// d-pad to the nearest widget that way; Enter or A presses it (a slider takes left and right
// instead of losing the focus); Escape or B goes back (on the main screen, the top bar asks
// before quitting). The focus shows as `frame` over the widget once a key has been used, and
// hides again when the pointer or a finger is used.
//
// Keys are left alone while a text field has the focus or a control is being rebound (the
// settings take the next key for that).
//
// Gamepad buttons arrive as the named buttons "UIUp", "UIDown", "UILeft", "UIRight", "Submit"
// and "Cancel" (the window front end writes them).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Selectable.h"

namespace game {

class MenuFocus : public engine::Component {
    ZED_COMPONENT(MenuFocus)
public:
    enum class Direction { Up, Down, Left, Right };

    /// Placed and sized over the focused widget while the focus shows.
    engine::Handle<engine::GameObject> frame;
    engine::Handle<engine::Selectable> focused;
    bool showing = false;

    void Move(Direction direction);
    /// Presses the focused widget.
    void Press();
    void Back();
    /// The widgets the focus may move to now.
    std::vector<engine::Selectable*> Candidates() const;

    void Update() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    bool KeysBelongElsewhere() const;
    bool Pressed(engine::KeyCode key, const char* button) const;
    /// Keeps the focus on a candidate, or takes the first one.
    engine::Selectable* Current(const std::vector<engine::Selectable*>& candidates);
    void PlaceFrame();
};

}  // namespace game
