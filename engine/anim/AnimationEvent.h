#pragma once
// An operation called by name on the animated object when playback passes a clip time.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Value.h"

namespace engine {

struct AnimationEvent {
    /// Seconds from the start of the clip, in [0, clip length].
    float time = 0;
    /// Sent as a message to the animated object, without requiring a receiver.
    std::string operation;
    /// None, or an int, float, bool or string handed to the operation.
    Value argument;
};

class GameObject;

/// An event that playback passed, waiting to be sent after every animator has been evaluated.
struct PendingAnimationEvent {
    Handle<GameObject> target;
    std::string operation;
    Value argument;
};

}  // namespace engine
