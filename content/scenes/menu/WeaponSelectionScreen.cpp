#include "content/scenes/menu/MenuScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreen.h"
#include "content/scenes/menu/WeaponSelectionPanel.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/menu/UIScreen.h"

namespace content::menu {

engine::GameObject& BuildWeaponSelectionScreen(engine::World& world, engine::GameObject& root) {
    ScreenParts parts = MakeScreen(world, root, game::UIScreenType::WeaponSelection, "WEAPONS");
    BuildWeaponSelectionPanel(world, *parts.body);
    // The stage start checks the stored zone's entry itself: reaching this screen is no payment.
    engine::Button& play = MakeWideIconButton(world, "Play", *parts.body, {{1, 0}, {-36, 28}, {300, 80}}, "PLAY",
                                              IconSprite(world, engine::SpriteIcon::Play), palette::Go, 34);
    play.onClick.AddPersistentListener({&root, "PlayStageLevel", "UIManager", {}});
    // Where a zone's entry is paid, for a player who came here from the main screen.
    if (engine::Transform* header = parts.screen->transform().Find("Header")) {
        engine::Button& map = MakeWideIconButton(world, "ZoneMap", header->gameObject(),
                                                 {{1, 0.5f}, {-24, 0}, {210, 50}}, "Zone map",
                                                 IconSprite(world, engine::SpriteIcon::Play), palette::Choice, 21);
        parts.screen->GetComponent<game::UIScreen>()->ButtonToScreenList.push_back(
            {&map, game::UIScreenType::LevelSelection});
    }
    return *parts.body;
}

}  // namespace content::menu
