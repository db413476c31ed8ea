/*
 * Draws the calendar as tiles and turns button presses into calls on the DailyRewards component,
 * which holds the state. Handlers that may change the calendar follow the same path: act on it,
 * then call UpdateUI, which rebuilds the tiles from availableReward and lastReward. The success
 * popup takes another route, through the onClaimPrize listener added in Start, so it appears while
 * ClaimPrize is still running and before the tiles are rebuilt.
 */
#include "game/rewards/DailyRewardsInterface.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/services/WallClock.h"
#include "game/core/DevelopmentControls.h"
#include "game/core/GameConfiguration.h"
#include "game/menu/UIManager.h"
#include "game/rewards/DailyRewardUI.h"

namespace game {

void DailyRewardsInterface::Awake() {
    if (!dailyRewards) dailyRewards = world().FindObjectOfType<DailyRewards>(true);
    engine::Handle<DailyRewardsInterface> self(this);
    // Adds a listener that calls the given member function, and skips a button that is not set.
    // The listener copies the handle and the function pointer because it outlives this call, and
    // it does nothing once the panel is gone.
    auto wire = [&](engine::Handle<engine::Button>& button, void (DailyRewardsInterface::*handler)()) {
        if (button)
            button->onClick.AddListener([self, handler] {
                if (self) (self.get()->*handler)();
            });
    };
    wire(btnClaim, &DailyRewardsInterface::OnClaimClick);
    wire(btnClose, &DailyRewardsInterface::OnClosePanel);
    wire(btnReset, &DailyRewardsInterface::OnResetClick);
    wire(btnAdvanceDay, &DailyRewardsInterface::OnAdvanceDayClick);
    wire(btnAdvanceHour, &DailyRewardsInterface::OnAdvanceHourClick);
    const bool development = DevelopmentControls::Enabled();
    for (auto* button : {&btnReset, &btnAdvanceDay, &btnAdvanceHour})
        if (*button) (*button)->gameObject().SetActive(development);
}

void DailyRewardsInterface::Start() {
    if (!dailyRewards) return;
    // Has to come before UpdateUI, which would otherwise draw from whatever state the calendar
    // last held.
    dailyRewards->CheckRewards();
    engine::Handle<DailyRewardsInterface> self(this);
    claimListener_ = dailyRewards->onClaimPrize.AddListener([self](int day) {
        if (self) self->OnClaimPrize(day);
    });
    // Start returns early when there is no calendar, so this flag tells OnDestroy whether
    // claimListener_ holds a real registration to remove.
    listening_ = true;
    UpdateUI();
}

void DailyRewardsInterface::OnDestroy() {
    if (listening_ && dailyRewards) dailyRewards->onClaimPrize.RemoveListener(claimListener_);
}

void DailyRewardsInterface::UpdateUI() {
    if (!dailyRewards) return;
    if (dailyRewardsGroup) {
        // The count is taken before the new tiles are added, so the loop reaches only the old
        // ones.
        const int children = dailyRewardsGroup->transform().childCount();
        for (int i = 0; i < children; ++i) world().Destroy(&dailyRewardsGroup->transform().GetChild(i)->gameObject());
    }
    bool anyAvailable = false;
    for (std::size_t i = 0; i < dailyRewards->rewards.size(); ++i) {
        const Reward& r = dailyRewards->rewards[i];
        engine::GameObject* tileObject = dailyRewardsGroup ? world().Instantiate(dailyRewardTemplate,
                                                                                 &dailyRewardsGroup->transform(), false)
                                                           : nullptr;
        DailyRewardUI* tile = tileObject ? tileObject->GetComponent<DailyRewardUI>() : nullptr;
        const int day = static_cast<int>(i) + 1;
        // Days start at 1, so an availableReward of 0 matches no tile.
        const bool available = day == dailyRewards->availableReward;
        // Gathered before the check for a missing tile, so the claim button and the countdown come
        // out right even when no tile could be built.
        anyAvailable |= available;
        if (!tile) continue;
        tile->day = day;
        tile->reward = r.rwd_Value;
        tile->rewardDescription = r.rwd_Description;
        if (tile->rewardImage) tile->rewardImage->sprite = engine::Sprite(r.rwd_Sprite);
        tile->isAvailable = available;
        // Days are claimed in order, so with lastReward 3 the tiles for days 1 to 3 show as
        // claimed and day 4 is either on offer or waiting.
        tile->isClaimed = day <= dailyRewards->lastReward;
        tile->panel = this;
        tile->Refresh();
    }
    // The claim button and the countdown exclude each other: one is usable exactly when the other
    // is hidden or disabled.
    if (btnClaim) btnClaim->interactable = anyAvailable;
    if (txtTimeDue) txtTimeDue->gameObject().SetActive(!anyAvailable);
    if (txtTimeDue && !anyAvailable) txtTimeDue->text = CountdownText(dailyRewards->SecondsUntilNextReward());
}

// For example, 3725 seconds gives "Return in 01:02:05 to claim your reward".
std::string DailyRewardsInterface::CountdownText(double seconds) {
    const engine::Format::ClockTime left = engine::Format::SecondsLeft(seconds);
    return "Return in " + engine::Format::TwoDigits(static_cast<int>(left.hours)) + ":" +
           engine::Format::TwoDigits(left.minutes) + ":" + engine::Format::TwoDigits(left.seconds) +
           " to claim your reward";
}

// The label's active state doubles as the sign that the panel is waiting. When the remaining time
// reaches 0, CheckRewards puts the next day on offer and UpdateUI hides the label, so later frames
// return at the first line.
void DailyRewardsInterface::Update() {
    if (!dailyRewards || !txtTimeDue || !txtTimeDue->gameObject().activeSelf()) return;
    const double remaining = dailyRewards->SecondsUntilNextReward();
    if (remaining > 0) {
        txtTimeDue->text = CountdownText(remaining);
        return;
    }
    dailyRewards->CheckRewards();
    UpdateUI();
}

void DailyRewardsInterface::OnClaimClick() {
    if (!dailyRewards) return;
    // With nothing on offer this passes 0, which ClaimPrize refuses as out of range before it
    // checks the calendar again.
    dailyRewards->ClaimPrize(dailyRewards->availableReward);
    UpdateUI();
}

void DailyRewardsInterface::OnClaimPrize(int day) {
    // The range check protects the rewards[day - 1] lookup below, since this method can also be
    // called as an operation with any number.
    if (!dailyRewards || day < 1 || day > static_cast<int>(dailyRewards->rewards.size())) return;
    UIManager* menu = UIManager::ExistingInstance();
    if (!menu) return;
    engine::Handle<DailyRewardsInterface> self(this);
    menu->ShowPopup(UIPopupType::OneButtonPopup, "Congratulation",
                    "You got " + std::to_string(dailyRewards->rewards[day - 1].rwd_Value) + " coins!",
                    {{"OK", [self] {
                          if (self) self->OnCloseRewardsClick();
                      }}});
}

void DailyRewardsInterface::OnCloseRewardsClick() {
    GameConfiguration::PlayButtonSound();
    if (UIManager* menu = UIManager::ExistingInstance()) menu->DismissPopup();
}

void DailyRewardsInterface::OnClosePanel() {
    GameConfiguration::PlayButtonSound();
    if (UIManager* menu = UIManager::ExistingInstance()) menu->DailyRewards(false);
}

void DailyRewardsInterface::OnResetClick() {
    // Hiding the button is not enough, because the operation registered in Fields reaches this
    // method without it.
    if (!DevelopmentControls::Enabled() || !dailyRewards) return;
    dailyRewards->Reset();
    // Reset clears only the stored values, so the members must be derived again before the tiles
    // are drawn.
    dailyRewards->CheckRewards();
    UpdateUI();
}

void DailyRewardsInterface::Advance(double seconds) {
    if (!DevelopmentControls::Enabled() || !dailyRewards) return;
    // This moves the clock of the whole world, so TimedRewards countdowns move with it. One day's
    // advance right after claiming day 3 offers day 4; a second one without a claim goes back to
    // day 1.
    world().system<engine::WallClock>().Advance(seconds);
    dailyRewards->CheckRewards();
    UpdateUI();
}

void DailyRewardsInterface::OnAdvanceDayClick() { Advance(86'400); }
void DailyRewardsInterface::OnAdvanceHourClick() { Advance(3'600); }

void DailyRewardsInterface::Fields(engine::FieldVisitor& v) {
    v.field("txtTimeDue", txtTimeDue);
    v.field("dailyRewardsGroup", dailyRewardsGroup);
    v.op("OnClaimClick", this, &DailyRewardsInterface::OnClaimClick);
    v.op("UpdateUI", this, &DailyRewardsInterface::UpdateUI);
    v.op("OnClaimPrize", this, &DailyRewardsInterface::OnClaimPrize);
    v.op("OnCloseRewardsClick", this, &DailyRewardsInterface::OnCloseRewardsClick);
    v.op("OnClosePanel", this, &DailyRewardsInterface::OnClosePanel);
    v.op("OnResetClick", this, &DailyRewardsInterface::OnResetClick);
    v.op("OnAdvanceDayClick", this, &DailyRewardsInterface::OnAdvanceDayClick);
    v.op("OnAdvanceHourClick", this, &DailyRewardsInterface::OnAdvanceHourClick);
}

}  // namespace game
