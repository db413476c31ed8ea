#pragma once
// Scene 1, "MainMenu": the menu canvas with its screens (content/scenes/menu, one builder each).
//
//   MainCanvas          Canvas, tag "MainCanvas", UIManager (the ad facade's canvas), MenuFocus
//     Backdrop          sky, moon, skyline and street made by code
//     Main              the main screen: the way to the zone map, bonus and survival, screen tiles
//     LevelSelection    the zone map (NewLevelController), on to WeaponSelection and the start
//     Settings, UserProfile, WeaponSelection, Store, Arsenal, Perks,
//     ZombieUpgrade, Achievements, DailyBonus      the other screens, hidden
//     MenuNotice        the save's notice, only when there is one (MenuNotice.h)
//     TopBar            UITopBar; its ProfileButton panel
//     Dimmer, Popup     the shared popup over its dimmer
//     Loading           the Loading screen: UILoading over everything
//     FocusFrame        the keyboard and gamepad focus
namespace engine {
class World;
}

namespace content {

void BuildMainMenuScene(engine::World& world);

}  // namespace content
