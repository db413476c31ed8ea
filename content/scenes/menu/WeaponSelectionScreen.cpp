#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"
#include "content/scenes/menu/WeaponSelectionPanel.h"

namespace content::menu {

engine::GameObject& BuildWeaponSelectionScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::WeaponSelection, "WEAPONS");
    BuildWeaponSelectionPanel(world, *parts.body);
    return *parts.body;
}

}  // namespace content::menu
