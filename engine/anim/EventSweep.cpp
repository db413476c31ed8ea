#include "engine/anim/EventSweep.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Bounds the work of a pathological clip (a tiny looping length in a long frame).
constexpr double kMaxPassesPerEvent = 1000;
}  // namespace

void SweepEvents(std::span<const AnimationEvent> events, double length, bool loop, double from, double to,
                 bool includeStart, std::vector<EventPass>& out) {
    if (events.empty() || !(length > 0) || from == to) return;
    const bool forward = to > from;
    const double lo = forward ? from : to;
    const double hi = forward ? to : from;
    // Which end is closed: the far end always, the start only when asked.
    const bool closedLo = forward ? includeStart : true;
    const bool closedHi = forward ? true : includeStart;
    const std::size_t first = out.size();

    for (int i = 0; i < static_cast<int>(events.size()); ++i) {
        const double e = std::clamp(static_cast<double>(events[i].time), 0.0, length);
        if (!loop) {
            bool in = (closedLo ? e >= lo : e > lo) && (closedHi ? e <= hi : e < hi);
            if (in) out.push_back({i, e});
            continue;
        }
        // Passes are e + k * length for whole k inside the window.
        double kLo = closedLo ? std::ceil((lo - e) / length) : std::floor((lo - e) / length) + 1;
        double kHi = closedHi ? std::floor((hi - e) / length) : std::ceil((hi - e) / length) - 1;
        kHi = std::min(kHi, kLo + kMaxPassesPerEvent - 1);
        for (double k = kLo; k <= kHi; ++k) out.push_back({i, e + k * length});
    }
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                     [forward](const EventPass& a, const EventPass& b) { return forward ? a.at < b.at : a.at > b.at; });
}

void QueueEvents(std::span<const AnimationEvent> events, double length, bool loop, double from, double to,
                 bool includeStart, GameObject& target, std::vector<PendingAnimationEvent>& out) {
    std::vector<EventPass> passes;
    SweepEvents(events, length, loop, from, to, includeStart, passes);
    for (const EventPass& p : passes)
        out.push_back({Handle<GameObject>(&target), events[p.event].operation, events[p.event].argument});
}

}  // namespace engine
