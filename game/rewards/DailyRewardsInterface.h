#pragma once
// The reward calendar's panel: one tile per day under its layout, today's on offer marked, a
// claim button, and a countdown to the next day while none is on offer. A claim shows
// "You got …" in the menu's popup. The reset and day/hour advance controls work only with the
// development controls on (and are hidden otherwise).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "game/rewards/DailyRewards.h"

namespace game {

class DailyRewardsInterface : public engine::Component {
    ZED_COMPONENT(DailyRewardsInterface)
public:
    /// Builds one tile (a DailyRewardUI on its root).
    engine::Prefab dailyRewardTemplate;
    engine::Handle<engine::GameObject> panelReward, dailyRewardsGroup;
    engine::Handle<engine::Text> txtReward, txtTimeDue;
    engine::Handle<engine::Button> btnClaim, btnClose;
    /// The development-only test controls.
    engine::Handle<engine::Button> btnReset, btnAdvanceDay, btnAdvanceHour;
    engine::Handle<DailyRewards> dailyRewards;

    void OnClaimClick();
    void UpdateUI();
    void OnClaimPrize(int day);
    void OnCloseRewardsClick();
    /// Closes the panel (back to the screen it was opened from).
    void OnClosePanel();
    void OnResetClick();
    void OnAdvanceDayClick();
    void OnAdvanceHourClick();
    /// "Return in hh:mm:ss to claim your reward".
    static std::string CountdownText(double seconds);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Advance(double seconds);
    engine::ListenerId claimListener_ = 0;
    bool listening_ = false;
};

}  // namespace game
