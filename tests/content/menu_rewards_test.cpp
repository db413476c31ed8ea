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
#include "game/rewards/TimedRewards.h"
#include "tests/content/StartupAndMenuWorld.h"

namespace content {
namespace {

using game::UIScreenType;

// Drives the real menu on a wall clock that the constructor sets, so waits and countdowns have
// exact expected texts. A test writes its stored keys and ad script first, then calls StartGame,
// taps elements by name or path, and compares balances in the key store with those read just
// before the tap. Time moves in two ways: stepping the world lets fades, counts and the clock run,
// while advancing the clock skips a long wait without playing its frames.
class MenuRewards : public test::StartupAndMenuWorld {
protected:
    // Set in the constructor, so the time is fixed before the body of a test can call StartGame or
    // work out a stored time from Now.
    MenuRewards() { world.system<engine::WallClock>().Set(engine::DateTime(2026, 12, 25, 18, 30, 0)); }

    void Tap(const std::string& path) {
        engine::TapResult r = ui.TapObject(path);
        // ASSERT leaves only this helper, not the test that called it; the test goes on with the
        // failure recorded.
        ASSERT_TRUE(r.delivered()) << path << ": " << engine::TapOutcomeName(r.outcome);
    }
    void TapObject(engine::GameObject& go) {
        engine::TapResult r = ui.TapObject(go);
        ASSERT_TRUE(r.delivered()) << go.path() << ": " << engine::TapOutcomeName(r.outcome);
    }
    void Settle() { world.StepSeconds(1.2f); }
    game::UIManager& manager() { return *game::UIManager::Instance(); }
    // An empty title stands for no popup, so a comparison fails with a readable message instead of
    // reaching into a popup that is not shown.
    std::string PopupTitle() { return manager().isPopupShown() ? manager().popup->title->text : ""; }
    // Buttons count from 1. The second Settle gives the popup time to close, or the next one in a
    // chain time to come up, before the caller looks.
    void PressPopup(int n) {
        Settle();  // the popup grows in
        Tap("/MainCanvas/Popup/Window/Buttons/Button" + std::to_string(n));
        Settle();
    }
    // Finds inactive labels as well. A missing object is recorded as a failure and gives an empty
    // text, so the caller's comparison still runs.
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
    // Passing false leaves the first-run questions unanswered; the tests that call StartGame
    // without it go straight to the menu's screens.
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
    // Read just before the claim, so the test checks the amount added and does not depend on what
    // a fresh save holds.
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
    // Calls the handler directly because a tap would stop at the disabled button; the refusal has
    // to come from the claim itself.
    world.FindObjectOfType<game::DailyRewardsInterface>()->OnClaimClick();
    EXPECT_EQ(tiles[0]->txtButton->text, "CLAIMED");
    EXPECT_EQ(Key("dollars"), cash + 100);
    world.StepSeconds(3.0f);
    // rfind from position 0 is a test for a prefix. The popup's two settles, one frame and these 3
    // seconds make about 5.4 seconds since the claim, so the text is near 23:59:54, and the prefix
    // accepts seconds 50 to 59.
    EXPECT_EQ(TextAt("/MainCanvas/DailyBonus/Body/TimeDue").rfind("Return in 23:59:5", 0), 0u);
}

TEST_F(MenuRewards, TheNextDayOffersDayTwoAndTheDevelopmentControlsStayHidden) {
    StartGame();
    OpenCalendar();
    EXPECT_FALSE(world.FindByPath("/MainCanvas/DailyBonus/Body/DevControls/NextDay", true)->activeInHierarchy());
    // Claims day one with the screen's own button, where the day-one test uses the button on the
    // tile; both have to lead to the same claim.
    Tap("/MainCanvas/DailyBonus/Body/Claim");
    PressPopup(1);
    // One whole day in seconds. The frames after it let the open calendar notice the new day
    // without being closed.
    world.system<engine::WallClock>().Advance(86'400);
    world.Step(kFrame);
    world.Step(kFrame);
    std::vector<game::DailyRewardUI*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 7u);
    EXPECT_TRUE(tiles[1]->isAvailable);
    // Taken after day one's claim was paid, so the differences below are day two's reward alone:
    // 200 in cash and 30 gold.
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
    // The opening needs time to play before the count on the screen is read.
    world.StepSeconds(1.0f);
    const std::string shown = TextAt("/MainCanvas/ChestScreen/Count");
    Tap("Collect");
    world.Step(kFrame);
    // The gift is in one currency, so the other difference is 0 and the sum equals the number
    // shown. For example, 150 in cash and no gold gives 150.
    const int paid = (Key("dollars") - cash) + (Key("goldBar") - gold);
    EXPECT_EQ(std::to_string(paid), shown);
    // The amount is not fixed, so the test accepts either currency's range. The ranges do not
    // overlap, and a total of 50 would fit neither.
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
    // The size is asserted first because reading element 0 of an empty list would be undefined
    // behaviour.
    ASSERT_EQ(OpenedUrls().size(), 1u);
    EXPECT_EQ(OpenedUrls()[0], "https://zedline.example/privacy");
    Tap("/MainCanvas/Main/Body/Actions/Exit");
    EXPECT_EQ(manager().popup->description->text, "Do you want to exit from game?");
    PressPopup(1);
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(MenuRewards, AfterALevelWithNoVideoReadyTheStarterPackSaysNotAvailable) {
    engine::AdScript script = net.script();
    // The current script is copied and one setting changed, which keeps the others. It is set
    // before StartGame so that no rewarded video is ready when the menu opens.
    script.rewardedFill = false;
    net.setScript(script);
    world.store().setInt("fromMainMenu", 1);
    StartGame();
    Settle();
    ASSERT_TRUE(world.FindByPath("/MainCanvas/StarterPack", true)->activeInHierarchy());
    const int cash = Key("dollars");
    Tap("/MainCanvas/StarterPack/Card/Watch");
    EXPECT_EQ(PopupTitle(), "Not Availvable");
    // Without a video nothing may be paid, so the cash has to match the amount read before the
    // tap.
    EXPECT_EQ(Key("dollars"), cash);
}

TEST_F(MenuRewards, WithConsentTheMenusEventsReachTheAnalyticsWithTheirNames) {
    StartGame();
    Settle();
    Tap("/MainCanvas/Main/Body/Actions/MoreGames");
    // Button 2 declines, which returns to the main screen so that the walk can go on to the next
    // link.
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
    // The order here is not checked: each name only has to appear somewhere in the log. The last
    // name is built from the stored playerLevel, so it follows the save.
    const std::string events[] = {"OnMainMenu",
                                  "Zone_1_Selected",
                                  "Zone_0_Selected",
                                  "Level_0",
                                  "more_games_clicked",
                                  "ExitScreen",
                                  "ExitNo",
                                  "play_stage_level_num_" + std::to_string(Key("playerLevel"))};
    // std::find compares whole lines, so an event logged with anything before or after its name
    // would not count as found.
    for (const std::string& event : events)
        EXPECT_TRUE(std::find(lines.begin(), lines.end(), "event " + event) != lines.end()) << event;
}

// ---- the free cash on a countdown ---------------------------------------------------------------

constexpr const char* kTimed = "/MainCanvas/Main/Body/TimedReward";
constexpr const char* kTimedReady = "/MainCanvas/Main/Body/TimedReward/Ready";
constexpr const char* kTimedTimer = "/MainCanvas/Main/Body/TimedReward/Timer";

// Leaves StartGame to the test, so that a TimedRewardTime can be stored first and the menu opens
// on it.
class TimedReward : public MenuRewards {
protected:
    // Looks the component up at each call and needs the menu to be open: there is no check for a
    // missing object.
    game::TimedRewards& timed() { return *world.FindByPath(kTimed, true)->GetComponent<game::TimedRewards>(); }
    bool Claimable() { return timed().btn_ClaimReward->interactable; }
    bool ReadyShown() { return world.FindByPath(kTimedReady, true)->activeInHierarchy(); }
    std::string Timer() { return TextAt(kTimedTimer); }
};

TEST_F(TimedReward, AFreshMenuCountsThirtyMinutesDownThenPays250Once) {
    StartGame();
    Settle();
    // A little over a second has passed, which leaves about 1798.8 seconds; rounded up to whole
    // seconds that is 1799, or 29m 59s.
    EXPECT_EQ(Timer(), "29m 59s");
    EXPECT_FALSE(Claimable());
    EXPECT_FALSE(ReadyShown());
    EXPECT_FLOAT_EQ(timed().canvasGroup->alpha, 0.65f);
    const int cash = Key("dollars");
    // Goes past the disabled button to show that the handler checks the countdown for itself.
    timed().OnClaimReward();
    EXPECT_EQ(Key("dollars"), cash) << "nothing is paid before the countdown ends";

    // Takes 1740 seconds off the 1798.8 or so that were left. What remains, just under 59 seconds,
    // rounds up to 59s, and the next 59 seconds end the wait.
    world.system<engine::WallClock>().Advance(29 * 60);
    world.Step(kFrame);
    EXPECT_EQ(Timer(), "59s");
    world.system<engine::WallClock>().Advance(59);
    world.Step(kFrame);
    ASSERT_TRUE(Claimable());
    EXPECT_TRUE(ReadyShown());
    EXPECT_EQ(Timer(), "");
    EXPECT_FLOAT_EQ(timed().canvasGroup->alpha, 1.0f);

    Tap(kTimed);
    EXPECT_EQ(Key("dollars"), cash + 250);
    EXPECT_FALSE(Claimable());
    timed().OnClaimReward();
    EXPECT_EQ(Key("dollars"), cash + 250) << "a second press pays nothing";
    world.Step(kFrame);
    // One frame into the new wait a fraction of a second is gone, and rounding up still shows the
    // full thirty minutes.
    EXPECT_EQ(Timer(), "30m 0s");
    EXPECT_EQ(world.store().getString("TimedRewardTime"), timed().lastRewardTime.ToIso8601());
    EXPECT_LT(world.system<engine::WallClock>().Now().SecondsSince(timed().lastRewardTime), 0.1)
        << "the next wait starts at the claim";
    // The amount in the top bar counts up to the new balance, so it is read only after the count
    // has had time to finish.
    Settle();
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/Cash/Amount"), std::to_string(cash + 250));
}

TEST_F(TimedReward, TheCountdownRunsOnFromTheWaitStoredBeforeTheMenuOpened) {
    const engine::DateTime now = world.system<engine::WallClock>().Now();
    // 20 of the 30 minutes are already used up when the menu opens, so 10 remain.
    world.store().setString("TimedRewardTime", now.AddSeconds(-20 * 60).ToIso8601());
    StartGame();
    world.Step(kFrame);
    EXPECT_EQ(Timer(), "10m 0s");
    EXPECT_FALSE(Claimable());
}

TEST_F(TimedReward, AWaitThatEndedWhileTheGameWasClosedIsOnOfferAtOnce) {
    const engine::DateTime now = world.system<engine::WallClock>().Now();
    world.store().setString("TimedRewardTime", now.AddDays(-3).ToIso8601());
    StartGame();
    world.Step(kFrame);
    EXPECT_TRUE(Claimable());
    EXPECT_TRUE(ReadyShown());
}

TEST_F(TimedReward, AClockSetBackBeforeTheStoredStartWaitsNoMoreThanThirtyMinutes) {
    const engine::DateTime now = world.system<engine::WallClock>().Now();
    // A start two days ahead would otherwise mean a wait of two days and thirty minutes.
    world.store().setString("TimedRewardTime", now.AddDays(2).ToIso8601());
    StartGame();
    world.Step(kFrame);
    EXPECT_EQ(Timer(), "30m 0s");
    // The first 16 characters of an ISO 8601 time end at the minute. The stored start has to be
    // replaced by the present time, while the few moments spent opening the menu may differ in
    // seconds.
    EXPECT_EQ(world.store().getString("TimedRewardTime").substr(0, 16), now.ToIso8601().substr(0, 16));
}

TEST_F(TimedReward, AnUnreadableStoredTimeStartsAFreshWait) {
    world.store().setString("TimedRewardTime", "yesterday");
    StartGame();
    world.Step(kFrame);
    EXPECT_EQ(Timer(), "30m 0s");
    EXPECT_FALSE(Claimable());
}

// Needs no world, since the text depends on the seconds alone. Fractions round up before the
// split, so 3599.5 becomes 3600 and reads 1h 0m 0s, and 0.2 still shows 1s, leaving 0s for a wait
// that is over. Once a larger unit appears the smaller ones stay, even at zero.
TEST(TimedRewardsTimerText, ShowsHoursMinutesAndSecondsOnlyAsFarAsNeeded) {
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case& c : {Case{3725, "1h 2m 5s"}, Case{3600, "1h 0m 0s"}, Case{3599.5, "1h 0m 0s"}, Case{65, "1m 5s"},
                          Case{60, "1m 0s"}, Case{9, "9s"}, Case{0.2, "1s"}, Case{0, "0s"}})
        EXPECT_EQ(game::TimedRewards::TimerText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace content
