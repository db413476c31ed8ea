#pragma once
// The builders of the menu scene's parts, one file each, so a screen can be filled without
// touching the others. Each adds its part under the menu canvas `root`; the screen builders
// return the screen's body (MenuScreen.h) for its content.
#include "engine/core/math/Vector3.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class UIChestBoxScreen;
class UIManager;
class UITopBar;
}  // namespace game

namespace content::menu {

/// Sky, moon, skyline and street drawn by code; the menu's own random stream places the
/// buildings, so building the menu never moves the world's generator.
void BuildMenuBackdrop(engine::World& world, engine::GameObject& root);

engine::GameObject& BuildMainScreen(engine::World& world, engine::GameObject& root);
engine::GameObject& BuildSettingsScreen(engine::World& world, engine::GameObject& root, game::UIManager& manager);
engine::GameObject& BuildUserProfileScreen(engine::World& world, engine::GameObject& root);
engine::GameObject& BuildLevelSelectionScreen(engine::World& world, engine::GameObject& root);
engine::GameObject& BuildWeaponSelectionScreen(engine::World& world, engine::GameObject& root);
engine::GameObject& BuildStoreScreen(engine::World& world, engine::GameObject& root);
engine::GameObject& BuildArsenalScreen(engine::World& world, engine::GameObject& root);
engine::GameObject& BuildPerksScreen(engine::World& world, engine::GameObject& root);
engine::GameObject& BuildZombieUpgradeScreen(engine::World& world, engine::GameObject& root);
engine::GameObject& BuildAchievementsScreen(engine::World& world, engine::GameObject& root);
engine::GameObject& BuildDailyBonusScreen(engine::World& world, engine::GameObject& root);
/// The loading overlay (screen Loading) with its progress slider; sets manager.loadingScrn.
engine::GameObject& BuildLoadingScreen(engine::World& world, engine::GameObject& root, game::UIManager& manager);

/// The top bar (pnl_Top) with the profile button panel (pnl_UserProfile).
game::UITopBar& BuildTopBar(engine::World& world, engine::GameObject& root, game::UIManager& manager);
/// The chest screen, over the screens and under the popup.
game::UIChestBoxScreen& BuildChestScreen(engine::World& world, engine::GameObject& root);
/// The main screen's row of chests and outbound links, its UIMain and the starter pack offer;
/// `mainBody` is what BuildMainScreen returned.
void BuildMainScreenActions(engine::World& world, engine::GameObject& root, engine::GameObject& mainBody,
                            game::UIChestBoxScreen& chests);
/// The cash the main screen's timed reward pays, and how often.
inline constexpr int kTimedRewardCash = 250;
inline constexpr float kTimedRewardSeconds = 30 * 60;
/// The main screen's timed reward (a TimedRewards button) beside the title.
void BuildTimedRewardButton(engine::World& world, engine::GameObject& mainBody);
/// The dimmer and the shared popup.
void BuildMenuPopup(engine::World& world, engine::GameObject& root);
/// The keyboard and gamepad focus frame.
void BuildMenuFocus(engine::World& world, engine::GameObject& root);

/// The profile pictures, by "profileIcon" index.
inline constexpr int kProfileIconCount = 6;
const char* ProfileIconSprite(engine::World& world, int index);

}  // namespace content::menu
