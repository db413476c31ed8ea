// The ad facade: start-up, interstitial routines and reloads, rewarded videos and their
// callback, one live instance, subscriptions while enabled, and the loading screen it places.
#include "game/services/AdsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/services/OfflineAdNetwork.h"
#include "engine/services/OfflineAnalytics.h"
#include "engine/services/ServicesSystem.h"
#include "game/services/SceneLoadingScreen.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Prefab;
using engine::Vector3;
using engine::World;

// The loading screen as the facade sees it: it only records what it was asked to load.
class FakeLoadingScreen : public engine::Component, public SceneLoadingScreen {
    ZED_COMPONENT(FakeLoadingScreen)
public:
    std::vector<std::string> loads;
    // Names are stored unchanged and build indices get a leading "#", so LoadScene(1) is recorded
    // as "#1" and can't be mistaken for a scene named "1".
    void LoadScene(std::string SceneName) override { loads.push_back(SceneName); }
    void LoadScene(int SceneIndex) override { loads.push_back("#" + std::to_string(SceneIndex)); }
};

// Non-zero on purpose: under the canvas at x = 100, an overlay that kept its world position would
// end up at local (-100, 0, 5), so comparing with (0, 0, 5) shows that the authored local layout
// survived the reparenting.
const Vector3 kLocalLayout(0, 0, 5);

// The lambda captures `name` as a bare pointer, so the text has to outlive the prefab; the callers
// pass string literals.
Prefab Overlay(const char* name, bool withLoadingScreen = false) {
    return Prefab{name, [name, withLoadingScreen](World& w) -> GameObject& {
                      GameObject& go = w.CreateObject(name);
                      go.transform().setLocalPosition(kLocalLayout);
                      if (withLoadingScreen) go.AddComponent<FakeLoadingScreen>();
                      return go;
                  }};
}

// Declaration order matters: `services`, `net` and `canvas` are references obtained from `world`
// while the fixture is constructed, so `world` has to stay first.
struct AdsManagerTest : ::testing::Test {
    World world;
    engine::ServicesSystem& services = world.system<engine::ServicesSystem>();
    engine::OfflineAdNetwork& net = *services.offlineAds();
    GameObject& canvas = world.CreateObject("Canvas");

    void SetUp() override {
        canvas.transform().setPosition(Vector3(100, 0, 0));
        // With no load delay, the timings measured in these tests are the facade's own waits and
        // not the network's.
        script([](engine::AdScript& s) { s.loadDelay = 0; });
    }
    // Edits a copy of the current script and writes it back, so a test changes one setting and
    // keeps the rest, including the zero delay from SetUp. The parameter is a plain function
    // pointer, so only lambdas without captures fit.
    void script(void (*edit)(engine::AdScript&)) {
        engine::AdScript s = net.script();
        edit(s);
        net.setScript(s);
    }
    AdsManager& AddFacade(const char* name = "AdsManager") {
        World::BuildScope scope(world);
        return world.CreateObject(name).AddComponent<AdsManager>([&](AdsManager& a) {
            a.AppKey = "zedline-offline";
            a.CanvasObj = &canvas;
            a.AdLoader = Overlay("AdLoader");
            a.Loading = Overlay("Loading", true);
        });
    }
    /// A started facade whose first interstitial has loaded.
    AdsManager& StartedFacade() {
        // Steps 1.1 s because the first request goes out one second after the start. The check is
        // an EXPECT since gtest's ASSERT macros need a function that returns void.
        AdsManager& ads = AddFacade();
        world.StepSeconds(1.1f);
        EXPECT_TRUE(net.isInterstitialReady());
        return ads;
    }
    // Counts requests, not successful loads, so failed attempts and retries show up in it too.
    int loads() const { return net.stats().interstitialLoadRequests; }
};

// ---- start ----------------------------------------------------------------------------------

