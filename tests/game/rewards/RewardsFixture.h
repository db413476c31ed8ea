#pragma once
// A world whose wall clock is set, with the authored seven-day calendar on an object.
#include <gtest/gtest.h>

#include "content/scenes/DailyRewardCalendar.h"
#include "engine/core/DateTime.h"
#include "engine/core/World.h"
#include "engine/services/WallClock.h"
#include "game/rewards/DailyRewards.h"

namespace game::test {

class RewardsFixture : public ::testing::Test {
protected:
    static constexpr double kHour = 3'600;
    static constexpr double kDay = 86'400;

    RewardsFixture() {
        clock.Set(start);
        engine::World::BuildScope scope(world);
        calendar = &world.CreateObject("DailyRewards").AddComponent<DailyRewards>();
        content::AuthorDailyRewards(*calendar);
    }

    int cash() { return world.store().getInt("dollars"); }
    int gold() { return world.store().getInt("goldBar"); }
    /// Claims the day on offer now, after checking what is on offer.
    void ClaimToday() {
        calendar->CheckRewards();
        calendar->ClaimPrize(calendar->availableReward);
    }
    /// Claims days 1 … n, one a day; the clock ends at the last claim.
    void ClaimDaysInARow(int n) {
        for (int day = 1; day <= n; ++day) {
            if (day > 1) clock.Advance(kDay);
            ClaimToday();
        }
    }
    int OfferedAfter(double seconds) {
        clock.Advance(seconds);
        calendar->CheckRewards();
        return calendar->availableReward;
    }

    engine::World world;
    engine::WallClock& clock = world.system<engine::WallClock>();
    const engine::DateTime start = engine::DateTime(2026, 12, 25, 9, 0, 0, 60);
    DailyRewards* calendar = nullptr;
};

}  // namespace game::test
