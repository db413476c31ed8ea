#include "game/menu/TestLoad.h"

#include "engine/core/World.h"

namespace game {

namespace {
constexpr int kMenuSceneIndex = 1;
}  // namespace

void TestLoad::Start() { world().LoadScene(kMenuSceneIndex); }

}  // namespace game
