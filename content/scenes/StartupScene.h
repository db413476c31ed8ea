#pragma once
// Scene 0, the start-up scene:
//
//   GameManager     GameConfiguration, Achievements, AdsManager (survives scene changes)
//     ButtonClick   AudioSource with "button_click" (GameConfiguration::PlayButtonSound)
//   Canvas          Canvas, tag "MainCanvas"; the facade's canvas while this scene lives
//     LoadingScreen from LoadingScreenTemplate(); its Loading loads "MainMenu" at its first frame
//
// The key-store components write the first-run defaults; the facade, carried on the same
// surviving object, stays the live instance for the menu and gameplay scenes, and its `Loading`
// template is the loading screen.
#include <string_view>

namespace engine {
class World;
}

namespace content {

/// The mediation service's application key, a setting of the scene.
inline constexpr std::string_view kAdNetworkAppKey = "zedline-offline";

void BuildStartupScene(engine::World& world);

}  // namespace content
