// The menu's loading overlay and the two direct loaders.
#include "game/menu/UILoading.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/menu/LoadGameplay.h"
#include "game/menu/TestLoad.h"
#include "tests/game/menu/MenuTestWorld.h"

namespace game {
namespace {

using engine::GameObject;
using engine::World;

// Follows scene loads frame by frame, from the call that starts them to the change of active
// scene. Init starts a background load that is held back, and the overlay's frames copy its
// progress to the slider and release it once the held point is reached. LoadScene is a coroutine
// that waits in game time and then starts a load that nothing holds. The last tests cover two
// components that load a fixed scene by themselves, one after a delay and one at once.
class LoadingOverlay : public test::MenuTestWorld {
protected:
    LoadingOverlay() { world.LoadScene(1); }

    /// An overlay that survives scene changes, so its slider can be read after the load.
    UILoading& MakeOverlay() {
        World::BuildScope scope(world);
        GameObject& root = world.CreateObject("LoadingOverlay");
        // The slider is a child of this root, so marking the root keeps both across the scene
        // change.
        world.DontDestroyOnLoad(root);
        auto& slider = world.CreateObject("Slider", &root).AddComponent<engine::Slider>();
        return root.AddComponent<UILoading>([&](UILoading& l) { l.slider_Loading = &slider; });
    }
};

TEST_F(LoadingOverlay, TheFirstFrameEmptiesTheSlider) {
    UILoading& overlay = MakeOverlay();
    // A value other than 0 is set first, so that the 0 read after the frame must come from the
    // overlay. No load has been started here.
    overlay.slider_Loading->setValue(0.7f);
    world.Step(kFrame);
    EXPECT_EQ(overlay.slider_Loading->value(), 0);
}

TEST_F(LoadingOverlay, TheSceneActivatesAsSoonAsTheProgressReachesTheHeldPoint) {
    UILoading& overlay = MakeOverlay();
    overlay.Init(2);
    ASSERT_TRUE(overlay.async);
    ASSERT_FALSE(overlay.async->allowSceneActivation) << "held back from the start";
    // The test keeps a handle of its own, so the flag can still be read in the loop whatever the
    // overlay does with its field.
    BackgroundLoad load = overlay.async;
    std::vector<float> shown;
    std::vector<bool> allowed;
    // The limit of ten frames ends the loop if the scene never changes, and the check after it
    // then fails instead of hanging.
    while (world.activeScene() == 1 && shown.size() < 10) {
        world.Step(kFrame);
        shown.push_back(overlay.slider_Loading->value());
        allowed.push_back(load->allowSceneActivation);
    }
    EXPECT_EQ(world.activeScene(), 2);
    ASSERT_FALSE(shown.empty());
    // Every frame but the last showed less than the held point; the last showed it and let the
    // scene in at its end.
    EXPECT_FLOAT_EQ(shown.back(), kHeldBackProgress);
    // Writing the bound as i + 1 < size avoids size() - 1, which would wrap round for an empty
    // vector.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        EXPECT_LT(shown[i], kHeldBackProgress);
        EXPECT_FALSE(allowed[i]) << "held back at frame " << i;
    }
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]);
}

// Calls Init by its name with a list of one value, as data-driven callers would have to. The load
// then needs 4 steps, against the 1 left in the next test, where ten frames have already passed.
TEST_F(LoadingOverlay, TheInitOperationTakesABuildIndex) {
    UILoading& overlay = MakeOverlay();
    const engine::Value index(2);
    EXPECT_EQ(overlay.callOperation("Init", std::span(&index, 1)), engine::CallStatus::Ok);
    EXPECT_EQ(StepUntilScene(2), 4);
}

// The background load itself goes on while the overlay is inactive, but nothing releases it. Ten
// frames are more than the 4 an active overlay needs, so staying in scene 1 is not just a matter
// of time.
TEST_F(LoadingOverlay, AnInactiveOverlayLeavesItsLoadWaiting) {
    UILoading& overlay = MakeOverlay();
    overlay.Init(2);
    overlay.gameObject().SetActive(false);
    world.StepFrames(10);
    EXPECT_EQ(world.activeScene(), 1);
    overlay.gameObject().SetActive(true);
    EXPECT_EQ(StepUntilScene(2), 1) << "the load was waiting at the held point";
}

TEST_F(LoadingOverlay, LoadingByNameWaitsAFifthOfASecondThenLetsTheSceneInByItself) {
    UILoading& overlay = MakeOverlay();
    overlay.StartCoroutine(overlay.LoadScene("Gameplay"));
    const float start = world.time().time;
    while (!world.loadingScene() && world.time().time - start < 1) world.Step(kFrame);
    ASSERT_TRUE(world.loadingScene());
    // The lower bound allows for rounding in the summed frame times. Together with the upper bound
    // it says that the load starts on the first frame at or past 0.2 seconds.
    EXPECT_GE(world.time().time - start, 0.2f - 1e-4f);
    EXPECT_LT(world.time().time - start, 0.2f + kFrame);
    EXPECT_FALSE(overlay.async) << "no progress is kept";
    EXPECT_EQ(StepUntilScene(2), 3) << "nothing holds the load back";
}

TEST_F(LoadingOverlay, LoadingByNameWaitsForGameTime) {
    UILoading& overlay = MakeOverlay();
    const engine::Value name("Gameplay");
    overlay.callOperation("LoadScene", std::span(&name, 1));
    // Time stops after the operation has begun, so it is a running wait that stands still. The
    // second stepped here is five times the wait, yet no load starts until the scale is back at 1.
    world.setTimeScale(0);
    world.StepSeconds(1);
    EXPECT_FALSE(world.loadingScene());
    world.setTimeScale(1);
    EXPECT_NE(StepUntilScene(2, 20), -1);
}

class DirectLoads : public test::MenuTestWorld {};

TEST_F(DirectLoads, LoadGameplayLoadsTheGameplaySceneTwoSecondsAfterItsFirstFrame) {
    world.LoadScene(1);
    world.CreateObject("Loader").AddComponent<LoadGameplay>();
    // The two steps end at 1.95 and 2.05 seconds, which brackets the delay without relying on the
    // exact frame.
    world.StepSeconds(1.95f);
    EXPECT_EQ(world.activeScene(), 1);
    world.StepSeconds(0.1f);
    EXPECT_EQ(world.activeScene(), 2);
}

TEST_F(DirectLoads, TestLoadLoadsTheMenuAtItsFirstFrame) {
    // Starting from scene 2 means that scene 1 can only become active through the loader.
    world.LoadScene(2);
    world.CreateObject("Loader").AddComponent<TestLoad>();
    world.Step(kFrame);
    EXPECT_EQ(world.activeScene(), 1);
}

}  // namespace
}  // namespace game
