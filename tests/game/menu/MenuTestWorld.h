#pragma once
// A world with the three scenes of the build registered as empty stand-ins (0 start-up,
// 1 "MainMenu", 2 "Gameplay"), an ad network that answers loads at once, and an ad facade that
// survives scene changes on request.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/OfflineAdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "game/services/AdsManager.h"

namespace game::test {

class MenuTestWorld : public ::testing::Test {
protected:
    MenuTestWorld() : net(*world.system<engine::ServicesSystem>().offlineAds()) {
        world.RegisterScene(0, "Startup", [](engine::World&) {});
        world.RegisterScene(1, "MainMenu", [](engine::World&) {});
        world.RegisterScene(2, "Gameplay", [](engine::World&) {});
        engine::AdScript script = net.script();
        script.loadDelay = 0;
        net.setScript(script);
    }

    /// A started facade on an object that survives scene changes, with an interstitial ready.
    AdsManager& ReadyFacade() {
        engine::GameObject& go = world.CreateObject("AdsManager");
        world.DontDestroyOnLoad(go);
        AdsManager& ads = go.AddComponent<AdsManager>();
        world.StepSeconds(1.1f);
        EXPECT_TRUE(net.isInterstitialReady());
        return ads;
    }

    int interstitialsShown() const { return net.stats().interstitialsShown; }

    /// Steps frames until `scene` is active; the number of frames it took, or -1 when it was
    /// not within `maxFrames`.
    int StepUntilScene(int scene, int maxFrames = 10) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            world.Step(kFrame);
            if (world.activeScene() == scene) return frame;
        }
        return -1;
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    engine::World world;
    engine::OfflineAdNetwork& net;
};

}  // namespace game::test
