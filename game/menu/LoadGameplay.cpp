/*
 * Requests the gameplay scene after a delay; Start schedules the call by the name that Fields
 * registers, so keep the two strings the same.
 */
#include "game/menu/LoadGameplay.h"

#include "engine/core/World.h"
#include "game/core/GameScenes.h"

namespace game {

namespace {
constexpr float kDelay = 2.0f;
}  // namespace

void LoadGameplay::Start() { Invoke("LoadGame", kDelay); }

void LoadGameplay::LoadGame() { world().LoadScene(kGameplayScene); }

void LoadGameplay::Fields(engine::FieldVisitor& v) { v.op("LoadGame", this, &LoadGameplay::LoadGame); }

}  // namespace game
