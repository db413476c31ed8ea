#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"

namespace content::menu {

engine::GameObject& BuildPerksScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::Perks, "PERKS");
    MakePlacard(world, *parts.body, IconSprite(world, engine::SpriteIcon::Star), "Player perks",
                "Health, armour and grenade perks bought with your earnings.", palette::Survival);
    return *parts.body;
}

}  // namespace content::menu
