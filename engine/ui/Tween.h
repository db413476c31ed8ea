#pragma once
// A handle to one running tween of a TweenEngine, with the fluent set-up calls:
//
//   ui.tweens().scale(obj, {1.2f, 1.2f, 1}, 0.3f).ease(Ease::InOutBack).loops(4, LoopType::PingPong);
//
// Set-up calls on a finished or killed tween do nothing. A handle must not outlive its world.
#include <cstdint>
#include <functional>

#include "engine/ui/Ease.h"

namespace engine {

class TweenEngine;

/// Restart: every pass runs from the start value to the target. PingPong: passes alternate
/// direction, the way back playing the ease in reverse.
enum class LoopType { Restart, PingPong };

class Tween {
public:
    Tween() = default;

    Tween& ease(Ease e);
    /// Seconds before the tween starts; the start value is read when the delay is over.
    Tween& delay(float seconds);
    /// `count` passes of the duration in all: 1 plays once, -1 loops until killed. With
    /// PingPong an even count ends back at the start value.
    Tween& loops(int count, LoopType type = LoopType::Restart);
    /// Runs once after the final value is applied (not when killed); may start new tweens,
    /// which advance from the next step.
    Tween& onComplete(std::function<void()> fn);
    /// Advance with unscaled time, so the tween runs while the game is paused.
    Tween& ignoreTimeScale(bool ignore = true);

    /// Neither finished nor killed (its object may have been destroyed since the last step).
    bool alive() const;
    /// Stops the tween where it is; with `complete`, jumps to its final value and runs onComplete.
    void Kill(bool complete = false);
    uint64_t id() const { return id_; }

private:
    friend class TweenEngine;
    Tween(TweenEngine* engine, uint64_t id) : engine_(engine), id_(id) {}
    TweenEngine* engine_ = nullptr;
    uint64_t id_ = 0;
};

}  // namespace engine
