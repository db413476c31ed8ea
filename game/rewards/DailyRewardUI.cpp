/*
 * Shows one calendar day from the fields its panel fills in before calling Refresh, and passes a
 * press on to that panel. The flags here are a snapshot: the panel destroys its tiles and builds
 * new ones after a claim instead of updating them.
 */
#include "game/rewards/DailyRewardUI.h"

#include "game/core/GameConfiguration.h"
#include "game/menu/UIManager.h"
#include "game/rewards/DailyRewardsInterface.h"

namespace game {

void DailyRewardUI::Awake() {
    if (!btn_CollectReward) return;
    engine::Handle<DailyRewardUI> self(this);
    btn_CollectReward->onClick.AddListener([self] {
        if (self) self->OnCollectReward();
    });
}

void DailyRewardUI::Refresh() {
    if (txtDay) txtDay->text = "Day " + std::to_string(day);
    if (txtRewardDescription) txtRewardDescription->text = rewardDescription;
    if (obj_ClaimedReward) obj_ClaimedReward->SetActive(isClaimed);
    if (imgBackground) {
        imgBackground->sprite = isAvailable ? spr_AvailableReward : spr_UnAvailableReward;
        // Available is tested first, then claimed; a day that is neither gets the waiting colour.
        imgBackground->color = isAvailable ? availableColor : isClaimed ? claimedColor : waitingColor;
    }
    // Only a claimed day disables the button; a waiting day stays pressable and reaches the popup
    // in OnCollectReward.
    if (btn_CollectReward) btn_CollectReward->interactable = !isClaimed;
    if (txtButton) txtButton->text = isClaimed ? "CLAIMED" : isAvailable ? "CLAIM" : "";
}

void DailyRewardUI::OnCollectReward() {
    GameConfiguration::PlayButtonSound();
    // OnClaimClick claims the panel's day on offer and then destroys the tiles, this one included,
    // so nothing may use the tile after that call.
    if (isAvailable) {
        // The claim pays the day itself; the tile adds nothing of its own.
        if (panel) panel->OnClaimClick();
        return;
    }
    if (!UIManager::HasInstance()) return;
    UIManager::Instance()->ShowPopup(UIPopupType::OneButtonPopup, "Sorry",
                                     "You have already claimed today's reward. Please come back tomorrow.",
                                     {{"OK", [] {
                                           if (UIManager::HasInstance()) UIManager::Instance()->DismissPopup();
                                       }}});
}

void DailyRewardUI::Fields(engine::FieldVisitor& v) {
    v.field("day", day);
    v.field("reward", reward);
    v.field("rewardDescription", rewardDescription);
    v.field("isClaimed", isClaimed);
    v.field("isAvailable", isAvailable);
    v.op("Refresh", this, &DailyRewardUI::Refresh);
    v.op("OnCollectReward", this, &DailyRewardUI::OnCollectReward);
}

}  // namespace game