TEST_F(AdsManagerTest, WithConsentTheFirstFrameSetsUpAnalyticsThenStartsTheNetworkWithTheAuthoredKey) {
    world.store().setString("UserConsent", "True");
    AddFacade();
    world.Step(1 / 60.f);
    // Comparing the whole list fixes the order as well as the content: one extra, missing or
    // swapped line fails the test.
    EXPECT_EQ(
        services.offlineAnalytics()->lines(),
        (std::vector<std::string>{"collection enabled", "user_property sign_up_method=Google", "user_id liiu_mniq_893",
                                  "minimum_visit_duration 10", "visit_timeout 1800", "event login"}));
    auto lines = world.log().since(0);
    // Gives the index of the first line with exactly this text, or lines.size() when there is
    // none.
    auto at = [&](const char* text) {
        return std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; }) - lines.begin();
    };
    EXPECT_LT(at("Enabling data collection."), at("Set user properties."));
    // Proves that the second message was found at all. Together with the strict comparison above
    // it also covers the first, whose index has to be smaller still.
    EXPECT_LT(at("Set user properties."), static_cast<long>(lines.size()));
    EXPECT_TRUE(net.initialised());
    EXPECT_EQ(net.appKey(), "zedline-offline");
}

TEST_F(AdsManagerTest, WithoutConsentAnalyticsCollectNothingAndEventsAreDropped) {
    AdsManager& ads = AddFacade();
    world.Step(1 / 60.f);
    ads.SetEvent("OnMainMenu");
    EXPECT_EQ(services.offlineAnalytics()->lines(), (std::vector<std::string>{"collection disabled"}));
    // Refused consent holds back analytics only; the ad network is started either way.
    EXPECT_TRUE(net.initialised());
}

TEST_F(AdsManagerTest, ConsentGivenLaterStartsCollectionOnceAndEventsFollow) {
    AdsManager& ads = AddFacade();
    world.Step(1 / 60.f);
    ads.SetConsent(true);
    // The repeated call is the point of the test: the count of "event login" below has to stay at
    // 1.
    ads.SetConsent(true);
    ads.SetEvent("OnMainMenu");
    // The trailing space belongs to the event name passed in, while the expected line has a single
    // space between name and parameter.
    ads.SetEventWithParam("DailogBox ", "AgePopUp", 0);
    const auto& lines = services.offlineAnalytics()->lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "event login"), 1);
    EXPECT_EQ(lines.back(), "event DailogBox AgePopUp");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "event OnMainMenu"), lines.end());
    ads.SetConsent(false);
    EXPECT_EQ(world.store().getString("UserConsent"), "False");
    // The two keys answer different questions: "UserConsent" holds the latest choice, while
    // "ConsentReceived" still reads "true" after a refusal. The spellings differ in case, and both
    // are compared exactly.
    EXPECT_EQ(world.store().getString("ConsentReceived"), "true");
    ads.SetEvent("ExitYes");
    // The line written by the refusal is still the last one, which shows that "ExitYes" was
    // dropped.
    EXPECT_EQ(services.offlineAnalytics()->lines().back(), "collection disabled");
}

TEST_F(AdsManagerTest, TheAnalyticsIdentityIsASetting) {
    world.store().setString("UserConsent", "True");
    world.CreateObject("AdsManager").AddComponent<AdsManager>([](AdsManager& a) {
        a.AnalyticsUserId = "tester";
        a.SignUpMethod = "Offline";
    });
    world.Step(1 / 60.f);
    const auto& lines = services.offlineAnalytics()->lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "user_id tester"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "user_property sign_up_method=Offline"), lines.end());
}

