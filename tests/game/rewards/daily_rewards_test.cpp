// The seven-day calendar on a settable clock: what is on offer when, what each day pays, and
// the refusals that keep a claim from paying twice or a clock change from paying at all.
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "game/economy/WeaponStoreKeys.h"

namespace game::test {
namespace {

using DailyRewardsTest = RewardsFixture;

// Walks the reward calendar through days by moving the clock and then looking at what is offered
// and paid. CheckRewards compares the clock with the stored time and day of the last claim and
// sets availableReward, with 0 for nothing on offer. ClaimPrize pays that day and writes the new
// day and time back to the store. A check therefore has to come before a claim, and the store
// carries the streak from one to the next.
TEST_F(DailyRewardsTest, TheFirstOpeningOffersDayOneAndItsClaimPays100AndStartsAFullDayWait) {
    calendar->CheckRewards();
    EXPECT_EQ(calendar->availableReward, 1);
    calendar->ClaimPrize(1);
    EXPECT_EQ(cash(), 100);
    EXPECT_EQ(world.store().getInt("LastReward"), 1);
    EXPECT_EQ(world.store().getString("LastRewardTime"), start.ToIso8601());
    EXPECT_EQ(calendar->availableReward, 0);
    EXPECT_DOUBLE_EQ(calendar->SecondsUntilNextReward(), kDay);
}

TEST_F(DailyRewardsTest, TheNextDayIsOfferedFromTwentyFourHoursAfterAClaimUntilFortyEight) {
    struct Case {
        double after;
        int offered;
    };
    // The window includes its start and excludes its end: at exactly 24 hours day 2 is on offer,
    // one second before 48 hours it still is, and at 48 hours the calendar is back at day 1.
    const Case cases[] = {
        {23 * kHour + 59 * 60, 0}, {kDay, 2}, {2 * kDay - 1, 2}, {2 * kDay, 1}, {9 * kDay, 1},
    };
    for (const Case& c : cases) {
        // Clearing the store and setting the clock back makes each row begin with a first claim.
        // Otherwise the streak of the row before would shift the offered day.
        world.store().deleteAll();
        clock.Set(start);
        ClaimToday();
        EXPECT_EQ(OfferedAfter(c.after), c.offered) << c.after << " s after the claim";
    }
}

TEST_F(DailyRewardsTest, ConsecutiveDaysWalkTheWeekAndDaySevenWrapsToAnUnclaimedDayOne) {
    ClaimDaysInARow(6);
    EXPECT_EQ(world.store().getInt("LastReward"), 6);
    EXPECT_EQ(OfferedAfter(kDay), 7);
    calendar->ClaimPrize(7);
    // One day after claiming day 7 the offer is 1, not 8, and lastReward is 0, so the new week
    // counts as not yet begun.
    EXPECT_EQ(OfferedAfter(kDay), 1);
    EXPECT_EQ(calendar->lastReward, 0);
}

TEST_F(DailyRewardsTest, AGapOfTwoDaysStartsTheCalendarAgainAtDayOne) {
    ClaimDaysInARow(3);
    // The clock stands at the third claim, so the gap is measured from there and not from the
    // start.
    EXPECT_EQ(OfferedAfter(2 * kDay), 1);
    EXPECT_EQ(calendar->lastReward, 0);
    EXPECT_TRUE(world.log().contains("Prize reset "));
    const int before = cash();
    calendar->ClaimPrize(1);
    EXPECT_EQ(cash(), before + 100);
}

TEST_F(DailyRewardsTest, SettingTheClockBackUnlocksNothingAndTogglingItPaysNoMore) {
    ClaimToday();
    // The offsets count from the claim and do not add up, since the clock is set and not advanced.
    // An elapsed time taken without its sign would treat 25 hours back as a day gone by and offer
    // day 2.
    for (double back : {-kDay, -25 * kHour, -3 * kDay}) {
        clock.Set(start.AddSeconds(back));
        calendar->CheckRewards();
        EXPECT_EQ(calendar->availableReward, 0) << back;
    }
    clock.Set(start.AddSeconds(kHour));
    calendar->CheckRewards();
    EXPECT_EQ(calendar->availableReward, 0);
    EXPECT_EQ(cash(), 100);
    // The wait still counts from the claim.
    clock.Set(start.AddSeconds(-kHour));
    calendar->CheckRewards();
    // An hour before the claim, the wait is the full day plus that hour, 90000 seconds.
    EXPECT_DOUBLE_EQ(calendar->SecondsUntilNextReward(), kDay + kHour);
}

TEST_F(DailyRewardsTest, UnreadableStoredClaimsCountAsNeverClaimed) {
    struct Case {
        const char* time;
        int lastReward;
    };
    // The stored day is above 0 in all these rows, so the 0 expected afterwards shows that a day
    // is dropped when its time cannot be used.
    const Case cases[] = {{"yesterday", 3}, {"2026-13-01T00:00:00Z", 2}, {"", 5}};
    for (const Case& c : cases) {
        world.store().setString("LastRewardTime", c.time);
        world.store().setInt("LastReward", c.lastReward);
        calendar->CheckRewards();
        EXPECT_EQ(calendar->availableReward, 1) << c.time;
        EXPECT_EQ(calendar->lastReward, 0) << c.time;
    }
    world.store().setString("LastRewardTime", start.AddSeconds(-kDay).ToIso8601());
    // Here the time is readable and exactly one day old, which would continue a streak. It is the
    // day outside the week that sends the calendar back to 1.
    world.store().setInt("LastReward", 42);
    calendar->CheckRewards();
    EXPECT_EQ(calendar->availableReward, 1);
}

TEST_F(DailyRewardsTest, DaysOutsideTheWeekAreRefusedAndKeepTheStreak) {
    ClaimDaysInARow(3);
    // A refused day must not write to the store either, or the offer a day later would no longer
    // be 4.
    for (int day : {0, -1, 8}) calendar->ClaimPrize(day);
    EXPECT_EQ(world.store().getInt("LastReward"), 3);
    EXPECT_EQ(OfferedAfter(kDay), 4);
}

TEST_F(DailyRewardsTest, AClaimPaysOnceHoweverOftenItIsRepeated) {
    calendar->CheckRewards();
    for (int i = 0; i < 3; ++i) calendar->ClaimPrize(1);
    EXPECT_EQ(cash(), 100);
    int alreadyClaimed = 0;
    // The listener is added after three claims, so it counts just the fourth. A repeated claim
    // raises this event and pays nothing.
    calendar->onPrizeAlreadyClaimed.AddListener([&](int) { ++alreadyClaimed; });
    calendar->ClaimPrize(1);
    EXPECT_EQ(alreadyClaimed, 1);
    EXPECT_EQ(cash(), 100);
}

TEST_F(DailyRewardsTest, EachDayPaysItsOwnCashAndGoldOnly) {
    struct Case {
        int day;
        int cash;
        int gold;
    };
    // The rows have to stay in day order, since they are claimed as one streak with the clock
    // moved a day between them. Balances add up over the week, so the payment is taken as a
    // difference.
    const Case cases[] = {{1, 100, 0}, {2, 200, 30}, {3, 500, 0}, {4, 0, 50}, {5, 1000, 0}, {6, 0, 100}, {7, 2000, 0}};
    for (const Case& c : cases) {
        if (c.day > 1) clock.Advance(kDay);
        const int cashBefore = cash(), goldBefore = gold();
        ClaimToday();
        EXPECT_EQ(world.store().getInt("LastReward"), c.day);
        EXPECT_EQ(cash() - cashBefore, c.cash) << "day " << c.day;
        EXPECT_EQ(gold() - goldBefore, c.gold) << "day " << c.day;
    }
}

TEST_F(DailyRewardsTest, DaysThreeFiveAndSevenGrantWeaponsThroughTheKeysTheWeaponsRead) {
    ClaimDaysInARow(7);
    for (const char* weapon : {"m64C", "sniper", "shotgun", "slugger"})
        EXPECT_TRUE(WeaponStoreKeys::IsOwned(weapon)) << weapon;
    auto& s = world.store();
    // The stats are read through the same key functions as the weapons use, so a reward written
    // under another spelling of a key would fail here.
    EXPECT_EQ(s.getInt(WeaponStoreKeys::Damage("shotgun")), 200);
    EXPECT_EQ(s.getInt(WeaponStoreKeys::Clip("shotgun")), 10);
    EXPECT_EQ(s.getInt(WeaponStoreKeys::Range("shotgun")), 150);
    EXPECT_EQ(s.getInt(WeaponStoreKeys::Damage("slugger")), 800);
    EXPECT_EQ(s.getInt(WeaponStoreKeys::Clip("slugger")), 60);
    EXPECT_EQ(s.getInt(WeaponStoreKeys::Range("sniper")), 150);
}

}  // namespace
}  // namespace game::test
