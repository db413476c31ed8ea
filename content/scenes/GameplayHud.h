#pragma once
// The gameplay HUD: a canvas tagged "MainCanvas" named "HUD" carrying ZombieUIManager and
// GetLootBoxReward, with, in drawing order:
//
//   PlayHud       ShieldOverlay (shown while the shield is up),
//                 ZombieCount KillCount EnemyHealth (top), HealthText HealthBar (bottom left),
//                 Drops/ShardsCounter TravelCounter FragmentsCounter BlueprintsCounter,
//                 StartText (bonus countdown, hidden), HeadshotBadge (hides itself after
//                 1.5 s), Warning/LevelText (hides itself after 3 s)      hidden by the loot box
//   Controls      TouchControls under the rest (the on-screen controls, TouchControls.h),
//                 PauseButton (top left), ShieldButton with ShieldCount (top right)
//                                                                         hidden by the loot box
//   GrenadeText   the stored grenades the barrel spends (bottom right)
//   PainFlash     image over the screen with DamageTexture, showing one of the claw pictures
//                 (ClawSprites.h): shown by a blow, its clip "PainFlash" ends by hiding it
//   LoadingCover  the cover screen while the level starts (up as it is built) and when going home
//   PausePanel    Resume, the sound toggle, the sensitivity slider and its value, Restart, Home
//   the result screens (HudResultPanels.h) and, last, LoadingOverlay (UILoading)
//
// Beside the canvas, the hidden root object RewardBox is the loot box (LootBoxStage.h).
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
class World;
}  // namespace engine

namespace game {
class ZombieUIManager;
}

namespace content {

struct GameplayHud {
    engine::GameObject* canvas = nullptr;
    game::ZombieUIManager* manager = nullptr;
    engine::Text* zombieCount = nullptr;
    engine::Text* startText = nullptr;
    engine::Text* healthText = nullptr;
    engine::Slider* healthBar = nullptr;
    engine::Image* painFlash = nullptr;
    /// The pain flash's pictures, by sprite name.
    std::vector<std::string> claws;
    /// Shards, travel points, fragments, blueprints.
    engine::Text* dropCounters[4] = {};
    /// Shown in stage and bonus levels only / in survival levels only (the completion panel's
    /// way home: with or without saving zone progress).
    std::vector<engine::GameObject*> notForSurvival;
    std::vector<engine::GameObject*> survivalOnly;
};

GameplayHud BuildGameplayHud(engine::World& world);

}  // namespace content
