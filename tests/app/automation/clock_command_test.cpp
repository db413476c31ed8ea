// clock: the wall clock the game reads, set and moved by a script.
#include "AutomationFixture.h"
#include "engine/core/DateTime.h"
#include "engine/services/WallClock.h"

namespace app::test {
namespace {

using ClockCommand = AutomationTest;

TEST_F(ClockCommand, WithoutParametersItReportsTheSystemClockAndLeavesItUnset) {
    Json now = ok({{"cmd", "clock"}});
    auto reading = engine::DateTime::ParseIso8601(now["now"].get<std::string>());
    ASSERT_TRUE(reading);
    // The two clocks are read at different moments, so up to 5 seconds of difference is allowed.
    EXPECT_NEAR(reading->ToUnixSeconds(), engine::WallClock::SystemNow().ToUnixSeconds(), 5);
    // Asking for the time must not fix the clock as a side effect.
    EXPECT_FALSE(world.system<engine::WallClock>().IsSet());
}

TEST_F(ClockCommand, SetFixesTheReadingTheGameSeesAndStepsRunItOn) {
    EXPECT_EQ(ok({{"cmd", "clock"}, {"set", "2026-12-25T09:00:00+01:00"}})["now"], "2026-12-25T09:00:00.0000000+01:00");
    // The last argument is the UTC offset in minutes: 60 for +01:00.
    EXPECT_EQ(world.system<engine::WallClock>().Now(), engine::DateTime(2026, 12, 25, 9, 0, 0, 60));
    // Four frames of 0.25 s move the clock on by one second, and the reading below keeps its
    // +01:00 offset.
    ok({{"cmd", "step"}, {"frames", 4}, {"dt", 0.25}});
    EXPECT_EQ(ok({{"cmd", "clock"}})["now"], "2026-12-25T09:00:01.0000000+01:00");
}

TEST_F(ClockCommand, AdvanceMovesTheClockForwardOrBack) {
    ok({{"cmd", "clock"}, {"set", "2026-12-25T09:00:00Z"}});
    EXPECT_EQ(ok({{"cmd", "clock"}, {"advance", 86400}})["now"], "2026-12-26T09:00:00.0000000+00:00");
    // 90000 s is 25 hours, so the clock goes from 09:00 on the 26th back to 08:00 on the 25th.
    EXPECT_EQ(ok({{"cmd", "clock"}, {"advance", -90000}})["now"], "2026-12-25T08:00:00.0000000+00:00");
}

TEST_F(ClockCommand, BadReadingsAreRefusedAndChangeNothing) {
    ok({{"cmd", "clock"}, {"set", "2026-12-25T09:00:00Z"}});
    // In order: text that is no date, a date without a UTC offset, a number for set, text for
    // advance, an advance far too large, and set together with advance.
    const Json cases[] = {
        {{"cmd", "clock"}, {"set", "yesterday"}}, {{"cmd", "clock"}, {"set", "2026-12-25T09:00:00"}},
        {{"cmd", "clock"}, {"set", 5}},           {{"cmd", "clock"}, {"advance", "1h"}},
        {{"cmd", "clock"}, {"advance", 1e30}},    {{"cmd", "clock"}, {"set", "2026-12-25T09:00:00Z"}, {"advance", 5}},
    };
    for (const Json& c : cases) EXPECT_EQ(fails(c), "bad_params") << c.dump();
    // No frame has run since the clock was set, so it must still show exactly the first reading.
    EXPECT_EQ(world.system<engine::WallClock>().Now(), engine::DateTime(2026, 12, 25, 9, 0, 0));
}

}  // namespace
}  // namespace app::test
