/*
 * Builds the start-up scene: the canvas, the manager object with its services, and a loading
 * screen under the canvas. The canvas comes first because AdsManager is given a pointer to it.
 */
#include "content/scenes/StartupScene.h"

#include "content/scenes/AdOverlayTemplates.h"
#include "content/scenes/LoadingScreenTemplate.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/World.h"
#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"
#include "game/services/AdsManager.h"

namespace content {

void BuildStartupScene(engine::World& world) {
    engine::GameObject& canvas = MakeCanvas(world, "Canvas", "MainCanvas");

    engine::GameObject& manager = world.CreateObject("GameManager");
    manager.AddComponent<game::GameConfiguration>();
    manager.AddComponent<game::Achievements>();
    manager.AddComponent<game::AdsManager>([&](game::AdsManager& ads) {
        // The key is a string_view, so it is turned into a string of the component's own.
        ads.AppKey = std::string(kAdNetworkAppKey);
        ads.CanvasObj = &canvas;
        ads.Loading = LoadingScreenTemplate();
        ads.AdLoader = AdLoaderTemplate();
        ads.DialogBox = DialogBoxTemplate();
    });
    world.CreateObject("ButtonClick", &manager).AddComponent<engine::AudioSource>([](engine::AudioSource& s) {
        s.clip = engine::SoundLibrary::shared().find("button_click");
        s.playOnAwake = false;
    });

    // A separate instance from the template handed to AdsManager above, which is kept for later
    // loads.
    world.Instantiate(LoadingScreenTemplate(), &canvas.transform(), false);
}

}  // namespace content
