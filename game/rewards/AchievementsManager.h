#pragma once
// The achievements screen: at its first frame, one row per authored achievement under
// `content`, in order, each tied to its counter and to claim flag "AchTaken" + its row index.
// The rows read the key store again whenever it changes, so a claim or a counter that moves
// while the screen is open shows at once.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/rewards/AchievementItem.h"
#include "game/rewards/AchievementTypes.h"

namespace game {

class AchievementsManager : public engine::Component {
    ZED_COMPONENT(AchievementsManager)
public:
    std::vector<AchievementSingle> achievements;
    /// Builds one row under the given parent (the row template).
    std::function<AchievementItem&(engine::GameObject& parent)> item_achievement;
    engine::Handle<engine::GameObject> content;
    /// The running row index.
    int j = 0;
    std::vector<engine::Handle<AchievementItem>> rows;

    void InitAchievementScreen();
    void SetValues(AchievementItem& item, const AchievementSingle& entry);

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    uint64_t seenRevision_ = 0;
};

}  // namespace game
