// The main menu scene: its loading overlay, the facade's canvas and the save's notice; taps go
// through the UI system's dispatch. The starts themselves are in level_road_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/MainMenuScene.h"
#include "content/scenes/MenuNotice.h"
#include "engine/ui/Slider.h"
#include "game/core/GameConfiguration.h"
#include "game/menu/Loading.h"
#include "game/menu/UILoading.h"
#include "game/services/AdsManager.h"
#include "tests/content/StartupAndMenuWorld.h"

namespace content {
namespace {

using game::GameConfiguration;

// Starts the game in the shared test world and then acts on the menu as a player would: a tap goes
// through the UI dispatch, which reports whether it was delivered or covered, and the checks then
// read the scene, the stored keys and the ad network's counters. The first fixture opens the menu
// in its SetUp. The second leaves that to the test body, so that a notice can be set before the
// menu opens.
class MainMenuScene : public test::StartupAndMenuWorld {
protected:
    void SetUp() override { StartGame(); }

    /// Taps the element at `path` as a player would; fails the test when the tap is not taken.
    void Tap(const std::string& path) {
        engine::TapResult r = ui.TapObject(path);
        // EXPECT records a lost tap and lets the test go on, so later failures in the same test
        // may only follow from this one.
        EXPECT_TRUE(r.delivered()) << path << ": " << engine::TapOutcomeName(r.outcome);
    }
    engine::GameObject* overlay() const { return world.FindByPath("/MainCanvas/Loading", true); }
    int Key(const std::string& key) const { return GameConfiguration::GetIntegerGameKeyValue(key); }
};

TEST_F(MainMenuScene, TheOverlayFillsItsSliderAndKeepsTapsOffTheMainScreenWhileLoading) {
    GameConfiguration::SetIntegerGameKeyValue("bonusAvailLevel", 1);
    GameConfiguration::SetIntegerGameKeyValue("goldBar", 70);
    Tap("/MainCanvas/Main/Body/PlayBonus");
    auto* slider = overlay()->GetComponentInChildren<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    world.Step(kFrame);
    world.Step(kFrame);
    // At 0.3 after two frames the load is still under way, which is what makes the next tap a test
    // of the overlay.
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    engine::TapResult r = ui.TapObject("/MainCanvas/Main/Body/PlaySurvival");
    EXPECT_EQ(r.outcome, engine::TapOutcome::Covered);
    // Read after the covered tap: a survival start that got through and stored a different type
    // would show here.
    EXPECT_EQ(Key("LevelType"), 1);
}

TEST_F(MainMenuScene, TheMenuCanvasIsTheFacadesCanvasAndItsLoadsShowOneInterstitialForGameplay) {
    ASSERT_TRUE(game::AdsManager::Instance);
    engine::GameObject* canvas = world.FindWithTag("MainCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(game::AdsManager::Instance->GetCanvas(), canvas);
    world.StepSeconds(1.5f);
    // Guards the count at the end: with no interstitial ready, a result of 0 would say nothing
    // about the scene load.
    ASSERT_TRUE(net.isInterstitialReady());

    game::AdsManager::Instance->LoadScene("Gameplay");
    auto* screen = world.FindObjectOfType<game::Loading>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->transform().parent(), &canvas->transform());
    EXPECT_EQ(StepUntilScene(2), 4);
    EXPECT_EQ(net.stats().interstitialsShown, 1);
}

class MenuWithSaveNotice : public test::StartupAndMenuWorld {};

TEST_F(MenuWithSaveNotice, ShowsTheSavesNoticeAlongTheBottomAndStillTakesTaps) {
    const std::string notice = "Save file \"/home/p/save.db\" is read-only (the file cannot be written): ...";
    // Must come before StartGame, so that the notice is already there when the menu opens.
    SetMenuNotice(world, notice);
    StartGame();
    engine::GameObject* banner = world.FindByPath("/MainCanvas/MenuNotice");
    ASSERT_NE(banner, nullptr);
    auto* text = banner->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, notice);
    EXPECT_TRUE(ui.TapObject("/MainCanvas/Main/Body/PlayBonus").delivered());
}

TEST_F(MenuWithSaveNotice, ShowsNoBannerWhenTheSaveOpenedIntact) {
    StartGame();
    // The true argument makes the lookup find inactive objects too, so null means the banner does
    // not exist at all, not just that it is hidden.
    EXPECT_EQ(world.FindByPath("/MainCanvas/MenuNotice", true), nullptr);
}

}  // namespace
}  // namespace content
