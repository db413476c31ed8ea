#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"

namespace content::menu {

engine::GameObject& BuildAchievementsScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::Achievements, "ACHIEVEMENTS");
    MakePlacard(world, *parts.body, IconSprite(world, engine::SpriteIcon::Check), "Achievements",
                "Kills, headshots and ranks pay out here once you reach them.", palette::Go);
    return *parts.body;
}

}  // namespace content::menu
