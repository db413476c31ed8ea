#pragma once
// The seven days of the reward calendar as the menu authors them: what each tile shows and the
// payout its claim runs (DailyRewards::Day1 … Day7 on the calendar's own object).
namespace game {
class DailyRewards;
}

namespace content {

/// Fills `calendar.rewards` (a component already on its object) with days 1 … 7, each claim event bound to its day's payout.
void AuthorDailyRewards(game::DailyRewards& calendar);

}  // namespace content
