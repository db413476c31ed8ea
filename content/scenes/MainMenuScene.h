#pragma once
// Scene 1, "MainMenu": until the menu screens exist, a launcher of the three level kinds made of
// the real widgets.
//
//   MainCanvas          Canvas, tag "MainCanvas", LevelLauncher (the ad facade's canvas)
//     Backdrop          full-screen Image
//     Panel             Image
//       Title, Subtitle, StageHeader      Text
//       Zones           Zone0 … Zone4: Button → LevelLauncher.SelectZone(z)
//       Levels          Level0 … Level4: Button → LevelLauncher.SelectLevel(l)
//       Selection       Text: LevelLauncher.txt_Selection
//       PlayStage       Button → LevelLauncher.PlayStage
//       PlayBonus       Button → LevelLauncher.PlayBonus, with its caption
//       PlaySurvival    Button → LevelLauncher.PlaySurvival, with its caption
//     Settings          the settings button and panel (SettingsPanel.h)
//     MenuNotice        the save's notice, only when there is one (MenuNotice.h)
//     LoadingOverlay    inactive; full-screen Image, UILoading (LevelLauncher.loadingPnl)
//       Label           Text "Loading..."
//       Progress        Slider: UILoading.slider_Loading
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
