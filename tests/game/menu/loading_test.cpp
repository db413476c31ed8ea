// The full loading screen: the start-up load of the menu, one interstitial past half-way when
// loading the gameplay scene, the bar and percentage, and activation at the held point.
#include "game/menu/Loading.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/menu/MenuTestWorld.h"

namespace game {
namespace {

using engine::GameObject;
using engine::World;

// Fixture that builds a loading screen by hand and records what it shows frame by frame.
// MakeScreen comes first, then a load is started on the screen, and only then Run, because Run
// picks up the load that the screen holds at that moment.
class LoadingScreen : public test::MenuTestWorld {
protected:
    /// A loading screen root with its percentage text and filled bar. One that `survives`
    /// scene changes can be read after its load activated the new scene.
    Loading& MakeScreen(bool survives = true) {
        World::BuildScope scope(world);
        GameObject& root = world.CreateObject("LoadingScreen");
        if (survives) world.DontDestroyOnLoad(root);
        auto& text = world.CreateObject("Percentage", &root).AddComponent<engine::Text>();
        auto& fill = world.CreateObject("Fill", &root).AddComponent<engine::Image>([](engine::Image& i) {
            i.type = engine::ImageType::Filled;
            // Starts away from 0, so that the first recorded frame, which expects a fill of 0,
            // proves that the screen wrote the bar itself.
            i.setFillAmount(0.25f);
        });
        return root.AddComponent<Loading>([&](Loading& l) {
            l.LoadingPercentage = &text;
            l.LoadingFiller = &fill;
        });
    }

    /// What one frame showed: the progress the screen saw, its texts, the ads shown so far.
    struct Frame {
        float progress;
        std::string percentage;
        float fill;
        int shown;
        bool allowed;
        int sceneAfter;
    };

