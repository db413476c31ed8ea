#pragma once
// One write into the touch-input layer, as a front end makes it between two frames: an axis
// value, a button or key state, the full list of touches, or a tap at a screen point (through
// the UI's pointer dispatch). A run's input stream is these writes, frame by frame.
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace engine {
class World;
}

namespace app {

struct AxisWrite {
    std::string name;
    float value = 0;
    bool operator==(const AxisWrite&) const = default;
};
struct ButtonWrite {
    std::string name;
    bool held = false;
    bool operator==(const ButtonWrite&) const = default;
};
struct KeyWrite {
    engine::KeyCode key = engine::KeyCode::None;
    bool held = false;
    bool operator==(const KeyWrite&) const = default;
};
struct TouchesWrite {
    std::vector<engine::Touch> touches;
    bool operator==(const TouchesWrite& o) const;
};
struct TapAt {
    engine::Vector2 point;
    bool operator==(const TapAt& o) const { return point.x == o.point.x && point.y == o.point.y; }
};

using InputEvent = std::variant<AxisWrite, ButtonWrite, KeyWrite, TouchesWrite, TapAt>;

/// Makes the write on `world`. A tap runs under the frame's rules (World::FrameRulesScope), so
/// a scene load its button asks for happens at the end of the next frame, not under the tap.
/// Returns whether a tap reached a receiver (always true for the other writes).
bool ApplyInputEvent(engine::World& world, const InputEvent& event);

}  // namespace app
