#pragma once
// The result screens of the gameplay HUD, all hidden, each a modal card over a dimmed screen:
//
//   Results                   holds the two stage-result panels and the figures they share
//     GameCompletePanel       zone, mission, player level, mission number, kills, gold;
//                             Double reward (video), Continue (saves the progress; stage
//                             levels) or Home (survival), Replay
//     GameFailPanel           Watch video, Retry, Home
//     SharedFigures           headshot bonus, health bonus, total cash: both panels show them
//                             on the same rows, since the HUD writes one set of these texts
//   BonusCompletePanel        kills, cash, gold; Home
//   LevelUpScreen             rank-up cash and gold, its sound on a clip event, OK; hides
//                             itself after a while
//   LoadingOverlay            the loading overlay (UILoading) the panels leave through
//
// Buttons call ZombieUIManager operations on `hud` by name.
namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace content {

struct HudResults {
    engine::GameObject* complete = nullptr;
    engine::Text* rank = nullptr;
    engine::Text* missionNumber = nullptr;
    engine::Text* kills = nullptr;
    engine::Text* gold = nullptr;
    engine::Text* zone = nullptr;
    engine::Text* mission = nullptr;
    /// The completion panel's way out that saves the progress (stage levels) and the plain
    /// one (survival); the scene switches between them by level type.
    engine::GameObject* saveAndHome = nullptr;
    engine::GameObject* plainHome = nullptr;

    engine::Text* headshotBonus = nullptr;
    engine::Text* healthBonus = nullptr;
    engine::Text* totalCash = nullptr;

    engine::GameObject* failed = nullptr;

    engine::GameObject* bonus = nullptr;
    engine::Text* bonusKills = nullptr;
    engine::Text* bonusCash = nullptr;
    engine::Text* bonusGold = nullptr;

    engine::GameObject* levelUp = nullptr;
    engine::Text* levelUpCash = nullptr;
    engine::Text* levelUpGold = nullptr;

    engine::GameObject* loading = nullptr;
};

/// Builds the result screens as the last children of `hud` (so they draw over the HUD) and
/// wires their buttons to it.
HudResults BuildHudResults(engine::World& world, engine::GameObject& hud);

}  // namespace content
