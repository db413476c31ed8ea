#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"

namespace content::menu {

engine::GameObject& BuildWeaponSelectionScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::WeaponSelection, "WEAPONS");
    MakePlacard(world, *parts.body, GlyphSprite(world, "+"), "Choose your weapons",
                "Unlock, upgrade and equip your guns here before a level.", palette::Accent);
    return *parts.body;
}

}  // namespace content::menu
