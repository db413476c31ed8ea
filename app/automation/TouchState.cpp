/*
 * Keeps the list of held touches and hands the whole list to the input layer after a change.
 * apply() adds or updates one finger, and frameDone() must follow once a frame has read the
 * touches, to drop finished ones and settle the rest.
 */
#include "app/automation/TouchState.h"

#include <algorithm>

namespace app {

using engine::TouchPhase;

std::optional<TouchPhase> TouchState::PhaseFromName(std::string_view name) {
    if (name == "began") return TouchPhase::Began;
    if (name == "moved") return TouchPhase::Moved;
    if (name == "stationary") return TouchPhase::Stationary;
    if (name == "ended") return TouchPhase::Ended;
    if (name == "canceled") return TouchPhase::Canceled;
    return std::nullopt;
}

void TouchState::apply(engine::Input& input, int fingerId, engine::Vector2 position, TouchPhase phase) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const engine::Touch& t) { return t.fingerId == fingerId; });
    if (it == touches_.end()) {
        // A finger not yet in the list has no earlier position, so its delta is zero whatever its
        // phase.
        touches_.push_back(engine::Touch{fingerId, position, engine::Vector2::zero(), phase});
    } else {
        // Must precede the position update: from (10, 10) to (15, 10) gives (5, 0), in the other
        // order zero.
        it->deltaPosition = position - it->position;
        it->position = position;
        it->phase = phase;
    }
    input.setTouches(touches_);
}

void TouchState::frameDone(engine::Input& input) {
    if (touches_.empty()) return;
    // Must run before the loop below, which would turn ended touches stationary and keep them
    // held.
    std::erase_if(touches_, [](const engine::Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = engine::Vector2::zero();
    }
    input.setTouches(touches_);
}

void TouchState::clear(engine::Input& input) {
    touches_.clear();
    input.setTouches({});
}

}  // namespace app
