// The world's services: real-time ad delivery during frames, replaceable implementations.
#include "engine/services/ServicesSystem.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/OfflineAdNetwork.h"
#include "engine/services/OfflineAnalytics.h"
#include "tests/engine/services/RecordingAdListener.h"

namespace engine {
namespace {

// Members are initialised in the order declared, so world must come first and services before
// offline. The offline reference names the network built in at the start; once setAdNetwork has
// replaced that one, a test has to use its own reference instead.
struct ServicesSystemTest : ::testing::Test {
    World world;
    ServicesSystem& services = world.system<ServicesSystem>();
    OfflineAdNetwork& offline = *services.offlineAds();
};

TEST_F(ServicesSystemTest, AdLoadsKeepRunningInRealTimeWhileTheGameIsPaused) {
    AdScript s = offline.script();
    s.loadDelay = 1;
    offline.setScript(s);
    offline.init("key");
    // With the time scale at 0 game time stands still, so the load can finish only on real time.
    world.setTimeScale(0);
    offline.loadInterstitial();
    // 0.9 s falls short of the 1 s delay; the further 0.2 s brings the total to 1.1 s and the ad
    // is ready.
    world.StepSeconds(0.9f);
    EXPECT_FALSE(offline.isInterstitialReady());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(offline.isInterstitialReady());
}

// Notes whether each event arrived inside a world frame.
struct FrameChecker : test::RecordingAdListener {
    World* world = nullptr;
    int outsideFrame = 0;
    void onInterstitialReady() override {
        if (!world->inFrame()) ++outsideFrame;
        // The base class still records the event, so the test can compare the order as well as the
        // timing.
        RecordingAdListener::onInterstitialReady();
    }
};

TEST_F(ServicesSystemTest, EventsAreDeliveredInsideTheWorldsFrame) {
    FrameChecker checker;
    checker.world = &world;
    services.ads().addListener(checker);
    services.ads().init("key");
    services.ads().loadInterstitial();
    // Neither init nor the load request calls the listener directly; both events wait for a frame.
    EXPECT_TRUE(checker.events.empty());
    world.StepSeconds(1);
    EXPECT_EQ(checker.events, (std::vector<std::string>{"rewarded available", "interstitial ready"}));
    EXPECT_EQ(checker.outsideFrame, 0);
    // The checker is a local and dies before the fixture's world, so it has to be unregistered
    // here.
    services.ads().removeListener(checker);
}

TEST_F(ServicesSystemTest, AReplacementNetworkTakesOverTheListeners) {
    test::RecordingAdListener heard;
    services.ads().addListener(heard);
    double now = 0;
    // This clock stays at 0, so only a load delay of 0 can ever fall due.
    auto replacement = std::make_unique<OfflineAdNetwork>([&now] { return now; }, AdScript{.loadDelay = 0});
    // Taken before the move below, which leaves the unique_ptr empty.
    OfflineAdNetwork& next = *replacement;
    services.setAdNetwork(std::move(replacement));
    EXPECT_EQ(&services.ads(), &next);
    EXPECT_TRUE(next.hasListener(heard));
    next.init("key");
    next.loadInterstitial();
    world.Step(1 / 60.f);
    EXPECT_EQ(heard.take(), (std::vector<std::string>{"rewarded available", "interstitial ready"}));
    next.removeListener(heard);
}

TEST_F(ServicesSystemTest, TheBuiltInAnalyticsWritesNoFileUntilTheFrontEndInstallsOne) {
    ASSERT_NE(services.offlineAnalytics(), nullptr);
    EXPECT_TRUE(services.offlineAnalytics()->settings().logPath.empty());
    // The installed analytics is of the offline kind again, so offlineAnalytics() still finds it
    // and its lines can be read.
    services.setAnalytics(std::make_unique<OfflineAnalytics>(OfflineAnalyticsSettings{.logPath = {}}));
    services.analytics().logEvent("login");
    EXPECT_EQ(services.offlineAnalytics()->lines(), std::vector<std::string>{"event login"});
}

}  // namespace
}  // namespace engine
