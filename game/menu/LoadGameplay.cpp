#include "game/menu/LoadGameplay.h"

#include "engine/core/World.h"

namespace game {

namespace {
constexpr int kGameplaySceneIndex = 2;
constexpr float kDelay = 2.0f;
}  // namespace

void LoadGameplay::Start() { Invoke("LoadGame", kDelay); }

void LoadGameplay::LoadGame() { world().LoadScene(kGameplaySceneIndex); }

void LoadGameplay::Fields(engine::FieldVisitor& v) { v.op("LoadGame", this, &LoadGameplay::LoadGame); }

}  // namespace game
