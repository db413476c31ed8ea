/*
 * Registers the builders of the first two scenes by index and name; only function pointers are
 * passed, so nothing is built here.
 */
#include "content/scenes/StartupAndMenuScenes.h"

#include "content/scenes/MainMenuScene.h"
#include "content/scenes/StartupScene.h"
#include "engine/core/World.h"

namespace content {

void RegisterStartupAndMenuScenes(engine::World& world) {
    world.RegisterScene(0, "Startup", &BuildStartupScene);
    world.RegisterScene(1, "MainMenu", &BuildMainMenuScene);
}

}  // namespace content
