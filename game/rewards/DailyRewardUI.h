#pragma once
// One day's tile of the reward calendar: "Day n", what it pays, and its button, which claims
// the day when it is the one on offer ("CLAIM") and is disabled once claimed ("CLAIMED").
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class DailyRewardsInterface;

class DailyRewardUI : public engine::Component {
    ZED_COMPONENT(DailyRewardUI)
public:
    engine::Handle<engine::Text> txtDay, txtRewardDescription, txtButton;
    engine::Handle<engine::Image> imgBackground, rewardImage;
    engine::Handle<engine::Button> btn_CollectReward;
    engine::Handle<engine::GameObject> obj_ClaimedReward;
    engine::Sprite spr_AvailableReward, spr_UnAvailableReward;
    engine::Color availableColor{0.22f, 0.62f, 0.32f, 1};
    engine::Color claimedColor{0.3f, 0.31f, 0.35f, 1};
    engine::Color waitingColor{0.18f, 0.19f, 0.23f, 1};

    int day = 0;
    int reward = 0;
    std::string rewardDescription;
    bool isClaimed = false;
    bool isAvailable = false;
    /// The panel that claims through ClaimPrize (set when the panel builds the tile).
    engine::Handle<DailyRewardsInterface> panel;

    void Refresh();
    /// Claims the day when it is on offer; otherwise says to come back tomorrow.
    void OnCollectReward();

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
