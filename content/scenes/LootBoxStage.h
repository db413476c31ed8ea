#pragma once
// The loot box of a won level, one hidden root object "RewardBox":
//
//   LootBoxStage          a lit plinth far below the arenas (out of the main camera's reach)
//     LootBoxRotator      spins (RotateCube) until the box opens
//       LootBox           LegacyAnimation "Vibrate" (looping, default) and "Crate_Open", posed by
//                         a PoseRig: "Crate" shakes, its "Lid" swings open
//     BoxCamera           draws over the main camera while the loot box shows
//     CameraBoxPosition   the rotation the box camera turns to when the box opens
//   LootBoxCanvas         a canvas over the HUD: title, hint, Skip; LootBoxRewardOpen with the
//                         five reward cards (cash, gold, common shards, rare shards, travel
//                         points), the "?" covers BlankCards, Collect and Claim
//
// Only the buttons catch taps, so a tap anywhere else opens the box. Buttons call
// ZombieUIManager operations on `hud` by name.
#include <vector>

namespace engine {
class GameObject;
class LegacyAnimation;
class Text;
class World;
}  // namespace engine

namespace content {

struct LootBoxStage {
    engine::GameObject* rewardBox = nullptr;
    engine::LegacyAnimation* anim = nullptr;
    engine::GameObject* rotator = nullptr;
    engine::GameObject* boxCamera = nullptr;
    engine::GameObject* cameraBoxPosition = nullptr;
    engine::GameObject* rewardOpen = nullptr;
    std::vector<engine::GameObject*> cards;
    engine::GameObject* blankCards = nullptr;
    engine::GameObject* collect = nullptr;
    engine::GameObject* claim = nullptr;
    engine::Text* cash = nullptr;
    engine::Text* gold = nullptr;
    engine::Text* commonShards = nullptr;
    engine::Text* rareShards = nullptr;
    engine::Text* travelPoints = nullptr;
};

LootBoxStage BuildLootBoxStage(engine::World& world, engine::GameObject& hud);

}  // namespace content
