/*
 * Registers the first component to start as the shared Instance; later ones leave it alone while
 * that handle is set.
 */
#include "game/gameplay/GetLootBoxReward.h"

namespace game {

void GetLootBoxReward::Start() {
    if (!Instance) Instance = this;
}

void GetLootBoxReward::Fields(engine::FieldVisitor& v) {
    v.field("RewardBox", RewardBox);
    v.field("FpsCanvas", FpsCanvas);
    v.field("fpscanvas2", fpscanvas2);
    v.field("fpscanvas3", fpscanvas3);
}

}  // namespace game
