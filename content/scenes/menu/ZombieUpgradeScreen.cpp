#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"

namespace content::menu {

engine::GameObject& BuildZombieUpgradeScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::ZombieUpgrade, "ZOMBIES");
    MakePlacard(world, *parts.body, IconSprite(world, engine::SpriteIcon::ArrowUp), "Raise the horde",
                "Tougher zombies give more experience. Their upgrades live here.", palette::Accent);
    return *parts.body;
}

}  // namespace content::menu
