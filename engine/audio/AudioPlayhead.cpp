/*
 * Computes the clip position from an anchor and the clock, moving the anchor whenever the rate,
 * looping or pause state changes.
 */
#include "engine/audio/AudioPlayhead.h"

#include <cmath>

namespace engine {

double AudioPlayhead::position(double now) const {
    double raw = rawPosition(now);
    double length = clip ? clip->lengthSeconds() : 0.0;
    if (loop && length > 0) return std::fmod(raw, length);
    return raw < length ? raw : length;
}

bool AudioPlayhead::ended(double now) const {
    if (loop) return false;
    return rawPosition(now) >= (clip ? clip->lengthSeconds() : 0.0);
}

void AudioPlayhead::reanchor(double now, float newRate, bool newLoop) {
    // Must come before the new rate and loop are stored, so time already played counts at the old
    // rate.
    anchorPosition = position(now);
    anchorClock = now;
    rate = newRate;
    loop = newLoop;
}

void AudioPlayhead::pause(double now) {
    if (paused) return;
    anchorPosition = rawPosition(now);
    anchorClock = now;
    paused = true;
}

void AudioPlayhead::resume(double now) {
    if (!paused) return;
    // Moving just the clock anchor leaves the paused time out of the position.
    anchorClock = now;
    paused = false;
}

}  // namespace engine
