/*
 * Pauses a level in play through the HUD's own "Pause" operation, after a chain of checks that
 * each return false without changing the world.
 */
#include "app/window/FocusPause.h"

#include "engine/core/World.h"
#include "game/gameplay/ZombieUIManager.h"

namespace app {

namespace {

// An empty handle counts as not shown, so it does not block the pause.
bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

bool PauseRunningLevel(engine::World& world) {
    if (world.activeSceneName() != "Gameplay" || world.loadingScene()) return false;
    game::ZombieUIManager* hud = game::ZombieUIManager::instance.get();
    if (!hud || !hud->isActiveAndEnabled() || world.time().timeScale <= 0) return false;
    for (const auto* result : {&hud->gameCmpltPnl, &hud->bonusGameCmpltPnl, &hud->gameFailPnl, &hud->LevelUpScreen,
                               &hud->LootBoxRewardOpen, &hud->pausePnl})
        if (Shown(*result)) return false;
    if (hud->IsComplete) return false;  // the loot box waits for its tap
    // Lives until the function returns, so the call below runs inside it.
    engine::World::FrameRulesScope rules(world);
    // By name, as the pause button reaches it.
    return hud->callOperation("Pause", {}) == engine::CallStatus::Ok;
}

}  // namespace app
