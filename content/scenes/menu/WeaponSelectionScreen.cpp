#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"
#include "content/scenes/menu/WeaponSelectionPanel.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace content::menu {

engine::GameObject& BuildWeaponSelectionScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::WeaponSelection, "WEAPONS");
    BuildWeaponSelectionPanel(world, *parts.body);
    // The stage start checks the stored zone's entry itself: reaching this screen is no payment.
    engine::Button& play = MakeWideIconButton(world, "Play", *parts.body, {{1, 0}, {-36, 28}, {300, 80}}, "PLAY",
                                              IconSprite(world, engine::SpriteIcon::Play), palette::Go, 34);
    play.onClick.AddPersistentListener({&root, "PlayStageLevel", "UIManager", {}});
    return *parts.body;
}

}  // namespace content::menu