TEST_F(AdsManagerTest, TheFirstInterstitialAndBannerAreAskedForOneScaledSecondAfterStart) {
    AddFacade();
    // The two steps bracket the wait: nothing at 0.9 s, one request of each kind by 1.1 s.
    world.StepSeconds(0.9f);
    EXPECT_EQ(loads(), 0);
    EXPECT_EQ(net.stats().bannerLoadRequests, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(loads(), 1);
    EXPECT_EQ(net.stats().bannerLoadRequests, 1);
    EXPECT_EQ(net.bannerPosition(), engine::AdBannerPosition::Bottom);
}

TEST_F(AdsManagerTest, RequestsWaitForGameTimeSoAPausedStartAsksForNothing) {
    AddFacade();
    world.setTimeScale(0);
    // Five real seconds pass while game time stands still, well beyond the one second that would
    // otherwise trigger both requests.
    world.StepSeconds(5);
    EXPECT_EQ(loads(), 0);
    EXPECT_EQ(net.stats().bannerLoadRequests, 0);
}

// ---- interstitials ------------------------------------------------------------------------

TEST_F(AdsManagerTest, AnInterstitialOnTheLoadingScreenShowsAndRemovesTheAdLoaderAfterTwoRealSeconds) {
    // Keeps the ad open after it is shown, so that isShowing() and its placement can be inspected.
    script([](engine::AdScript& s) { s.closesAtOnce = false; });
    AdsManager& ads = StartedFacade();
    ads.ShowAdLoader();
    ASSERT_TRUE(ads.LoaderObj);
    EXPECT_EQ(ads.LoaderObj->transform().parent(), &canvas.transform());
    EXPECT_EQ(ads.LoaderObj->transform().localPosition(), kLocalLayout);

    // Time is stopped only now, because the first load in StartedFacade needs game time. From here
    // on the loader can go away only if its wait runs on real time: still there at 1.9 s, gone by
    // 2.1 s.
    world.setTimeScale(0);
    ads.ShowInterstitial("onloading", false);
    ASSERT_TRUE(net.isShowing());
    EXPECT_EQ(net.showing()->placement, engine::kDefaultInterstitialPlacement) << "the routine ignores the placement";
    world.StepSeconds(1.9f);
    EXPECT_TRUE(ads.LoaderObj);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(ads.LoaderObj);
    EXPECT_EQ(world.Find("AdLoader"), nullptr);
}

TEST_F(AdsManagerTest, ASceneSwitchShowsAtOnceWithItsPlacementAndStartsNoRoutine) {
    AdsManager& ads = StartedFacade();
    ads.ShowAdLoader();
    // Taken after ShowAdLoader, so whatever that call may have started is already in the baseline
    // and only ShowInterstitial can change the count.
    const auto routines = world.scheduler().routineCount();
    ads.ShowInterstitial("level_end", true);
    ASSERT_TRUE(net.isShowing());
    EXPECT_EQ(net.showing()->placement, "level_end");
    EXPECT_EQ(world.scheduler().routineCount(), routines);
    // Longer than the two seconds after which the routine would have removed the loader.
    world.StepSeconds(3);
    EXPECT_TRUE(ads.LoaderObj) << "only the routine removes the loader";
}

TEST_F(AdsManagerTest, AnInterstitialRequestWithNothingReadyIsIgnored) {
    script([](engine::AdScript& s) { s.interstitialFill = false; });
    AdsManager& ads = AddFacade();
    // The request at 1 s has failed by now and its retry is not due until 2 s. The routine count
    // is compared without stepping in between, so the waiting retry can't disturb it.
    world.StepSeconds(1.5f);
    const auto routines = world.scheduler().routineCount();
    // Covers both paths, the one through the routine and the direct one for a scene switch.
    for (bool sceneSwitch : {false, true}) ads.ShowInterstitial("", sceneSwitch);
    ads.ShowInterstitialTest("test");
    EXPECT_EQ(world.scheduler().routineCount(), routines);
    world.Step(1 / 60.f);
    EXPECT_EQ(net.stats().interstitialsShown, 0);
}

TEST_F(AdsManagerTest, ClosingAnInterstitialAsksForTheNextOneASecondLater) {
    script([](engine::AdScript& s) { s.closesAtOnce = false; });
    AdsManager& ads = StartedFacade();
    ads.ShowInterstitialTest("menu");
    world.StepSeconds(1.5f);  // the show-succeeded reload is done by now
    // Taken before the close, so the one extra request between 0.9 s and 1.1 s afterwards can only
    // come from the close.
    const int before = loads();
    net.close();
    world.StepSeconds(0.9f);
    EXPECT_EQ(loads(), before);
    world.StepSeconds(0.2f);
    EXPECT_EQ(loads(), before + 1);
}

TEST_F(AdsManagerTest, AFailedLoadIsAskedForAgainEverySecond) {
    script([](engine::AdScript& s) { s.interstitialFill = false; });
    AddFacade();
    // Requests fall at about 1 s, 2 s and 3 s. The checks sit halfway between them, at 1.5 s and
    // 2.5 s, so small timing differences don't change the counts; the third request finds the fill
    // restored and succeeds by 3.5 s.
    world.StepSeconds(1.5f);
    EXPECT_EQ(loads(), 1);
    world.StepSeconds(1);
    EXPECT_EQ(loads(), 2);
    script([](engine::AdScript& s) { s.interstitialFill = true; });
    world.StepSeconds(1);
    EXPECT_TRUE(net.isInterstitialReady());
}

// ---- rewarded videos and the banner --------------------------------------------------------

TEST_F(AdsManagerTest, ARewardedRequestWithNoVideoDoesNothingAndRaisesNothing) {
    // Has to be set before the facade starts, otherwise a video could already be loaded when the
    // request is made.
    script([](engine::AdScript& s) { s.rewardedFill = false; });
    AdsManager& ads = StartedFacade();
    int rewards = 0;
    ads.onRewardedVideoCallBack.add([&](const engine::AdPlacement&) { ++rewards; });
    EXPECT_FALSE(ads.HasRewardedVideo());
    // Limits the log check to lines written after this point, so start-up messages can't affect
    // it.
    const auto mark = world.log().mark();
    ads.ShowRewardedAd();
    world.StepSeconds(1);
    EXPECT_EQ(net.stats().rewardedVideosShown, 0);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(world.log().contains("Reward not given", mark));
}

TEST_F(AdsManagerTest, AnEarnedRewardReachesTheListenersWithItsPlacement) {
    AdsManager& ads = StartedFacade();
    std::vector<std::string> heard;
    ads.onRewardedVideoCallBack.add([&](const engine::AdPlacement& p) { heard.push_back(p.name); });
    ASSERT_TRUE(ads.HasRewardedVideo());
    ads.ShowRewardedAd();
    world.Step(1 / 60.f);
    EXPECT_EQ(heard, std::vector<std::string>{engine::kDefaultRewardedPlacement});
    EXPECT_FALSE(world.log().contains("Reward not given"));
}

struct RewardCase {
    const char* name;
    bool addThrowingListener;
};

// Adds a parameter to the ordinary fixture, so the TEST_P below keeps StartedFacade and the other
// helpers.
class RewardNotGiven : public AdsManagerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardNotGiven, IsLoggedAndTheGameGoesOn) {
    AdsManager& ads = StartedFacade();
    // Both cases end in the same log line: either nobody listens for the reward, or the listener
    // fails. The exception must not escape the facade, or the step below would never finish.
    if (GetParam().addThrowingListener)
        ads.onRewardedVideoCallBack.add([](const engine::AdPlacement&) { throw std::runtime_error("no wallet"); });
    ads.ShowRewardedAd();
    world.Step(1 / 60.f);
    EXPECT_EQ(world.log().count("Reward not given"), 1u);
    world.StepSeconds(1);
    EXPECT_TRUE(ads.HasRewardedVideo()) << "the next video loaded as usual";
}

