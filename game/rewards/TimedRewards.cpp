/*
 * Runs a wait-then-claim cycle from one stored start time. Awake resumes or starts the wait,
 * Update turns it into a claimable prize once maxTime has passed, and OnClaimReward pays and
 * starts the next wait. The time left is worked out from the start time on each waiting frame
 * instead of being counted down, so time spent away counts too.
 */
#include "game/rewards/TimedRewards.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/services/WallClock.h"
#include "game/core/GameConfiguration.h"

namespace game {

namespace {
constexpr float kWaitingAlpha = 0.65f;
}

void TimedRewards::Awake() {
    TIMED_REWARDS_TIME = rwdKey;
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    engine::Handle<TimedRewards> self(this);
    if (btn_ClaimReward)
        btn_ClaimReward->onClick.AddListener([self] {
            if (self) self->OnClaimReward();
        });
    // Comes last because it reads the store under TIMED_REWARDS_TIME and dims the canvas group,
    // both set above.
    InitializeTimer();
}

void TimedRewards::InitializeTimer() {
    const engine::DateTime now = world().system<engine::WallClock>().Now();
    const auto stored = engine::DateTime::ParseIso8601(store().getString(TIMED_REWARDS_TIME));
    // A missing or unreadable start time, or one later than now, begins a full new wait.
    if (!stored || now.SecondsSince(*stored) < 0) return Restart();
    lastRewardTime = *stored;
    // With maxTime 1800 and a start 2400 seconds ago, the result is clamped from -600 to 0. The
    // prize is still not on offer here; the next Update sees 0 and makes it claimable.
    timer = std::max(0.0, maxTime - now.SecondsSince(lastRewardTime));
    canClaim = false;
    ShowWaiting();
}

void TimedRewards::Restart() {
    lastRewardTime = world().system<engine::WallClock>().Now();
    store().setString(TIMED_REWARDS_TIME, lastRewardTime.ToIso8601());
    timer = maxTime;
    canClaim = false;
    ShowWaiting();
}

void TimedRewards::Update() {
    // Once on offer, the prize no longer depends on the clock, so setting the clock back does not
    // withdraw it.
    if (canClaim) return;
    const double elapsed = world().system<engine::WallClock>().Now().SecondsSince(lastRewardTime);
    if (elapsed < 0) return Restart();
    timer = std::max(0.0, maxTime - elapsed);
    if (timer > 0) {
        if (txtTimer) txtTimer->text = TimerText(timer);
        return;
    }
    canClaim = true;
    ShowClaimable();
}

void TimedRewards::OnClaimReward() {
    GameConfiguration::PlayButtonSound();
    if (!canClaim) return;
    // canClaim stays true until Restart clears it, so the two calls belong together: without
    // Restart, the next press would pay again.
    ClaimRewardEvent.Invoke();
    Restart();
}

void TimedRewards::ShowWaiting() {
    if (txtTimer) txtTimer->text = TimerText(timer);
    if (btn_ClaimReward) btn_ClaimReward->interactable = false;
    if (obj_PrizeAvailable) obj_PrizeAvailable->SetActive(false);
    if (canvasGroup) canvasGroup->alpha = kWaitingAlpha;
}

void TimedRewards::ShowClaimable() {
    if (txtTimer) txtTimer->text.clear();
    if (btn_ClaimReward) btn_ClaimReward->interactable = true;
    if (obj_PrizeAvailable) obj_PrizeAvailable->SetActive(true);
    if (canvasGroup) canvasGroup->alpha = 1;
}

std::string TimedRewards::TimerText(double seconds) {
    // Rounded up, so the text reaches "0s" only when the prize is on offer.
    const engine::Format::ClockTime left = engine::Format::SecondsLeft(seconds);
    std::string s = std::to_string(left.seconds) + "s";
    // Minutes appear whenever there are hours, even at zero: 3605 seconds reads "1h 0m 5s".
    if (left.hours > 0) return std::to_string(left.hours) + "h " + std::to_string(left.minutes) + "m " + s;
    if (left.minutes > 0) return std::to_string(left.minutes) + "m " + s;
    return s;
}

void TimedRewards::Fields(engine::FieldVisitor& v) {
    v.field("rwdKey", rwdKey);
    v.field("maxTime", maxTime);
    v.field("btn_ClaimReward", btn_ClaimReward);
    v.field("txtTimer", txtTimer);
    v.field("obj_PrizeAvailable", obj_PrizeAvailable);
    v.field("timer", timer);
    v.field("canClaim", canClaim);
    v.field("TIMED_REWARDS_TIME", TIMED_REWARDS_TIME);
    v.op("OnClaimReward", this, &TimedRewards::OnClaimReward);
}

}  // namespace game
