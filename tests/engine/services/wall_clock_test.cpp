// The game's calendar clock: the system clock until set, then the set reading run on by the
// world's real time.
#include "engine/services/WallClock.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"

namespace engine {
namespace {

struct WallClockTest : ::testing::Test {
    World world;
    WallClock& clock = world.system<WallClock>();
    // The last argument is the offset in minutes, read back later through offsetMinutes().
    const DateTime noon = DateTime(2026, 12, 25, 12, 0, 0, 60);
};

TEST_F(WallClockTest, UnsetItReadsTheSystemClock) {
    // The clock's reading is bracketed by two system readings, so the test needs no tolerance.
    const double before = WallClock::SystemNow().ToUnixSeconds();
    const double read = clock.Now().ToUnixSeconds();
    const double after = WallClock::SystemNow().ToUnixSeconds();
    EXPECT_FALSE(clock.IsSet());
    EXPECT_LE(before, read);
    EXPECT_LE(read, after);
}

TEST_F(WallClockTest, ASetReadingRunsOnWithTheWorldsRealTimeOnly) {
    clock.Set(noon);
    EXPECT_TRUE(clock.IsSet());
    // Exact equality holds because no frame has been stepped since Set.
    EXPECT_EQ(clock.Now(), noon);
    world.StepSeconds(2.0f, 0.25f);
    EXPECT_NEAR(clock.Now().SecondsSince(noon), 2.0, 1e-3);
    EXPECT_EQ(clock.Now().offsetMinutes(), 60);
}

TEST_F(WallClockTest, AdvanceMovesTheReadingEitherWay) {
    clock.Set(noon);
    clock.Advance(86'400);
    EXPECT_EQ(clock.Now(), DateTime(2026, 12, 26, 12, 0, 0, 60));
    // Two days back from the 26th gives the 24th, which shows that each advance starts from the
    // current reading and not from the one first set.
    clock.Advance(-2 * 86'400.0);
    EXPECT_EQ(clock.Now(), DateTime(2026, 12, 24, 12, 0, 0, 60));
}

TEST_F(WallClockTest, AdvancingAnUnsetClockStartsFromTheSystemClock) {
    const double before = WallClock::SystemNow().ToUnixSeconds();
    clock.Advance(3600);
    EXPECT_TRUE(clock.IsSet());
    // The 5 seconds of slack cover the system time that passes between the two readings.
    EXPECT_NEAR(clock.Now().ToUnixSeconds() - before, 3600, 5);
}

}  // namespace
}  // namespace engine
