#pragma once
// The clips of a weapon's own clip player, played by reference. Without the player or the clip,
// every call is skipped and reads as its neutral value (not playing, speed 1, length of the
// authored clip).
#include "engine/anim/AnimationClip.h"
#include "engine/core/Handle.h"

namespace engine {
class LegacyAnimation;
}  // namespace engine

namespace game {

struct WeaponClips {
    /// The weapon's own clip player.
    engine::Handle<engine::LegacyAnimation> myanimation;

    /// Whether any clip plays.
    bool Playing() const;
    void StopAll() const;
    /// Plays a clip by the clip's name (none is skipped).
    void Play(const engine::AnimationClipRef& clip) const;
    /// The clip's playback speed, and setting it.
    float Speed(const engine::AnimationClipRef& clip) const;
    void SetSpeed(const engine::AnimationClipRef& clip, float speed) const;
    /// Seconds of the clip at speed 1 (0 for none).
    float Length(const engine::AnimationClipRef& clip) const;
};

}  // namespace game
