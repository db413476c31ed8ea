// The offline ad network: fill, delays, failures, how videos end, and the order of events.
#include "engine/services/OfflineAdNetwork.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/services/RecordingAdListener.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

// Drives the network with a hand-moved clock, so delays pass without waiting. Each test makes its
// requests and then calls after, which moves the clock, dispatches once and returns the lines
// heard in that step.
struct OfflineAdNetworkTest : ::testing::Test {
    // Declared before net, so that it already has its value when the network is built with a clock
    // that reads it.
    double now = 0;
    // The lambda holds the fixture's address, so each reading sees the current value of now and
    // not a copy from construction.
    OfflineAdNetwork net{[this] { return now; }, Instant()};
    test::RecordingAdListener heard;

    static AdScript Instant() {
        AdScript s;
        s.loadDelay = 0;
        return s;
    }
    void SetUp() override { net.addListener(heard); }
    /// Lets `seconds` of real time pass, then delivers what is due.
    Events after(double seconds) {
        now += seconds;
        net.dispatch();
        return heard.take();
    }
    // Edits a copy of the current script and writes it back, so settings changed earlier in the
    // test stay in force. The plain function pointer accepts only lambdas without captures.
    void script(void (*edit)(AdScript&)) {
        AdScript s = net.script();
        edit(s);
        net.setScript(s);
    }
    /// Started, with the first rewarded video in stock and the events heard so far dropped.
    void start() {
        net.init("app-key");
        // This brings in the first rewarded video only when the load delay is zero. Tests that set
        // a delay beforehand have to let it pass themselves, or the video's event turns up among
        // the ones they check.
        after(0);
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The "interstitial
    // ready" line is taken and dropped here, so later checks start from an empty list.
    void loadInterstitial() {
        net.loadInterstitial();
        after(0);
        ASSERT_TRUE(net.isInterstitialReady());
    }
};

// ---- loading ------------------------------------------------------------------------------

TEST_F(OfflineAdNetworkTest, AnInterstitialIsReadyOnceTheLoadDelayHasPassedInRealTime) {
    script([](AdScript& s) { s.loadDelay = 2; });
    start();
    after(2);  // the rewarded video's own load
    net.loadInterstitial();
    // The request is made at time 2 with a delay of 2, so it is due at 4: nothing has arrived at
    // 3.9, and the ad is ready at 4.0.
    EXPECT_EQ(after(1.9), Events{});
    EXPECT_FALSE(net.isInterstitialReady());
    EXPECT_EQ(after(0.1), Events{"interstitial ready"});
    EXPECT_TRUE(net.isInterstitialReady());
}

TEST_F(OfflineAdNetworkTest, WithoutFillALoadFailsAndNothingBecomesReady) {
    script([](AdScript& s) { s.interstitialFill = false; });
    start();
    net.loadInterstitial();
    EXPECT_EQ(after(0), (Events{"interstitial load failed " + std::to_string(AdErrorCode::NoFill)}));
    EXPECT_FALSE(net.isInterstitialReady());
}

TEST_F(OfflineAdNetworkTest, FillIsDecidedWhenTheLoadCompletesNotWhenItIsAsked) {
    script([](AdScript& s) { s.loadDelay = 1; });
    start();
    after(1);
    net.loadInterstitial();
    after(0.5);
    script([](AdScript& s) { s.interstitialFill = false; });
    EXPECT_EQ(after(0.5), (Events{"interstitial load failed " + std::to_string(AdErrorCode::NoFill)}));
}

// Without init, requests are still answered through dispatch, in the order they were made, instead
// of being dropped silently. No rewarded video comes in either, because init is what starts its
// load.
TEST_F(OfflineAdNetworkTest, RequestsBeforeInitialisationFailToLoad) {
    net.loadInterstitial();
    net.loadBanner(AdBannerSize::Banner, AdBannerPosition::Bottom);
    const std::string code = std::to_string(AdErrorCode::NotInitialised);
    EXPECT_EQ(after(0), (Events{"interstitial load failed " + code, "banner load failed " + code}));
    EXPECT_FALSE(net.isRewardedVideoAvailable());
}

// The two requests share one load and one event, while the statistics count both, so that counter
// measures requests and not answers.
TEST_F(OfflineAdNetworkTest, ASecondLoadWhileOneIsUnderwayGetsNoAnswerOfItsOwn) {
    start();
    net.loadInterstitial();
    net.loadInterstitial();
    EXPECT_EQ(after(0), Events{"interstitial ready"});
    EXPECT_EQ(net.stats().interstitialLoadRequests, 2);
}

// The constructor replaces such delays with zero. An infinite delay would not come due at any
// time, and comparisons with NaN are false, so neither could serve as a deadline.
TEST_F(OfflineAdNetworkTest, ANegativeOrNonFiniteLoadDelayReadsAsNone) {
    for (float delay : {-3.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        OfflineAdNetwork fresh([this] { return now; }, AdScript{.loadDelay = delay});
        EXPECT_EQ(fresh.script().loadDelay, 0.0f) << delay;
    }
}

// ---- interstitials ------------------------------------------------------------------------

TEST_F(OfflineAdNetworkTest, ShowingAnInterstitialHeadlessOpensSucceedsAndClosesInThatOrder) {
    start();
    loadInterstitial();
    net.showInterstitial("onloading");
    EXPECT_TRUE(heard.events.empty()) << "events arrive with the next dispatch, never inside the call";
    // State changes inside the call while the events wait: until the next dispatch the ad already
    // counts as showing and is no longer in stock. The dispatch then delivers all three events and
    // clears the showing state, because this script closes ads at once.
    ASSERT_TRUE(net.isShowing());
    EXPECT_EQ(net.showing()->placement, "onloading");
    EXPECT_FALSE(net.isInterstitialReady()) << "a shown ad is used up";
    EXPECT_EQ(after(0), (Events{"interstitial opened", "interstitial show succeeded", "interstitial closed"}));
    EXPECT_FALSE(net.isShowing());
}

TEST_F(OfflineAdNetworkTest, AShowWithoutPlacementUsesTheDefaultOne) {
    start();
    loadInterstitial();
    net.showInterstitial("");
    // Read before any dispatch, since the ad closes at the next one and takes its record with it.
    ASSERT_TRUE(net.isShowing());
    EXPECT_EQ(net.showing()->placement, kDefaultInterstitialPlacement);
    EXPECT_EQ(net.showing()->kind, AdKind::Interstitial);
}

TEST_F(OfflineAdNetworkTest, AFailingShowReportsItAndKeepsTheAdReady) {
    start();
    loadInterstitial();
    // Set only after the load, so that the show is the one step that can fail. A failed show does
    // not use up the loaded ad.
    script([](AdScript& s) { s.showFails = true; });
    net.showInterstitial("");
    EXPECT_EQ(after(0), (Events{"interstitial show failed " + std::to_string(AdErrorCode::ShowFailed)}));
    EXPECT_TRUE(net.isInterstitialReady());
    EXPECT_FALSE(net.isShowing());
}

// Starting stocks only a rewarded video, so there is no interstitial to show. The failure carries
// the NoFill code, and the shown counter does not move.
TEST_F(OfflineAdNetworkTest, ShowingWithNothingReadyFails) {
    start();
    net.showInterstitial("");
    EXPECT_EQ(after(0), (Events{"interstitial show failed " + std::to_string(AdErrorCode::NoFill)}));
    EXPECT_EQ(net.stats().interstitialsShown, 0);
}

// With closesAtOnce off, time alone does not end the ad: 30 seconds bring the opening events and
// nothing more. A click is reported but leaves the ad open.
TEST_F(OfflineAdNetworkTest, InAWindowTheAdStaysOnScreenUntilItsCloseControlIsUsed) {
    script([](AdScript& s) { s.closesAtOnce = false; });
    start();
    loadInterstitial();
    net.showInterstitial("");
    EXPECT_EQ(after(30), (Events{"interstitial opened", "interstitial show succeeded"}));
    EXPECT_TRUE(net.isShowing());
    net.click();
    EXPECT_EQ(after(0), Events{"interstitial clicked"});
    net.close();
    // The second close has nothing left to act on, so only one closed event follows.
    net.close();
    EXPECT_EQ(after(0), Events{"interstitial closed"});
    EXPECT_FALSE(net.isShowing());
}

// Interstitials and rewarded videos share one screen. The refused video reports its failure
// through its own callback, stays in stock and leaves the ad on screen untouched.
TEST_F(OfflineAdNetworkTest, NothingElseShowsWhileAnAdIsOnScreen) {
    script([](AdScript& s) { s.closesAtOnce = false; });
    start();
    loadInterstitial();
    net.showInterstitial("first");
    net.showRewardedVideo("");
    const std::string code = std::to_string(AdErrorCode::AlreadyShowing);
    EXPECT_EQ(after(0), (Events{"interstitial opened", "interstitial show succeeded", "rewarded show failed " + code}));
    EXPECT_TRUE(net.isRewardedVideoAvailable());
    EXPECT_EQ(net.showing()->placement, "first");
}

// ---- rewarded videos ----------------------------------------------------------------------

TEST_F(OfflineAdNetworkTest, ARewardedVideoBecomesAvailableByItselfAfterStarting) {
    script([](AdScript& s) { s.loadDelay = 1; });
    net.init("app-key");
    // No load call is made for the video: init alone starts it, and with a delay of 1 it is due
    // after the second half second.
    EXPECT_EQ(after(0.5), Events{});
    EXPECT_EQ(after(0.5), Events{"rewarded available"});
    EXPECT_TRUE(net.isRewardedVideoAvailable());
    EXPECT_EQ(net.appKey(), "app-key");
}

// The ending lists only what follows "rewarded started", since the events before it are the same
// in all cases.
struct VideoEndCase {
    const char* name;
    bool skip;
    bool rewardAfterClose;
    Events ending;
};

// The first base brings the fixture's network and helpers, the second gives access to GetParam.
class RewardedVideoEnds : public OfflineAdNetworkTest, public ::testing::WithParamInterface<VideoEndCase> {};

TEST_P(RewardedVideoEnds, EventsFollowTheScriptedEnding) {
    const VideoEndCase& c = GetParam();
    // The script helper cannot be used here, because a lambda that captures the case does not
    // convert to its function pointer.
    AdScript s = net.script();
    s.skip = c.skip;
    s.rewardAfterClose = c.rewardAfterClose;
    net.setScript(s);
    start();
    net.showRewardedVideo("double");
    // The unavailable event comes right after opening because the only video in stock is now in
    // use.
    Events expected{"rewarded opened", "rewarded unavailable", "rewarded started"};
    expected.insert(expected.end(), c.ending.begin(), c.ending.end());
    EXPECT_EQ(after(0), expected);
    EXPECT_EQ(after(0), Events{"rewarded available"}) << "the next video loads after the close";
}

// A skipped video gives neither the ended event nor a reward, so the reward order has no effect in
// the last case. The lambda supplies the suffix of each test's name, as in
// OfflineAds/RewardedVideoEnds.EventsFollowTheScriptedEnding/Skipped.
INSTANTIATE_TEST_SUITE_P(
    OfflineAds, RewardedVideoEnds,
    ::testing::Values(
        VideoEndCase{"RewardThenClose", false, false, {"rewarded ended", "rewarded double", "rewarded closed"}},
        VideoEndCase{"CloseThenReward", false, true, {"rewarded ended", "rewarded closed", "rewarded double"}},
        VideoEndCase{"Skipped", true, false, {"rewarded closed"}},
        VideoEndCase{"SkippedIgnoresRewardOrder", true, true, {"rewarded closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfflineAdNetworkTest, TheRewardRecordNamesThePlacementAndWhatItPays) {
    script([](AdScript& s) {
        s.rewardName = "Gold";
        s.rewardAmount = 25;
    });
    start();
    net.showRewardedVideo("");
    after(0);
    EXPECT_EQ(heard.lastReward.name, kDefaultRewardedPlacement);
    EXPECT_EQ(heard.lastReward.rewardName, "Gold");
    EXPECT_EQ(heard.lastReward.rewardAmount, 25);
}

// Skip is switched on only after the video has been on screen for 60 seconds, and it still cancels
// the ended event and the reward. The setting therefore counts at the close, not at the show.
TEST_F(OfflineAdNetworkTest, AWindowedVideoEndsOnlyWhenClosedAndTheSkipIsReadAtThatMoment) {
    script([](AdScript& s) { s.closesAtOnce = false; });
    start();
    net.showRewardedVideo("");
    EXPECT_EQ(after(60), (Events{"rewarded opened", "rewarded unavailable", "rewarded started"}));
    script([](AdScript& s) { s.skip = true; });
    net.close();
    EXPECT_EQ(after(0), Events{"rewarded closed"});
}

TEST_F(OfflineAdNetworkTest, RewardedFillFollowsTheScriptAtOnce) {
    script([](AdScript& s) { s.rewardedFill = false; });
    start();
    EXPECT_FALSE(net.isRewardedVideoAvailable());
    net.showRewardedVideo("");
    EXPECT_EQ(after(0), (Events{"rewarded show failed " + std::to_string(AdErrorCode::NoFill)}));

    script([](AdScript& s) { s.rewardedFill = true; });
    EXPECT_EQ(after(0), Events{"rewarded available"});
    script([](AdScript& s) { s.rewardedFill = false; });
    // Checked before dispatching: the query follows the new script immediately, while listeners
    // hear of the change only at the next dispatch.
    EXPECT_FALSE(net.isRewardedVideoAvailable());
    EXPECT_EQ(after(0), Events{"rewarded unavailable"});
}

// As with interstitials, a show that fails does not consume the video, so it can be tried again
// without another load.
TEST_F(OfflineAdNetworkTest, AFailingVideoShowKeepsTheVideoAvailable) {
    start();
    script([](AdScript& s) { s.showFails = true; });
    net.showRewardedVideo("");
    EXPECT_EQ(after(0), (Events{"rewarded show failed " + std::to_string(AdErrorCode::ShowFailed)}));
    EXPECT_TRUE(net.isRewardedVideoAvailable());
}

// ---- banner -------------------------------------------------------------------------------

TEST_F(OfflineAdNetworkTest, TheBannerAppearsWhenLoadedUnlessHidden) {
    script([](AdScript& s) { s.loadDelay = 1; });
    start();
    after(1);
    // Hiding comes before the load and is remembered, so the banner loads without appearing.
    // displayBanner then shows it without a new load or a dispatch.
    net.hideBanner();
    net.loadBanner(AdBannerSize::Banner, AdBannerPosition::Bottom);
    EXPECT_EQ(after(1), Events{"banner loaded"});
    EXPECT_TRUE(net.isBannerLoaded());
    EXPECT_FALSE(net.isBannerVisible());
    net.displayBanner();
    EXPECT_TRUE(net.isBannerVisible());
    EXPECT_EQ(net.bannerPosition(), AdBannerPosition::Bottom);
}

// Asking for the banner to be displayed does not help when nothing was loaded: visibility needs
// both a loaded banner and one that is not hidden.
TEST_F(OfflineAdNetworkTest, WithoutBannerFillTheBannerFailsToLoadAndStaysInvisible) {
    script([](AdScript& s) { s.bannerFill = false; });
    start();
    net.loadBanner(AdBannerSize::Banner, AdBannerPosition::Bottom);
    net.displayBanner();
    EXPECT_EQ(after(0), (Events{"banner load failed " + std::to_string(AdErrorCode::NoFill)}));
    EXPECT_FALSE(net.isBannerVisible());
}

// One tap yields three events in a single dispatch. Once hidden, the banner ignores taps even
// though it has been loaded.
TEST_F(OfflineAdNetworkTest, TappingTheVisibleBannerPresentsAndDismissesItsScreen) {
    start();
    net.loadBanner(AdBannerSize::Banner, AdBannerPosition::Bottom);
    after(0);
    net.clickBanner();
    EXPECT_EQ(after(0), (Events{"banner clicked", "banner screen presented", "banner screen dismissed"}));
    net.hideBanner();
    net.clickBanner();
    EXPECT_EQ(after(0), Events{});
}

// ---- listeners ----------------------------------------------------------------------------

// Reloads from inside the failure event, as a facade's handler might.
struct Reloader : AdListener {
    AdNetwork* net = nullptr;
    int failures = 0;
    void onInterstitialLoadFailed(const AdError&) override {
        ++failures;
        net->loadInterstitial();
    }
};

// With no fill and no delay, each failure at once causes a new request. Answering that request
// within the same dispatch would go on without end, so each dispatch must produce exactly one
// failure.
TEST_F(OfflineAdNetworkTest, ARequestMadeInsideAnEventIsAnsweredAtTheNextDispatch) {
    script([](AdScript& s) { s.interstitialFill = false; });
    start();
    Reloader reloader;
    reloader.net = &net;
    net.addListener(reloader);
    net.loadInterstitial();
    after(0);
    EXPECT_EQ(reloader.failures, 1);
    after(0);
    EXPECT_EQ(reloader.failures, 2);
}

// Leaves the network at its first event and takes another listener with it.
struct Leaver : AdListener {
    AdNetwork* net = nullptr;
    AdListener* other = nullptr;
    int heard = 0;
    void onInterstitialOpened() override {
        ++heard;
        net->removeListener(*this);
        net->removeListener(*other);
    }
    void onInterstitialClosed() override { ++heard; }
};

TEST_F(OfflineAdNetworkTest, AListenerRemovedDuringAnEventHearsNothingMore) {
    start();
    loadInterstitial();
    Leaver leaver;
    leaver.net = &net;
    leaver.other = &heard;
    // SetUp registered the recorder first. Removing it and adding it again puts it behind the
    // leaver, so the leaver hears the opening first and can remove it before its turn.
    net.removeListener(heard);
    net.addListener(leaver);
    net.addListener(heard);
    net.showInterstitial("");
    after(0);
    EXPECT_EQ(leaver.heard, 1);
    EXPECT_EQ(heard.events, Events{}) << "removed before its turn for the same event";
    EXPECT_TRUE(net.listeners().empty());
}

// SetUp has already added this listener, so the extra call must leave the list at one entry.
// Otherwise each event would be recorded twice.
TEST_F(OfflineAdNetworkTest, AListenerAddedTwiceHearsEachEventOnce) {
    net.addListener(heard);
    start();
    EXPECT_EQ(net.listeners().size(), 1u);
    net.loadInterstitial();
    EXPECT_EQ(after(0), Events{"interstitial ready"});
}

}  // namespace
}  // namespace engine
