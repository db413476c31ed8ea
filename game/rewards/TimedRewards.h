#pragma once
// A claim button that offers its prize every `maxTime` seconds: a countdown while it waits,
// then the prize marker and a button that can be pressed. The start of the wait is kept under
// `rwdKey` (a time in ISO 8601), so the countdown runs on between visits and across restarts,
// and it is read against the world's WallClock, so moving the clock (tests, the automation
// `clock` command) moves the countdown.
//
// Soundness kept over the authored behaviour:
// - a claim pays only while the prize is on offer, so a second press, or one that arrives
//   before the countdown ends, pays nothing;
// - a clock set back before the stored start restarts the wait from now, so it never shows
//   more than `maxTime`;
// - the wait's start is written when it changes, not every frame, and a claim records the new
//   start in the same call that pays (one frame's commit).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace game {

class TimedRewards : public engine::Component {
    ZED_COMPONENT(TimedRewards)
public:
    std::string rwdKey = "TimedRewardTime";
    /// Seconds between two prizes.
    float maxTime = 1800;
    engine::Handle<engine::Button> btn_ClaimReward;
    engine::Handle<engine::Text> txtTimer;
    engine::Handle<engine::GameObject> obj_PrizeAvailable;
    /// What a claim grants; authored with the button (it pays through the wallet).
    engine::UIEvent<> ClaimRewardEvent;
    /// When the current wait started.
    engine::DateTime lastRewardTime;
    /// Seconds left of the wait; 0 once the prize is on offer.
    double timer = 0;
    bool canClaim = false;
    std::string TIMED_REWARDS_TIME;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    void OnClaimReward();
    /// "1h 5m 0s", "4m 2s" or "9s".
    static std::string TimerText(double seconds);

    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void InitializeTimer();
    /// Starts a fresh wait now.
    void Restart();
    void ShowWaiting();
    void ShowClaimable();
};

}  // namespace game
