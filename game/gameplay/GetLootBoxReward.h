#pragma once
// The loot box scene of a won level and the HUD canvases it replaces while it shows; the HUD
// (ZombieUIManager) shows and hides them. The live one is `Instance`, registered at its first
// frame when none is set, so its object must be active when the scene starts.
#include "engine/core/Component.h"

namespace game {

class GetLootBoxReward : public engine::Component {
    ZED_COMPONENT(GetLootBoxReward)
public:
    static inline engine::Handle<GetLootBoxReward> Instance;

    /// The loot box: its 3D stage, box camera and card panel.
    engine::Handle<engine::GameObject> RewardBox;
    engine::Handle<engine::GameObject> FpsCanvas;
    /// Hidden while the loot box shows.
    engine::Handle<engine::GameObject> fpscanvas2, fpscanvas3;

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
