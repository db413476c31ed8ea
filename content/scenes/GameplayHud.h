#pragma once
// The gameplay HUD: a canvas tagged "MainCanvas" named "HUD" carrying ZombieUIManager, with
//
//   ZombieCount  KillCount  EnemyHealth            wave and kill counters (top)
//   HealthText   HealthBar (slider, "Fill")        player health (bottom left)
//   GrenadeText  ShieldCount                       owned grenades and shields (bottom right)
//   Drops/ShardsCounter TravelCounter FragmentsCounter BlueprintsCounter   drop counters
//   StartText                                      bonus countdown (hidden)
//   PainFlash    (raw image over the screen, hidden)
//   HeadshotBadge (hides itself after 1.5 s)       Warning/LevelText (hides itself after 3 s)
//   GameCompletePanel  BonusCompletePanel/Kills  GameFailPanel   result panels (hidden)
//   LoadingCover (the cover screen shown while the level starts)
//
// The result panels carry only their titles for now; the HUD and results work fills them.
namespace engine {
class GameObject;
class RawImage;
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
    engine::RawImage* painFlash = nullptr;
    /// Shards, travel points, fragments, blueprints.
    engine::Text* dropCounters[4] = {};
};

GameplayHud BuildGameplayHud(engine::World& world);

}  // namespace content
