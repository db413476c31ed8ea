#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"

namespace content::menu {

engine::GameObject& BuildArsenalScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::Arsenal, "ARSENAL");
    MakePlacard(world, *parts.body, GlyphSprite(world, "#"), "The arsenal",
                "Every gun you can buy, with its damage, clip and range.", palette::Choice);
    return *parts.body;
}

}  // namespace content::menu
