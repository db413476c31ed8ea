/*
 * Registers start-up and menu scenes before gameplay; keep this order, it matches the build list.
 */
#include "content/scenes/AllScenes.h"

#include "content/scenes/GameplayScene.h"
#include "content/scenes/StartupAndMenuScenes.h"

namespace content {

void RegisterAllScenes(engine::World& world) {
    RegisterStartupAndMenuScenes(world);
    RegisterScenes(world);
}

}  // namespace content
