#pragma once
// Scene 1, "MainMenu": the menu canvas with its screens (content/scenes/menu, one builder each).
//
//   MainCanvas          Canvas, tag "MainCanvas", UIManager (the ad facade's canvas), MenuFocus
//     Backdrop          sky, moon, skyline and street made by code
//     Main              the main screen: stage pickers and start, bonus and survival, screen tiles
//     Settings, UserProfile, LevelSelection, WeaponSelection, Store, Arsenal, Perks,
//     ZombieUpgrade, Achievements, DailyBonus      the other screens, hidden
//     MenuNotice        the save's notice, only when there is one (MenuNotice.h)
//     TopBar            UITopBar; its ProfileButton panel
//     Dimmer, Popup     the shared popup over its dimmer
//     Loading           the Loading screen: UILoading over everything
//     FocusFrame        the keyboard and gamepad focus
#include <array>
#include <string_view>

namespace engine {
class World;
}

namespace content {

/// The zones' names as the launcher shows them, zone 0 first (as content/data/zones.json names them).
inline constexpr std::array<std::string_view, 5> kLauncherZoneNames = {"Street", "Yard", "Warehouse", "Parking",
                                                                       "Graveyard"};
inline constexpr int kLauncherLevelsPerZone = 5;

void BuildMainMenuScene(engine::World& world);

}  // namespace content
