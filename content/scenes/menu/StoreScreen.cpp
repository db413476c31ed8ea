#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"

namespace content::menu {

engine::GameObject& BuildStoreScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::Store, "STORE");
    MakePlacard(world, *parts.body, GlyphSprite(world, "$"), "The store",
                "Cash, gold and supplies will be on sale here.", palette::Bonus);
    return *parts.body;
}

}  // namespace content::menu
