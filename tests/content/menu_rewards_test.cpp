// The real menu's greeting, reward calendar, chests and main-screen links, on a set clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/services/OfflineAnalytics.h"
#include "engine/services/PlatformService.h"
#include "engine/services/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/UIManager.h"
#include "game/menu/UIPopup.h"
#include "game/rewards/DailyRewardUI.h"
#include "game/rewards/DailyRewardsInterface.h"
#include "tests/content/StartupAndMenuWorld.h"

namespace content {
namespace {

using game::UIScreenType;

class MenuRewards : public test::StartupAndMenuWorld {
protected:
    MenuRewards() { world.system<engine::WallClock>().Set(engine::DateTime(2026, 12, 25, 18, 30, 0)); }

    void Tap(const std::string& path) {
        engine::TapResult r = ui.TapObject(path);
        ASSERT_TRUE(r.delivered()) << path << ": " << engine::TapOutcomeName(r.outcome);
    }
    void TapObject(engine::GameObject& go) {
        engine::TapResult r = ui.TapObject(go);
        ASSERT_TRUE(r.delivered()) << go.path() << ": " << engine::TapOutcomeName(r.outcome);
    }
    void Settle() { world.StepSeconds(1.2f); }
    game::UIManager& manager() { return *game::UIManager::Instance(); }
    std::string PopupTitle() { return manager().isPopupShown() ? manager().popup->title->text : ""; }
    void PressPopup(int n) {
        Settle();  // the popup grows in
        Tap("/MainCanvas/Popup/Window/Buttons/Button" + std::to_string(n));
        Settle();
    }
    std::string TextAt(const std::string& path) {
        engine::GameObject* go = world.FindByPath(path, true);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->GetComponent<engine::Text>()->text : "";
    }
    std::vector<game::DailyRewardUI*> Tiles() { return world.FindObjectsOfType<game::DailyRewardUI>(); }
    void OpenCalendar() {
        Tap("NavDaily");
        Settle();
        ASSERT_EQ(manager().GetActiveScreenType(), UIScreenType::DailyBonus);
    }
    int Key(const char* key) { return world.store().getInt(key); }
    const std::vector<std::string>& OpenedUrls() {
        return world.system<engine::PlatformService>().headless()->openedUrls();
    }
};

TEST_F(MenuRewards, AFreshInstallationIsAskedItsAgeThenItsConsent) {
    StartGame(false);
    Settle();
    EXPECT_EQ(PopupTitle(), "Age Verification");
    PressPopup(2);
    EXPECT_EQ(PopupTitle(), "Your Data");
    PressPopup(1);
    EXPECT_EQ(world.store().getString("UserConsent"), "True");
    EXPECT_FALSE(manager().isPopupShown());
}

TEST_F(MenuRewards, DayOnePays100OnceAndCountsDownFrom24Hours) {
    StartGame();
    OpenCalendar();
    std::vector<game::DailyRewardUI*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 7u);
    EXPECT_TRUE(tiles[0]->isAvailable);
    EXPECT_EQ(tiles[0]->txtButton->text, "CLAIM");
    EXPECT_FALSE(world.FindByPath("/MainCanvas/DailyBonus/Body/TimeDue", true)->activeInHierarchy());
    const int cash = Key("dollars");
    TapObject(tiles[0]->btn_CollectReward->gameObject());
    EXPECT_EQ(Key("dollars"), cash + 100);
    EXPECT_EQ(PopupTitle(), "Congratulation");
    EXPECT_EQ(manager().popup->description->text, "You got 100 coins!");
    EXPECT_EQ(TextAt("/MainCanvas/DailyBonus/Body/TimeDue"), "Return in 24:00:00 to claim your reward");
    PressPopup(1);
    world.Step(kFrame);
    // Both claim buttons are off for the rest of the day, and a claim that gets through anyway
    // pays nothing.
    tiles = Tiles();
    EXPECT_FALSE(world.FindByPath("/MainCanvas/DailyBonus/Body/Claim")->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(tiles[0]->btn_CollectReward->interactable);
    world.FindObjectOfType<game::DailyRewardsInterface>()->OnClaimClick();
    EXPECT_EQ(tiles[0]->txtButton->text, "CLAIMED");
    EXPECT_EQ(Key("dollars"), cash + 100);
    world.StepSeconds(3.0f);
    EXPECT_EQ(TextAt("/MainCanvas/DailyBonus/Body/TimeDue").rfind("Return in 23:59:5", 0), 0u);
}

TEST_F(MenuRewards, TheNextDayOffersDayTwoAndTheDevelopmentControlsStayHidden) {
    StartGame();
    OpenCalendar();
    EXPECT_FALSE(world.FindByPath("/MainCanvas/DailyBonus/Body/DevControls/NextDay", true)->activeInHierarchy());
    Tap("/MainCanvas/DailyBonus/Body/Claim");
    PressPopup(1);
    world.system<engine::WallClock>().Advance(86'400);
    world.Step(kFrame);
    world.Step(kFrame);
    std::vector<game::DailyRewardUI*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 7u);
    EXPECT_TRUE(tiles[1]->isAvailable);
    const int cash = Key("dollars"), gold = Key("goldBar");
    TapObject(tiles[1]->btn_CollectReward->gameObject());
    EXPECT_EQ(Key("dollars"), cash + 200);
    EXPECT_EQ(Key("goldBar"), gold + 30);
}

TEST_F(MenuRewards, AnEarnedSilverChestOpensOnTheMenuAndPaysItsGiftExactly) {
    world.store().setInt("silverChests", 1);
    StartGame();
    Settle();
    EXPECT_EQ(TextAt("/MainCanvas/Main/Body/Actions/SilverChest/Label"), "x1");
    const int cash = Key("dollars"), gold = Key("goldBar");
    Tap("SilverChest");
    Tap("TapToOpen");
    world.StepSeconds(1.0f);
    const std::string shown = TextAt("/MainCanvas/ChestScreen/Count");
    Tap("Collect");
    world.Step(kFrame);
    const int paid = (Key("dollars") - cash) + (Key("goldBar") - gold);
    EXPECT_EQ(std::to_string(paid), shown);
    EXPECT_TRUE((paid >= 100 && paid <= 199) || (paid >= 5 && paid <= 12)) << paid;
    EXPECT_EQ(Key("silverChests"), 0);
    EXPECT_EQ(TextAt("/MainCanvas/Main/Body/Actions/SilverChest/Label"), "x0");
}

TEST_F(MenuRewards, ThePrivacyLinkOpensItsAddressAndExitQuitsAfterAYes) {
    StartGame();
    Settle();
    Tap("Privacy");
    EXPECT_EQ(PopupTitle(), "Confirmation");
    PressPopup(1);
    ASSERT_EQ(OpenedUrls().size(), 1u);
    EXPECT_EQ(OpenedUrls()[0], "https://zedline.example/privacy");
    Tap("/MainCanvas/Main/Body/Actions/Exit");
    EXPECT_EQ(manager().popup->description->text, "Do you want to exit from game?");
    PressPopup(1);
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(MenuRewards, AfterALevelWithNoVideoReadyTheStarterPackSaysNotAvailable) {
    engine::AdScript script = net.script();
    script.rewardedFill = false;
    net.setScript(script);
    world.store().setInt("fromMainMenu", 1);
    StartGame();
    Settle();
    ASSERT_TRUE(world.FindByPath("/MainCanvas/StarterPack", true)->activeInHierarchy());
    const int cash = Key("dollars");
    Tap("/MainCanvas/StarterPack/Card/Watch");
    EXPECT_EQ(PopupTitle(), "Not Availvable");
    EXPECT_EQ(Key("dollars"), cash);
}

TEST_F(MenuRewards, WithConsentTheMenusEventsReachTheAnalyticsWithTheirNames) {
    StartGame();
    Settle();
    Tap("/MainCanvas/Main/Body/Actions/MoreGames");
    PressPopup(2);
    Tap("/MainCanvas/Main/Body/Actions/Exit");
    PressPopup(2);
    Tap("PlayStage");
    Settle();
    Tap("/MainCanvas/LevelSelection/Body/Map/Zone1");
    Tap("/MainCanvas/LevelSelection/Body/Map/Zone0");
    Tap("/MainCanvas/LevelSelection/Body/SidePanel/Play");
    Settle();
    Tap("/MainCanvas/WeaponSelection/Body/Play");
    const auto& lines = world.system<engine::ServicesSystem>().offlineAnalytics()->lines();
    const std::string events[] = {"OnMainMenu", "Zone_1_Selected", "Zone_0_Selected", "Level_0", "more_games_clicked",
                                  "ExitScreen", "ExitNo", "play_stage_level_num_" + std::to_string(Key("playerLevel"))};
    for (const std::string& event : events)
        EXPECT_TRUE(std::find(lines.begin(), lines.end(), "event " + event) != lines.end()) << event;
}

}  // namespace
}  // namespace content
