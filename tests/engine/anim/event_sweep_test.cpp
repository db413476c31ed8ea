/*
 * Checks `SweepEvents`, which lists the events a playhead passes on its way from one time to
 * another. A table runs one three-event clip through different windows and compares pass times;
 * two more tests cover ties and a clip of zero length. The window is closed at `to` and open at
 * `from` unless `includeStart` is set, so sweeps laid end to end report a pass once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/EventSweep.h"

namespace engine::test {
namespace {

struct SweepCase {
    const char* what;
    bool loop;
    double from, to;
    bool includeStart;
    std::vector<double> passedAt;  // expected pass times, in order
};

class EventSweepCases : public ::testing::TestWithParam<SweepCase> {};

// A clip of length 1 with events at 0, 0.5 and 1.
TEST_P(EventSweepCases, PassesEachEventOncePerPassInPlaybackOrder) {
    const SweepCase& c = GetParam();
    std::vector<AnimationEvent> events{{0.0f, "start", {}}, {0.5f, "middle", {}}, {1.0f, "end", {}}};
    std::vector<EventPass> out;
    SweepEvents(events, 1.0, c.loop, c.from, c.to, c.includeStart, out);
    std::vector<double> at;
    at.reserve(out.size());
    for (const EventPass& p : out) at.push_back(p.at);
    // Exact comparison of doubles works here because 0, 0.5, 1 and their sums with whole lengths
    // have exact binary values.
    EXPECT_EQ(at, c.passedAt) << c.what;
}

// With length 1, the end event of one pass and the start event of the next share a time, so
// looping from 0.2 to 2.2 gives 1 and 2 twice. Only the times are compared, not which of the two
// events comes first.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, EventSweepCases,
    ::testing::Values(SweepCase{"first sweep includes the start", false, 0, 0.2, true, {0}},
                      SweepCase{"later sweeps exclude the start", false, 0, 0.2, false, {}},
                      SweepCase{"the end of the window is included", false, 0.2, 0.5, false, {0.5}},
                      SweepCase{"a clip that does not loop passes its events once", false, 0.2, 3.0, false, {0.5, 1}},
                      SweepCase{"a loop passes its events every length", true, 0.2, 2.2, false, {0.5, 1, 1, 1.5, 2, 2}},
                      SweepCase{"consecutive sweeps split a pass exactly once", true, 0.9, 1.0, false, {1, 1}},
                      SweepCase{"and the next sweep does not repeat it", true, 1.0, 1.1, false, {}},
                      SweepCase{"backward playback passes events in reverse", false, 1.0, 0.4, true, {1, 0.5}},
                      SweepCase{"no movement passes nothing", true, 0.5, 0.5, true, {}}));

TEST(EventSweep, EventsAtTheSameTimeKeepTheirListedOrder) {
    // Listed as b before a, so ordering ties by name would swap the indices.
    std::vector<AnimationEvent> events{{0.3f, "b", {}}, {0.3f, "a", {}}};
    std::vector<EventPass> out;
    SweepEvents(events, 1.0, false, 0, 1, false, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].event, 0);
    EXPECT_EQ(out[1].event, 1);
}

TEST(EventSweep, AClipWithoutLengthPassesNothing) {
    std::vector<AnimationEvent> events{{0.0f, "a", {}}};
    std::vector<EventPass> out;
    SweepEvents(events, 0.0, true, 0, 5, true, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace engine::test