// The generator supplies the test name suffix; gtest requires these to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AdsManager, RewardNotGiven,
                         ::testing::Values(RewardCase{"WithoutListeners", false},
                                           RewardCase{"WhenAListenerThrows", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, TheBannerIsShownAndHiddenOnRequest) {
    AdsManager& ads = StartedFacade();
    // Without a loaded banner the "not visible" check below would pass for the wrong reason, so
    // the test stops here instead.
    ASSERT_TRUE(net.isBannerLoaded());
    ads.HideBanner();
    EXPECT_FALSE(net.isBannerVisible());
    ads.ShowBanner();
    EXPECT_TRUE(net.isBannerVisible());
}

// ---- one live facade, subscribed while enabled ----------------------------------------------

TEST_F(AdsManagerTest, ASecondFacadeDestroysItselfAndNeverHearsTheNetwork) {
    AdsManager& first = AddFacade("First");
    AdsManager& second = AddFacade("Second");
    EXPECT_EQ(AdsManager::Instance.get(), &first);
    // The second object is only marked as destroyed at this point, so the reference can still be
    // read; after the next step Find no longer returns it.
    EXPECT_TRUE(second.gameObject().isDestroyed());
    EXPECT_EQ(net.listeners().size(), 1u);
    world.Step(1 / 60.f);
    EXPECT_EQ(world.Find("Second"), nullptr);
    EXPECT_EQ(AdsManager::Instance.get(), &first);
    EXPECT_EQ(net.appKey(), "zedline-offline");
}

TEST_F(AdsManagerTest, AFacadeInALaterSceneReplacesOneDestroyedWithTheLastScene) {
    AdsManager& first = AddFacade("First");
    world.Destroy(&first.gameObject());
    // Destruction takes effect with the step, which is why the cleared Instance and the empty
    // listener list are checked after it.
    world.Step(1 / 60.f);
    EXPECT_FALSE(AdsManager::Instance);
    EXPECT_TRUE(net.listeners().empty());
    AdsManager& next = AddFacade("Next");
    EXPECT_EQ(AdsManager::Instance.get(), &next);
    EXPECT_EQ(net.listeners().size(), 1u);
}

TEST_F(AdsManagerTest, ADisabledFacadeHearsNoEventsUntilEnabledAgain) {
    script([](engine::AdScript& s) { s.interstitialFill = false; });
    AdsManager& ads = AddFacade();
    world.StepSeconds(1.5f);
    ads.setEnabled(false);
    EXPECT_TRUE(net.listeners().empty());
    // Requests so far: one at 1 s, then the retry at 2 s, which goes out although the facade was
    // disabled at 1.5 s. That makes `before` 2, and it stays there because disabling removed the
    // listener that would have scheduled another retry.
    world.StepSeconds(1);  // the retry already waiting still asks
    const int before = loads();
    world.StepSeconds(3);
    EXPECT_EQ(loads(), before) << "its failure went unheard, so nothing more was retried";
    ads.setEnabled(true);
    // Starts the chain again by hand: this request fails at once and its retry follows a second
    // later, which gives the two extra requests within 1.5 s.
    ads.LoadInterStitials();
    world.StepSeconds(1.5f);
    EXPECT_EQ(loads(), before + 2) << "heard again: the failure is retried";
}

// ---- scene loading --------------------------------------------------------------------------

TEST_F(AdsManagerTest, LoadingASceneGoesThroughALoadingScreenOnTheCanvas) {
    AdsManager& ads = AddFacade();
    ads.LoadScene("Gameplay");
    ads.LoadScene(1);
    auto screens = world.FindObjectsOfType<FakeLoadingScreen>();
    // Each call makes a screen of its own. This is an ASSERT because the lines below index into
    // the list.
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0]->loads, std::vector<std::string>{"Gameplay"});
    EXPECT_EQ(screens[1]->loads, std::vector<std::string>{"#1"});
    EXPECT_EQ(screens[0]->transform().parent(), &canvas.transform());
    EXPECT_EQ(screens[0]->transform().localPosition(), kLocalLayout);
}

