#pragma once
// Which clip events a stretch of playback passes. Shared by the animator and the legacy player,
// so both fire an event exactly once per pass of its time, however many loops one frame covers.
#include <span>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

struct EventPass {
    /// Index into the event list.
    int event = 0;
    /// Unwrapped playback time (seconds) at which it was passed.
    double at = 0;
};

/// Appends to `out`, in playback order, every event passed when playback moves from `from` to
/// `to` (unwrapped seconds of clip time: a loop's second pass runs from length to 2 x length).
/// Forward sweeps cover (from, to], backward ones [to, from); `includeStart` closes the start
/// too, for the first sweep after playback began, so an event at the start time fires once.
/// A looping clip repeats its events every `length` seconds; a clip that does not loop has each
/// event once, at its own time. A length of 0 or less passes nothing.
void SweepEvents(std::span<const AnimationEvent> events, double length, bool loop, double from, double to,
                 bool includeStart, std::vector<EventPass>& out);

/// The same sweep, queueing each passed event as a message to `target`.
void QueueEvents(std::span<const AnimationEvent> events, double length, bool loop, double from, double to,
                 bool includeStart, GameObject& target, std::vector<PendingAnimationEvent>& out);

}  // namespace engine
