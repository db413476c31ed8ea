#include "content/scenes/MainMenuScene.h"

#include "content/scenes/MenuNotice.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/menu/MenuScreens.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/menu/PlayerProfileAsset.h"
#include "game/menu/UIManager.h"

namespace content {

using engine::GameObject;
using engine::World;

void BuildMainMenuScene(World& world) {
    RegisterMenuSprites(world);
    GameObject& canvas = MakeCanvas(world, "MainCanvas", "MainCanvas");
    // Scaled by height: a phone wider than 16:9 gets more room at the sides, never less height.
    canvas.GetComponent<engine::Canvas>()->matchWidthOrHeight = 1;
    // Added first so the builders can fill its fields; its Awake waits for the build's end.
    game::UIManager& manager = canvas.AddComponent<game::UIManager>();
    if (auto profile = game::LoadPlayerProfileContent()) manager.playerProf = *profile;
    else world.log().error(profile.error());

    menu::BuildMenuBackdrop(world, canvas);
    GameObject& mainBody = menu::BuildMainScreen(world, canvas);
    menu::BuildSettingsScreen(world, canvas, manager);
    menu::BuildUserProfileScreen(world, canvas);
    menu::BuildLevelSelectionScreen(world, canvas);
    menu::BuildWeaponSelectionScreen(world, canvas);
    menu::BuildStoreScreen(world, canvas);
    menu::BuildArsenalScreen(world, canvas);
    menu::BuildPerksScreen(world, canvas);
    menu::BuildZombieUpgradeScreen(world, canvas);
    menu::BuildAchievementsScreen(world, canvas);
    menu::BuildDailyBonusScreen(world, canvas);
    menu::BuildMainScreenActions(world, canvas, mainBody, menu::BuildChestScreen(world, canvas));
    menu::BuildTopBar(world, canvas, manager);
    AddMenuNotice(world, canvas);
    menu::BuildMenuPopup(world, canvas);
    menu::BuildLoadingScreen(world, canvas, manager);
    menu::BuildMenuFocus(world, canvas);
}

}  // namespace content
