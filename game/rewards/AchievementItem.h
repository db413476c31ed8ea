#pragma once
// One row of the achievements screen: its text, a progress bar, the counts and a claim button
// that pays the row's reward once. A row is done only once its counter is above the target.
//
// The claim reads the stored flag and counter when pressed, not the state the row showed, and
// sets the flag and pays in one call, so both land in the same frame's commit: a second press,
// or a restart at any moment, can neither pay twice nor lose the claim.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/rewards/AchievementTypes.h"

namespace game {

class AchievementItem : public engine::Component {
    ZED_COMPONENT(AchievementItem)
public:
    engine::Sprite goldImage, cashImage;
    engine::Handle<engine::Text> achievmt_txt;
    engine::Handle<engine::Slider> sldr;
    engine::Handle<engine::Button> claimReward;
    engine::Handle<engine::Text> claimLabel;
    engine::Handle<engine::Text> totalTxt, countTxt;
    engine::Handle<engine::Image> rewardImg;
    int index = 0;
    int totalCount = 1;
    AchievementRewardType type = AchievementRewardType::Cash;
    AchievementType achievement_type = AchievementType::Headshot;
    int rewardAmount = 0;

    /// "AchTaken" + `row`.
    static std::string ClaimedKey(int row);
    bool IsClaimed() const;
    /// The counter's stored value is above the target.
    bool IsDone() const;

    void Init(AchievementRewardType t, AchievementType a, int rewAmt, int i, int tc);
    /// Shows progress and the claim state from the key store.
    void Refresh();
    void claimRewardClicked();
    /// Disables the claim button and stores the claim.
    void ResetValues();

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
