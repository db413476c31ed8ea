#pragma once
// Records a run while another pilot plays it: per frame, the writes that pilot made through
// its InputWriter before the frame, the frame time, and the world hash after the frame.
#include "app/bot/FramePilot.h"
#include "app/replay/InputWriter.h"
#include "app/replay/Replay.h"

namespace app {

class ReplayRecorder : public FramePilot {
public:
    /// `replay` keeps its header; its frames are appended to. `writes` is the inner pilot's.
    ReplayRecorder(FramePilot& inner, InputWriter& writes, Replay& replay, float frameTime)
        : inner_(inner), writes_(writes), replay_(replay), frameTime_(frameTime) {}

    void beforeFrame(engine::World& world) override;
    void afterFrame(engine::World& world) override;
    void levelStarting(engine::World& world) override;

private:
    FramePilot& inner_;
    InputWriter& writes_;
    Replay& replay_;
    float frameTime_;
};

}  // namespace app
