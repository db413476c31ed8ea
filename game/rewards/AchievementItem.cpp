/*
 * Shows one achievement's progress and pays its reward. Init fills the row and ends in Refresh,
 * which draws the counter and the claim state from the key store. A press on the claim button
 * checks that state again, marks the row as claimed, credits the wallet and redraws.
 */
#include "game/rewards/AchievementItem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/core/Achievements.h"
#include "game/economy/Wallet.h"
#include "game/menu/ButtonAvailability.h"

namespace game {

// Claims are stored by row number, so a row must keep its number: reordering the rows would hand
// old claims to other achievements.
std::string AchievementItem::ClaimedKey(int row) { return Achievements::achievementAvailedKey + std::to_string(row); }

bool AchievementItem::IsClaimed() const { return Achievements::GetIntegerGameKeyValue(ClaimedKey(index)) != 0; }

bool AchievementItem::IsDone() const {
    const std::string key = CounterKey(achievement_type);
    // With a target of 10, a counter of 10 is not done yet and 11 is.
    return !key.empty() && Achievements::GetIntegerGameKeyValue(key) > totalCount;
}

void AchievementItem::Init(AchievementRewardType t, AchievementType a, int rewAmt, int i, int tc) {
    index = i;
    // The minimum of 1 keeps Refresh from dividing by zero.
    totalCount = std::max(1, tc);
    type = t;
    achievement_type = a;
    rewardAmount = rewAmt;
    // The amount is written before Refresh, which replaces it with "Claimed" on a claimed row.
    if (claimLabel) claimLabel->text = std::to_string(rewAmt);
    if (rewardImg) rewardImg->sprite = t == AchievementRewardType::Cash ? cashImage : goldImage;
    if (totalTxt) totalTxt->text = std::to_string(totalCount);
    Refresh();
}

void AchievementItem::Refresh() {
    const std::string key = CounterKey(achievement_type);
    if (key.empty()) return;
    const int progress = std::max(0, Achievements::GetIntegerGameKeyValue(key));
    const bool done = progress > totalCount;
    if (countTxt) countTxt->text = std::to_string(done ? totalCount : progress);
    // At 10 of 10 the bar is already full while the claim button stays off; at 11 the count still
    // reads 10.
    if (sldr)
        sldr->setValue(done ? 1.0f : std::min(1.0f, static_cast<float>(progress) / static_cast<float>(totalCount)));
    if (claimReward) SetAvailable(*claimReward, done && !IsClaimed());
    if (claimLabel && IsClaimed()) claimLabel->text = "Claimed";
}

void AchievementItem::claimRewardClicked() {
    Achievements::PlayButtonSound();
    if (!IsClaimed() && IsDone()) {
        ResetValues();
        Wallet::Credit(RewardKey(type), rewardAmount);
    }
    Refresh();
}

void AchievementItem::ResetValues() {
    if (claimReward) SetAvailable(*claimReward, false);
    Achievements::SetIntegerGameKeyValue(ClaimedKey(index), 1);
}

void AchievementItem::Start() {
    if (claimReward) claimReward->onClick.AddListener([this] { claimRewardClicked(); });
}

void AchievementItem::Fields(engine::FieldVisitor& v) {
    v.field("achievmt_txt", achievmt_txt);
    v.field("sldr", sldr);
    v.field("claimReward", claimReward);
    v.field("totalTxt", totalTxt);
    v.field("countTxt", countTxt);
    v.field("rewardImg", rewardImg);
    v.field("index", index);
    v.field("totalCount", totalCount);
    v.field("rewardAmount", rewardAmount);
    v.op("claimRewardClicked", this, &AchievementItem::claimRewardClicked);
    v.op("ResetValues", this, &AchievementItem::ResetValues);
}

}  // namespace game
