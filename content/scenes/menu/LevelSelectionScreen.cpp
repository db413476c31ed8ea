#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"

namespace content::menu {

engine::GameObject& BuildLevelSelectionScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::LevelSelection, "LEVELS");
    MakePlacard(world, *parts.body, IconSprite(world, engine::SpriteIcon::Play), "The zone map",
                "Zones and their levels open here as you rise in level. Until then, start a stage from the main screen.", palette::Go);
    return *parts.body;
}

}  // namespace content::menu
