#pragma once
// The seven-day reward calendar. One day can be claimed per 24 hours; claiming on consecutive
// days walks days 1 … 7, a gap of two days or more starts again at day 1, and after day 7 the
// next day is day 1. The time comes from the world's WallClock, so tests and automation scripts
// move days without waiting.
//
// Soundness kept over the authored behaviour:
// - a negative elapsed time (a clock set back before the last claim) makes nothing claimable;
// - an unreadable "LastRewardTime" or a "LastReward" outside 0 … 7 counts as never claimed;
// - a successful ClaimPrize records the claim and pays the day (its reward's claim event) in the
//   same call, and nothing else pays a day, so every claim path pays exactly once;
// - days outside 1 … the number of rewards are refused.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/ui/UIEvent.h"

namespace game {

/// One day of the calendar, authored in day order.
struct Reward {
    /// Sprite name of the tile's picture.
    std::string rwd_Sprite;
    /// The amount the claim message names.
    int rwd_Value = 0;
    std::string rwd_Description;
    /// Run once when the day's claim is recorded; authored to call that day's payout (Day1 …).
    engine::UIEvent<> rwd_OnClaimEvent;
};

class DailyRewards : public engine::Component {
    ZED_COMPONENT(DailyRewards)
public:
    static inline const std::string LAST_REWARD_TIME = "LastRewardTime";
    static inline const std::string LAST_REWARD = "LastReward";

    std::vector<Reward> rewards;
    /// The calendar's clock reading, refreshed from the WallClock every frame.
    engine::DateTime timer;
    engine::DateTime lastRewardTime;
    /// The day that can be claimed now, 1-based; 0 when none.
    int availableReward = 0;
    /// The last claimed day, 0 when none.
    int lastReward = 0;
    bool isInitialized = false;

    /// Raised with the day whose claim was just recorded and paid.
    engine::UIEvent<int> onClaimPrize;
    /// Raised with a day already claimed that was asked for again.
    engine::UIEvent<int> onPrizeAlreadyClaimed;

    void Initialize();
    void CheckRewards();
    void ClaimPrize(int day);
    /// Forgets every claim.
    void Reset();
    /// Seconds until the next day can be claimed; 0 when one is claimable or none was claimed.
    double SecondsUntilNextReward();

    // The payouts, each bound to its day's claim event.
    void Day1();
    void Day2();
    void Day3();
    void Day4();
    void Day5();
    void Day6();
    void Day7();

    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    /// The calendar with no claim on record: day 1.
    void StartOver();
    int RewardCount() const { return static_cast<int>(rewards.size()); }
};

}  // namespace game
