#pragma once
// One zombie type's upgrade panel: its level, the cash and shard price of the next level and
// the upgrade button, or "Max Level Reached" once the level is the length of the price list.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/EnemyProfile.h"

namespace game {

class ZombiePageUI;

class ZombieUpgrade : public engine::Component {
    ZED_COMPONENT(ZombieUpgrade)
public:
    static inline const char* kMaxLevelText = "Max Level Reached";

    /// The type's shared profile (Profiles), not a copy.
    EnemyProfile* enemyProfile = nullptr;
    engine::Handle<engine::Text> panelTitle, requiredCashText, requiredShardsText, buttonText, levelText;
    /// The health a zombie of this type has at the level shown.
    engine::Handle<engine::Text> healthText;
    engine::Handle<engine::Image> buttonImage;
    engine::Handle<engine::Button> upgradeButton;
    engine::Handle<ZombiePageUI> zPUI;

    void ConfigureUI();

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
