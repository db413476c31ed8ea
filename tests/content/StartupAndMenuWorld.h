#pragma once
// A world with the real start-up and menu scenes and a stand-in gameplay scene (build index 2,
// "Gameplay", holding one object named "GameplayMarker"), taps delivered only through the UI
// system's dispatch, and an ad network that answers loads at once.
#include <gtest/gtest.h>

#include "content/scenes/StartupAndMenuScenes.h"
#include "engine/core/World.h"
#include "engine/services/OfflineAdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/UISystem.h"
#include "tests/content/GreetingAnswers.h"

namespace content::test {

class StartupAndMenuWorld : public ::testing::Test {
protected:
    StartupAndMenuWorld() : net(*world.system<engine::ServicesSystem>().offlineAds()) {
        ui.routeInput = false;
        RegisterStartupAndMenuScenes(world);
        world.RegisterScene(2, "Gameplay", [](engine::World& w) { w.CreateObject("GameplayMarker"); });
        engine::AdScript script = net.script();
        script.loadDelay = 0;
        net.setScript(script);
    }

    /// Makes an interstitial ready before anything asks for one.
    void PrimeInterstitial() {
        net.init("primed");
        net.loadInterstitial();
        net.dispatch();
        ASSERT_TRUE(net.isInterstitialReady());
    }

    /// Steps frames until `scene` is active; the frames it took, or -1 past `maxFrames`.
    int StepUntilScene(int scene, int maxFrames = 10) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            world.Step(kFrame);
            if (world.activeScene() == scene) return frame;
        }
        return -1;
    }

    /// From a fresh installation, through the start-up scene, to the menu; `greeted`: with the
    /// greetings answered beforehand.
    void StartGame(bool greeted = true) {
        if (greeted) zedtest::AnswerTheGreetings(world.store());
        world.LoadScene(0);
        ASSERT_NE(StepUntilScene(1), -1) << "the start-up scene did not reach the menu";
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    engine::World world;
    engine::UISystem& ui = world.system<engine::UISystem>();
    engine::OfflineAdNetwork& net;
};

}  // namespace content::test