    /// Steps until the load is done (at most 10 frames), recording each frame; `screen` must
    /// survive scene changes. The network is restocked before every frame, so every request
    /// the screen makes shows an interstitial.
    std::vector<Frame> Run(Loading& screen) {
        // A copy of the screen's handle, so the loop follows this one load whatever the screen
        // does with its member. If no load was started the handle is empty and no frame is
        // recorded, which is why callers assert that the result is not empty before using back().
        BackgroundLoad load = screen.asynchOperation;
        std::vector<Frame> frames;
        for (int i = 0; i < 10 && load && !load->isDone; ++i) {
            if (!net.isInterstitialReady()) {
                net.loadInterstitial();
                net.dispatch();
            }
            // Read before the step, because this is the value the screen displays during the
            // frame. The load moves on within the step, so a later reading would not match the
            // text and the bar.
            const float progress = load->progress;
            world.Step(kFrame);
            frames.push_back({progress, screen.LoadingPercentage->text, screen.LoadingFiller->fillAmount(),
                              interstitialsShown(), load->allowSceneActivation, world.activeScene()});
        }
        return frames;
    }
};

TEST_F(LoadingScreen, LoadingTheMenuFromTheStartUpSceneRequestsNoInterstitial) {
    ReadyFacade();
    ASSERT_EQ(world.activeScene(), 0);
    MakeScreen();
    world.Step(kFrame);  // its first frame starts the load by itself
    // The first frame only begins the load. The assertion makes sure there is still a load in
    // progress for the checks below to look at.
    ASSERT_NE(world.activeScene(), 1);
    Loading* screen = world.FindObjectOfType<Loading>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->asynchOperation);
    EXPECT_FALSE(screen->ShowAds);
    // The frame stepped above was the first of the load's four, so three remain. A load requested
    // before any frame takes the full four, as in the next test.
    EXPECT_EQ(StepUntilScene(1), 3);
    EXPECT_EQ(interstitialsShown(), 0);
    EXPECT_TRUE(net.isInterstitialReady()) << "the ready interstitial was left alone";
}

TEST_F(LoadingScreen, ALoadAskedForBeforeTheFirstFrameInTheStartUpSceneIsTheOneThatRuns) {
    Loading& screen = MakeScreen();
    screen.LoadScene("Gameplay");
    EXPECT_EQ(StepUntilScene(2), 4);
    // Extra frames give a menu load from the screen's own first frame time to show up. If one had
    // been started as well, the scene would leave 2 or a load would still be running.
    world.StepFrames(10);
    EXPECT_EQ(world.activeScene(), 2) << "no second load of the menu followed";
    EXPECT_FALSE(world.loadingScene());
}

TEST_F(LoadingScreen, OutsideTheStartUpSceneTheFirstFrameLoadsNothing) {
    // The scene changes before the screen exists, so the screen's first frame runs outside scene 0
    // and the automatic load of the menu must not happen.
    world.LoadScene(2);
    MakeScreen();
    world.StepFrames(5);
    EXPECT_EQ(world.activeScene(), 2);
    EXPECT_FALSE(world.loadingScene());
}

using SceneRef = std::variant<std::string, int>;

struct AdCase {
    const char* name;
    SceneRef target;
    int interstitials;
};

// Found by googletest through argument-dependent lookup. It makes a failure print the name of the
// case instead of the raw bytes of the struct.
void PrintTo(const AdCase& c, std::ostream* os) { *os << c.name; }

class LoadingScreenAds : public LoadingScreen, public ::testing::WithParamInterface<AdCase> {};

TEST_P(LoadingScreenAds, OnlyTheGameplaySceneGetsOneInterstitialOnTheFirstFramePastHalfway) {
    ReadyFacade();
    // Leaves the start-up scene first. Otherwise the screen's own first-frame load could come into
    // play, and the start-up targets would already be the active scene.
    world.LoadScene(1);
    Loading& screen = MakeScreen();
    // The visit passes on whichever alternative the case holds, so the name cases call LoadScene
    // with a string and the index cases with an int.
    std::visit([&](const auto& scene) { screen.LoadScene(scene); }, GetParam().target);
    std::vector<Frame> frames = Run(screen);
    ASSERT_FALSE(frames.empty());
    EXPECT_NE(frames.back().sceneAfter, 1) << "the load went through";
    EXPECT_EQ(frames.back().shown, GetParam().interstitials);
    for (const Frame& f : frames) {
        // The frames see 0, 0.3, 0.6 and 0.9, so a gameplay load expects the counts 0, 0, 1, 1. As
        // Run restocks the network before each frame, a repeated request at 0.9 would raise the
        // count to 2 and fail here.
        const bool pastHalf = f.progress > 0.5f;
        // Before half-way nothing; from the first frame past it on, the one request.
        EXPECT_EQ(f.shown, pastHalf ? GetParam().interstitials : 0) << "at progress " << f.progress;
    }
}

// The last argument builds the test names from the case names, so these must be unique and hold
// nothing but letters and digits.
INSTANTIATE_TEST_SUITE_P(Loading, LoadingScreenAds,
                         ::testing::Values(AdCase{"GameplayByName", std::string("Gameplay"), 1},
                                           AdCase{"GameplayByIndex", 2, 1},
                                           AdCase{"StartUpByName", std::string("Startup"), 0},
                                           AdCase{"StartUpByIndex", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// There is no ReadyFacade call here, yet Run still keeps an interstitial ready in the network. The
// count of 0 therefore comes from the absent facade and not from an empty network, and the load
// must finish regardless.
TEST_F(LoadingScreen, WithoutAFacadeTheGameplaySceneLoadsWithoutAnAd) {
    world.LoadScene(1);
    Loading& screen = MakeScreen();
    screen.LoadScene("Gameplay");
    Run(screen);
    EXPECT_EQ(world.activeScene(), 2);
    EXPECT_EQ(interstitialsShown(), 0);
}

TEST_F(LoadingScreen, TheBarAndPercentageFollowTheProgressAndTheHeldPointReads90) {
    world.LoadScene(1);
    Loading& screen = MakeScreen();
    screen.LoadScene("Gameplay");
    std::vector<Frame> frames = Run(screen);
    ASSERT_GE(frames.size(), 2u);
    for (const Frame& f : frames) EXPECT_FLOAT_EQ(f.fill, f.progress);
    std::vector<std::string> texts;
    texts.reserve(frames.size());
    for (const Frame& f : frames) texts.push_back(f.percentage);
    // Progress grows by 0.3 a frame and stops at 0.9 while activation is held back, so 90 % is the
    // last text drawn and 100 % does not appear.
    EXPECT_EQ(texts, (std::vector<std::string>{"0 %", "30 %", "60 %", "90 %"}));
}

TEST_F(LoadingScreen, ThePercentageIsTheProgressRoundedToTwoDecimals) {
    world.LoadScene(1);
    Loading& screen = MakeScreen();
    screen.LoadScene("Gameplay");
    // The percentage is rounded to two decimals and trailing zeros are dropped: 0.123456 gives
    // 12.3456 and reads 12.35, while 0.5 reads 50 and not 50.00. All the values stay below the
    // held point, so the screen has no reason to activate the new scene midway.
    const std::pair<float, const char*> cases[] = {{0.0f, "0 %"},         {0.05f, "5 %"}, {0.123456f, "12.35 %"},
                                                   {1 / 3.0f, "33.33 %"}, {0.5f, "50 %"}, {0.66666f, "66.67 %"}};
    for (const auto& [progress, text] : cases) {
        // Overwrites whatever progress the previous step left, so that the screen sees exactly
        // this value in the coming frame.
        screen.asynchOperation->progress = progress;
        world.Step(kFrame);
        EXPECT_EQ(screen.LoadingPercentage->text, text) << progress;
    }
}

TEST_F(LoadingScreen, TheNewSceneActivatesAtTheEndOfTheFrameThatSawTheHeldPoint) {
    world.LoadScene(1);
    Loading& screen = MakeScreen();
    screen.LoadScene("Gameplay");
    std::vector<Frame> frames = Run(screen);
    ASSERT_FALSE(frames.empty());
    // Covers every frame but the last. Activation has to stay forbidden in all of them, since a
    // load allowed to activate could switch scenes before the screen has shown the held point.
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        EXPECT_LT(frames[i].progress, kHeldBackProgress);
        EXPECT_FALSE(frames[i].allowed) << "held back at frame " << i;
        EXPECT_EQ(frames[i].sceneAfter, 1) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(frames.back().progress, kHeldBackProgress);
    EXPECT_EQ(frames.back().sceneAfter, 2);
}

TEST_F(LoadingScreen, ASceneOutsideTheBuildLeavesTheScreenWaiting) {
    world.LoadScene(1);
    Loading& screen = MakeScreen();
    screen.LoadScene("Nowhere");
    // Far more frames than a real load needs. The request leaves no operation behind, so the
    // screen has nothing to follow and the menu scene stays active.
    world.StepFrames(10);
    EXPECT_EQ(world.activeScene(), 1);
    EXPECT_FALSE(screen.asynchOperation);
    EXPECT_TRUE(world.log().contains("Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(LoadingScreen, TheFacadePlacesTheScreenAndLoadsThroughIt) {
    AdsManager& ads = ReadyFacade();
    world.LoadScene(1);
    GameObject& canvas = world.CreateObject("Canvas");
    ads.CanvasObj = &canvas;
    // The factory builds a screen that does not survive scene changes, unlike the other tests, so
    // that the last check can see it disappear together with the menu scene.
    ads.Loading = engine::Prefab{"LoadingScreen",
                                 [this](World&) -> GameObject& { return MakeScreen(false).gameObject(); }};
    ads.LoadScene("Gameplay");
    Loading* screen = world.FindObjectOfType<Loading>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->transform().parent(), &canvas.transform());
    EXPECT_TRUE(screen->ShowAds);
    EXPECT_EQ(StepUntilScene(2), 4);
    // The one shown is the interstitial that ReadyFacade had waiting. This test steps the world
    // without Run, so nothing here restocks the network.
    EXPECT_EQ(interstitialsShown(), 1);
    EXPECT_EQ(world.FindObjectOfType<Loading>(), nullptr) << "the screen went with the menu scene";
}

TEST_F(LoadingScreen, TheLoadSceneOperationTakesANameOrABuildIndex) {
    world.LoadScene(1);
    Loading& screen = MakeScreen();
    // A boolean is neither of the two accepted kinds. It has to be refused with a log line,
    // without being taken as build index 1 and without starting a load.
    const engine::Value bad(true);
    screen.callOperation("LoadScene", std::span(&bad, 1));
    EXPECT_TRUE(world.log().contains("is neither a scene name nor a build index"));
    EXPECT_FALSE(screen.asynchOperation);
    // The same screen accepts a valid argument after the refusal. Index 2 is the gameplay scene,
    // so ShowAds is switched on just as it is for a load by name.
    const engine::Value index(2);
    screen.callOperation("LoadScene", std::span(&index, 1));
    ASSERT_TRUE(screen.asynchOperation);
    EXPECT_EQ(screen.asynchOperation->sceneIndex, 2);
    EXPECT_TRUE(screen.ShowAds);
}

}  // namespace
}  // namespace game
