#pragma once
// The touches an automation script holds down, written into the input layer the way a touch
// screen reports them: a touch that began or moved reads so for one frame and is stationary
// after; one that ended or was cancelled reads so for one frame and is then lifted.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace app {

class TouchState {
public:
    /// Phase names as the protocol spells them: "began", "moved", "stationary", "ended", "canceled".
    static std::optional<engine::TouchPhase> PhaseFromName(std::string_view name);

    /// Records the finger's new position and phase and writes every touch to `input`.
    void apply(engine::Input& input, int fingerId, engine::Vector2 position, engine::TouchPhase phase);
    /// After a frame has read the touches: ages phases as above and writes them to `input`.
    void frameDone(engine::Input& input);
    /// Lifts every touch.
    void clear(engine::Input& input);

private:
    std::vector<engine::Touch> touches_;
};

}  // namespace app
