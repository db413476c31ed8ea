#pragma once
// Where one sound of a source is. The clip position is a straight line in the audio clock,
// anchored at the last start, seek, pause or rate change, so "is it still playing?" is a
// comparison, exact at any frame rate, with no per-frame bookkeeping.
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioPlayhead {
    ClipRef clip;
    /// The mixer voice that renders it; every start or seek gets a new one.
    std::uint64_t voice = 0;
    /// Audio-clock seconds at the anchor, and clip seconds there.
    double anchorClock = 0;
    double anchorPosition = 0;
    /// Clip seconds per clock second (the source's pitch, >= 0).
    float rate = 1;
    bool loop = false;
    /// Holds its position while set.
    bool paused = false;
    /// One-shots: their own loudness relative to the source's volume.
    float volumeScale = 1;

    /// Clip seconds at `now`, unwrapped: may exceed the length.
    double rawPosition(double now) const {
        return paused ? anchorPosition : anchorPosition + (now - anchorClock) * rate;
    }
    /// Clip seconds at `now`, wrapped into the clip when looping.
    double position(double now) const;
    /// A sound that does not loop ends once its position reaches the clip's length; a looping
    /// one, or one at rate 0, never ends by itself.
    bool ended(double now) const;
    /// Starts a new line at `now` from the current position.
    void reanchor(double now, float newRate, bool newLoop);
    void pause(double now);
    void resume(double now);
};

}  // namespace engine
