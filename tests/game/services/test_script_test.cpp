// The banner-wanting component and its buttons.
#include "game/services/TestScript.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/OfflineAdNetwork.h"
#include "engine/services/ServicesSystem.h"
#include "game/services/AdsManager.h"

namespace game {
namespace {

using engine::World;

struct TestScriptTest : ::testing::Test {
    World world;
    // Declared after `world`, which has to exist before the network can be fetched from it.
    engine::OfflineAdNetwork& net = *world.system<engine::ServicesSystem>().offlineAds();

    void SetUp() override {
        engine::AdScript s = net.script();
        // Lets the banner and both kinds of ad finish loading within the 1.1 s that the tests
        // step.
        s.loadDelay = 0;
        net.setScript(s);
    }
    TestScript& AddTestScript() {
        World::BuildScope scope(world);
        return world.CreateObject("BannerHere").AddComponent<TestScript>();
    }
};

TEST_F(TestScriptTest, AtCreationItBecomesTheCanvasAndBringsBackAHiddenBanner) {
    AdsManager& ads = world.CreateObject("AdsManager").AddComponent<AdsManager>();
    world.StepSeconds(1.1f);
    // Hidden first, so the visible banner at the end can only be the work of the new component.
    ads.HideBanner();
    TestScript& script = AddTestScript();
    EXPECT_EQ(ads.GetCanvas(), &script.gameObject());
    EXPECT_TRUE(net.isBannerVisible());
}

TEST_F(TestScriptTest, ItsButtonsReachTheFacade) {
    world.CreateObject("AdsManager").AddComponent<AdsManager>();
    world.StepSeconds(1.1f);
    TestScript& script = AddTestScript();
    // Hiding comes first because creating the component has already brought up the banner; calling
    // ShowBanner first would change nothing that could be seen.
    script.HideBanner();
    EXPECT_FALSE(net.isBannerVisible());
    script.ShowBanner();
    EXPECT_TRUE(net.isBannerVisible());
    script.ShowInterstitial();
    EXPECT_EQ(net.stats().interstitialsShown, 1);
    world.Step(1 / 60.f);  // the interstitial closes
    script.ShowRewardedAd();
    EXPECT_EQ(net.stats().rewardedVideosShown, 1);
}

// No facade is created in this test, so every button has to cope with its absence.
TEST_F(TestScriptTest, WithoutAFacadeItDoesNothing) {
    TestScript& script = AddTestScript();
    script.ShowBanner();
    script.ShowInterstitial();
    script.ShowRewardedAd();
    world.Step(1 / 60.f);
    // Neither counter can be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(net.stats().interstitialsShown + net.stats().rewardedVideosShown, 0);
    EXPECT_FALSE(net.isBannerVisible());
}

}  // namespace
}  // namespace game
