/*
 * Turns a constant table of seven rows into the calendar's reward list, binding each claim event
 * by method name to the calendar's own object.
 */
#include "content/scenes/DailyRewardCalendar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/rewards/DailyRewards.h"

namespace content {

namespace {
struct Day {
    const char* sprite;
    int value;
    const char* description;
};

// Values are what the claim message names; the payouts themselves are the Day operations.
constexpr Day kDays[] = {
    {"rewards/cash", 100, "100 cash"},
    {"rewards/cash", 200, "200 cash\n30 gold"},
    {"rewards/weapon", 500, "500 cash\nM64C rifle"},
    {"rewards/gold", 50, "50 gold"},
    {"rewards/weapon", 1000, "1000 cash\nsniper"},
    {"rewards/gold", 100, "100 gold"},
    {"rewards/weapon", 2000, "2000 cash\nshotgun\nslugger"},
};
}  // namespace

void AuthorDailyRewards(game::DailyRewards& calendar) {
    // Dropping old entries first keeps a second call at seven days, not fourteen.
    calendar.rewards.clear();
    int day = 1;
    for (const Day& d : kDays) {
        game::Reward& reward = calendar.rewards.emplace_back();
        reward.rwd_Sprite = d.sprite;
        reward.rwd_Value = d.value;
        reward.rwd_Description = d.description;
        // The row's position picks the payout: the first row gets "Day1", the seventh "Day7".
        // Moving a row changes its payout but not its text.
        reward.rwd_OnClaimEvent.AddPersistentListener(
            {&calendar.gameObject(), "Day" + std::to_string(day++), "DailyRewards", {}});
    }
}

}  // namespace content
