#pragma once
// Whoever plays a run: the bot, a player that stands still, a replay's tape. The run calls it
// around every frame it steps, from the first frame of the start-up scene to the last.
namespace engine {
class World;
}

namespace app {

class FramePilot {
public:
    virtual ~FramePilot() = default;
    /// Between frames, before the next one: write this frame's input (touch-input layer and
    /// UI taps only). May read anything.
    virtual void beforeFrame(engine::World& world) = 0;
    /// After the frame was stepped.
    virtual void afterFrame(engine::World& world) {}
    /// The level is about to be started (between frames, before the next beforeFrame).
    virtual void levelStarting(engine::World& world) {}
};

/// A player who touches nothing.
class IdlePilot : public FramePilot {
public:
    void beforeFrame(engine::World&) override {}
};

}  // namespace app
