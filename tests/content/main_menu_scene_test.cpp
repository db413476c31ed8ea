// The main screen's starts: each writes the keys the gameplay scene reads and reaches scene 2
// through the Loading screen; taps go through the UI system's dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/MainMenuScene.h"
#include "content/scenes/MenuNotice.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/menu/Loading.h"
#include "game/menu/UILoading.h"
#include "game/services/AdsManager.h"
#include "tests/content/StartupAndMenuWorld.h"

namespace content {
namespace {

using game::GameConfiguration;

class MainMenuScene : public test::StartupAndMenuWorld {
protected:
    void SetUp() override { StartGame(); }

    /// Taps the element at `path` as a player would; fails the test when the tap is not taken.
    void Tap(const std::string& path) {
        engine::TapResult r = ui.TapObject(path);
        EXPECT_TRUE(r.delivered()) << path << ": " << engine::TapOutcomeName(r.outcome);
    }
    engine::GameObject* overlay() const { return world.FindByPath("/MainCanvas/Loading", true); }
    int Key(const std::string& key) const { return GameConfiguration::GetIntegerGameKeyValue(key); }
};

struct StartCase {
    const char* name;
    std::vector<std::string> taps;
    int levelType;
    int zone;   // -1: "current_zone" not written
    int level;  // the level stored under "zone" + zone
};

class LauncherStarts : public MainMenuScene, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LauncherStarts, WriteTheKeysTheGameplaySceneReadsAndReachItThroughTheOverlay) {
    const StartCase& c = GetParam();
    GameConfiguration::SetIntegerGameKeyValue("LevelType", 7);
    for (const std::string& tap : c.taps) Tap(tap);
    EXPECT_EQ(Key("LevelType"), c.levelType);
    if (c.zone >= 0) {
        EXPECT_EQ(Key("current_zone"), c.zone);
        EXPECT_EQ(Key("zone" + std::to_string(c.zone)), c.level);
    } else {
        EXPECT_FALSE(GameConfiguration::HasKey("current_zone"));
    }
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(overlay()->activeInHierarchy());
    auto* loading = overlay()->GetComponent<game::UILoading>();
    ASSERT_TRUE(loading && loading->async);
    EXPECT_EQ(StepUntilScene(2), 4);
    EXPECT_NE(world.Find("GameplayMarker"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    MainMenu, LauncherStarts,
    ::testing::Values(
        StartCase{"FirstStageLevel", {"/MainCanvas/Main/Body/Panel/PlayStage"}, 0, 0, 0},
        StartCase{"ChosenZoneAndLevel",
                  {"/MainCanvas/Main/Body/Panel/Zones/Zone2", "/MainCanvas/Main/Body/Panel/Levels/Level3", "/MainCanvas/Main/Body/Panel/PlayStage"},
                  0, 2, 3},
        StartCase{"LastZoneLastLevel",
                  {"/MainCanvas/Main/Body/Panel/Levels/Level1", "/MainCanvas/Main/Body/Panel/Zones/Zone4", "/MainCanvas/Main/Body/Panel/Levels/Level4",
                   "/MainCanvas/Main/Body/Panel/PlayStage"},
                  0, 4, 4},
        StartCase{"Bonus", {"/MainCanvas/Main/Body/PlayBonus"}, 1, -1, 0},
        StartCase{"Survival", {"/MainCanvas/Main/Body/Panel/Zones/Zone3", "/MainCanvas/Main/Body/PlaySurvival"}, 2, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuScene, TheOverlayFillsItsSliderAndKeepsTapsOffTheLauncherWhileLoading) {
    Tap("/MainCanvas/Main/Body/PlayBonus");
    auto* slider = overlay()->GetComponentInChildren<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    engine::TapResult r = ui.TapObject("/MainCanvas/Main/Body/PlaySurvival");
    EXPECT_EQ(r.outcome, engine::TapOutcome::Covered);
    EXPECT_EQ(Key("LevelType"), 1);
}

TEST_F(MainMenuScene, TheLauncherOpensOnTheStoredZoneAndItsNextLevel) {
    GameConfiguration::SetIntegerGameKeyValue("current_zone", 3);
    GameConfiguration::SetIntegerGameKeyValue("zone3", 4);
    GameConfiguration::SetIntegerGameKeyValue("zone1", 2);
    world.LoadScene(1);
    world.Step(kFrame);
    auto* selection = world.FindByPath("/MainCanvas/Main/Body/Panel/Selection")->GetComponent<engine::Text>();
    EXPECT_EQ(selection->text, "Zone 4 Parking, level 5");
    auto tint = [&](const std::string& path) {
        return world.FindByPath(path)->GetComponent<engine::Image>()->color;
    };
    EXPECT_EQ(tint("/MainCanvas/Main/Body/Panel/Zones/Zone3"), palette::Chosen);
    EXPECT_EQ(tint("/MainCanvas/Main/Body/Panel/Zones/Zone0"), palette::Choice);
    EXPECT_EQ(tint("/MainCanvas/Main/Body/Panel/Levels/Level4"), palette::Chosen);

    Tap("/MainCanvas/Main/Body/Panel/Zones/Zone1");
    EXPECT_EQ(selection->text, "Zone 2 Yard, level 3") << "a zone comes with its next level";
    EXPECT_EQ(tint("/MainCanvas/Main/Body/Panel/Zones/Zone3"), palette::Choice);
    EXPECT_EQ(tint("/MainCanvas/Main/Body/Panel/Levels/Level2"), palette::Chosen);
    EXPECT_EQ(Key("current_zone"), 3) << "choosing writes nothing until the start";
}

TEST_F(MainMenuScene, EveryZoneHasANamedButton) {
    for (std::size_t z = 0; z < kLauncherZoneNames.size(); ++z) {
        auto* zone = world.FindByPath("/MainCanvas/Main/Body/Panel/Zones/Zone" + std::to_string(z));
        ASSERT_NE(zone, nullptr);
        auto* label = zone->GetComponentInChildren<engine::Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_NE(label->text.find(std::string(kLauncherZoneNames[z])), std::string::npos) << label->text;
    }
}

TEST_F(MainMenuScene, TheMenuCanvasIsTheFacadesCanvasAndItsLoadsShowOneInterstitialForGameplay) {
    ASSERT_TRUE(game::AdsManager::Instance);
    engine::GameObject* canvas = world.FindWithTag("MainCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(game::AdsManager::Instance->GetCanvas(), canvas);
    world.StepSeconds(1.5f);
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
    EXPECT_EQ(world.FindByPath("/MainCanvas/MenuNotice", true), nullptr);
}

}  // namespace
}  // namespace content