TEST_F(AdsManagerTest, TheLoadSceneOperationTakesANameOrABuildIndex) {
    AdsManager& ads = AddFacade();
    // One value of each kind: the number becomes "#2", the text is passed on as a name, and the
    // boolean fits neither and is only logged.
    const engine::Value args[] = {engine::Value(2), engine::Value("MainMenu"), engine::Value(true)};
    for (const auto& arg : args) ads.callOperation("LoadScene", std::span(&arg, 1));
    std::vector<std::string> loads;
    for (auto* screen : world.FindObjectsOfType<FakeLoadingScreen>())
        loads.insert(loads.end(), screen->loads.begin(), screen->loads.end());
    EXPECT_EQ(loads, (std::vector<std::string>{"#2", "MainMenu"}));
    EXPECT_TRUE(world.log().contains("is neither a scene name nor a build index"));
}

TEST_F(AdsManagerTest, WithoutALoadingScreenTheSceneLoadsDirectlyAndTheGapIsLogged) {
    bool built = false;
    world.RegisterScene(1, "MainMenu", [&](World&) { built = true; });
    AdsManager& ads = AddFacade();
    // Swaps in an overlay without a FakeLoadingScreen, so the facade finds nothing to hand the
    // scene name to.
    ads.Loading = Overlay("Plain");
    ads.LoadScene("MainMenu");
    world.Step(1 / 60.f);
    EXPECT_TRUE(built);
    EXPECT_TRUE(world.log().contains("the Loading template has no loading screen"));
}

TEST_F(AdsManagerTest, ReportedEventsGoNowhere) {
    AdsManager& ads = AddFacade();
    world.Step(1 / 60.f);
    // A copy, not a reference as in other tests: a reference would follow later changes, and the
    // comparison at the end would compare the list with itself.
    const auto lines = services.offlineAnalytics()->lines();
    // No consent is stored here, so neither call may add a line;
    // ConsentGivenLaterStartsCollectionOnceAndEventsFollow shows the same calls being recorded
    // once consent is given.
    ads.SetEvent("OnMainMenu");
    ads.SetEventWithParam("DailogBox ", "RateUsPopUp", 0);
    EXPECT_EQ(services.offlineAnalytics()->lines(), lines);
}

}  // namespace
}  // namespace game
