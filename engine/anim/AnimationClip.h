#pragma once
// A named clip of the legacy player: a length, how it wraps, its events and the pose it shows.
// Clips are shared, immutable assets; playback state (time, speed) lives in the player.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/NamedAssetFieldTraits.h"

namespace engine {

enum class WrapMode {
    /// Plays to the end, then stops and rewinds.
    Once,
    Loop,
    /// Plays to the end and holds the last frame, still playing, until stopped.
    ClampForever,
};

struct AnimationClip {
    std::string name;
    /// Seconds at speed 1.
    float length = 1;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationEvent> events;
    /// The pose library entry shown while it plays; empty means the clip's name.
    std::string pose;

    const std::string& poseKey() const { return pose.empty() ? name : pose; }
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

template <>
struct FieldTraits<AnimationClipRef> : NamedAssetFieldTraits<AnimationClip> {};

}  // namespace engine
