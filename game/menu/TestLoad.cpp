/*
 * Requests the menu scene from Start and does nothing else.
 */
#include "game/menu/TestLoad.h"

#include "engine/core/World.h"
#include "game/core/GameScenes.h"

namespace game {

void TestLoad::Start() { world().LoadScene(kMenuScene); }

}  // namespace game
