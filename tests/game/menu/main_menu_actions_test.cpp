// The main screen's buttons on a hand-built menu: the greeting, the starter pack, the exit
// confirmation, the outbound links and the events they report.
#include <gtest/gtest.h>

#include "MainMenuActionsFixture.h"

namespace game::test {
namespace {

using MainMenuActions = MainMenuActionsFixture;

// ---- the greeting ----------------------------------------------------------------------------

TEST_F(MainMenuActions, AFirstOpeningAsksForConsentBeforeAnythingIsRecorded) {
    AddMain(false);
    EXPECT_EQ(PopupTitle(), "Age Verification");
    // Sent while the age question is still open, so it must not be recorded. The same event is
    // sent again after both answers, which shows that consent made the difference.
    ads->SetEvent("OnMainMenu");
    EXPECT_FALSE(Recorded("OnMainMenu"));
    Press(2);  // not under 16
    EXPECT_EQ(PopupTitle(), "Your Data");
    Press(1);
    // The two flags are stored as text with different capitals, "True" here and "true" below. Code
    // that reads them has to compare with the exact spelling.
    EXPECT_EQ(world.store().getString("UserConsent"), "True");
    EXPECT_EQ(world.store().getString("ConsentReceived"), "true");
    ads->SetEvent("OnMainMenu");
    EXPECT_TRUE(Recorded("OnMainMenu"));
    // The test never sends this event itself. It has to come from the game once consent is given,
    // and the next test checks that it stays away without consent.
    EXPECT_TRUE(Recorded("login"));
}

TEST_F(MainMenuActions, APlayerUnderSixteenIsNotAskedAndNothingIsRecorded) {
    AddMain(false);
    // The first button is the under-sixteen answer. It settles consent as "False" at once, without
    // the data question that the other answer leads to.
    Press(1);
    EXPECT_EQ(world.store().getString("UserConsent"), "False");
    // Lets a frame pass, so that anything the answer had put off to the next frame would show up
    // in the checks below.
    world.Step(kFrame);
    ads->SetEvent("ExitScreen");
    EXPECT_FALSE(Recorded("ExitScreen"));
    EXPECT_FALSE(Recorded("login"));
}

TEST_F(MainMenuActions, AFirstConsentedOpeningOpensTheDailyBonusOneSecondLaterOnlyOnce) {
    world.store().setString("RateUsClicked", "true");  // rules out the rate-us half
    AddMain();
    // Just short of the one-second delay, so the daily bonus must not be open yet. The further 0.3
    // seconds below take the total past it.
    world.StepSeconds(0.9f);
    EXPECT_NE(manager->GetActiveScreenType(), UIScreenType::DailyBonus);
    Settle();
    world.StepSeconds(0.3f);
    Settle();
    EXPECT_EQ(manager->GetActiveScreenType(), UIScreenType::DailyBonus);
    EXPECT_EQ(world.store().getInt("dailyShown"), 1);
}

TEST_F(MainMenuActions, AfterALevelTheGreetingOffersTheStarterPackOnce) {
    // Three stored values steer the greeting to the starter pack: the rating is already done, the
    // daily bonus was already shown, and fromMainMenu is 1.
    world.store().setString("RateUsClicked", "true");
    world.store().setInt("dailyShown", 1);
    world.store().setInt("fromMainMenu", 1);
    AddMain();
    EXPECT_TRUE(starterPack->activeSelf());
    // Showing the pack clears the flag, which is what limits the offer to once. The next greeting
    // finds 0 and has no reason to repeat it.
    EXPECT_EQ(world.store().getInt("fromMainMenu"), 0);
}

TEST_F(MainMenuActions, LaterOnTheGreetingsRatingOpensTheDailyBonusOnlyWhileItWasNeverShown) {
    AddMain();
    // Clears away whatever the opening put up, so that the title read below belongs to the rating
    // question.
    manager->DismissPopup();
    Settle();
    // Marks the daily bonus as never shown, whatever the opening did. This is the condition under
    // which answering the rating leads on to it.
    world.store().setInt("dailyShown", 0);
    main->StartRateUs();
    EXPECT_EQ(PopupTitle(), "Feed Back");
    Press(2);
    EXPECT_TRUE(Recorded("ExitNo"));
    // Longer than the one-second delay before the daily bonus opens.
    world.StepSeconds(1.2f);
    Settle();
    EXPECT_EQ(manager->GetActiveScreenType(), UIScreenType::DailyBonus);
    EXPECT_TRUE(OpenedUrls().empty());
}

TEST_F(MainMenuActions, YesToARatingOpensTheStorePageAndTheGreetingNeverAsksAgain) {
    AddMain();
    main->StartRateUs();
    Press(1);
    EXPECT_EQ(OpenedUrls(), (std::vector<std::string>{ads->StorePage()}));
    EXPECT_EQ(world.store().getString("RateUsClicked"), "true");
    // One opening without the question would prove little, because the greeting can also choose
    // something else. If it still asked at random on half of the openings, twenty misses in a row
    // would have a chance of about one in a million.
    for (int opening = 0; opening < 20; ++opening) {
        manager->DismissPopup();
        Settle();
        // Keeps the daily bonus out of the way on each opening, so the rating would be free to
        // appear if it were still offered.
        world.store().setInt("dailyShown", 1);
        main->PopUps();
        EXPECT_NE(PopupTitle(), "Feed Back") << "opening " << opening;
    }
}

// ---- the starter pack ------------------------------------------------------------------------

TEST_F(MainMenuActions, TheStarterPackPaysAtThePressWhenAVideoIsReadyEachTimeItIsOffered) {
    AddMain();
    world.StepSeconds(0.1f);
    // Without a ready video the press would take the not-available path, so the test stops here
    // instead of failing on the amounts.
    ASSERT_TRUE(ads->HasRewardedVideo());
    for (int offer = 1; offer <= 2; ++offer) {
        main->ShowStarterPack();
        // Balances are read just before the press and compared right after it with no frame
        // stepped between, so the reward has to be paid within the press itself.
        const int cash = world.store().getInt("dollars"), gold = world.store().getInt("goldBar");
        main->OnclickStarterPack();
        EXPECT_EQ(world.store().getInt("dollars"), cash + 5000);
        EXPECT_EQ(world.store().getInt("goldBar"), gold + 25);
        EXPECT_FALSE(starterPack->activeSelf());
        EXPECT_EQ(net.stats().rewardedVideosShown, offer);
        // Gives the network time to have another rewarded video ready before the second offer.
        world.StepSeconds(0.1f);
    }
    EXPECT_TRUE(Recorded("starter_pack_availed"));
}

TEST_F(MainMenuActions, WithNoVideoReadyTheStarterPackSaysNotAvailableAndPaysNothing) {
    engine::AdScript script = net.script();
    // Set before the menu and its ads start up, so that no rewarded video can have been filled
    // already.
    script.rewardedFill = false;
    net.setScript(script);
    AddMain();
    manager->DismissPopup();
    Settle();
    world.StepSeconds(0.1f);
    main->ShowStarterPack();
    main->OnclickStarterPack();
    EXPECT_EQ(PopupTitle(), "Not Availvable");
    EXPECT_EQ(manager->popup->description->text, "Sorry, AD is not available at the moment, please try later.");
    EXPECT_EQ(world.store().getInt("dollars"), 0);
    // The pack stays open when nothing was paid, so the player can try again later.
    EXPECT_TRUE(starterPack->activeSelf());
    Press(1);
    EXPECT_FALSE(manager->isPopupShown());
}

// ---- exit and links --------------------------------------------------------------------------

TEST_F(MainMenuActions, ExitAsksFirstAndQuitsOnlyOnYes) {
    AddMain();
    main->OnExit();
    EXPECT_EQ(PopupTitle(), "Confirmation");
    EXPECT_EQ(manager->popup->description->text, "Do you want to exit from game?");
    Press(2);
    EXPECT_FALSE(world.quitRequested());
    main->OnExit();
    Press(1);
    EXPECT_TRUE(world.quitRequested());
    // Exactly one quit reaches the platform over both rounds, so the earlier No did not slip a
    // request through.
    EXPECT_EQ(world.system<engine::PlatformService>().headless()->quits(), 1);
    for (const char* event : {"ExitScreen", "ExitNo", "ExitYes"}) EXPECT_TRUE(Recorded(event)) << event;
}

TEST_F(MainMenuActions, ExitFromTheZombieScreenStepsBackToWeaponSelection) {
    // These two values keep the rating and the daily bonus from covering the screen that is opened
    // next.
    world.store().setString("RateUsClicked", "true");
    world.store().setInt("dailyShown", 1);
    AddMain();
    manager->GoToScreen(UIScreenType::ZombieUpgrade);
    Settle();
    // The same exit handler acts on the active screen: from the zombie screen it goes one step
    // back, and the exit question is not asked.
    main->OnExit();
    Settle();
    EXPECT_EQ(manager->GetActiveScreenType(), UIScreenType::WeaponSelection);
    EXPECT_NE(PopupTitle(), "Confirmation");
    EXPECT_TRUE(Recorded("Back_From_Zombie_Screen"));
}

TEST_F(MainMenuActions, TheLinkButtonsOpenOnlyTheirConfiguredAddressesAfterAYes) {
    AddMain();
    main->OnPrivacyPolicy();
    Press(2);
    EXPECT_TRUE(OpenedUrls().empty());
    main->OnPrivacyPolicy();
    Press(1);
    main->OnMoreGame();
    Press(1);
    main->OnRateUs();
    Press(1);
    // The whole list is compared, order included, so an address opened by the earlier No or opened
    // twice would fail. The expected values come from the menu's own fields, so the links can be
    // reconfigured without touching this test.
    EXPECT_EQ(OpenedUrls(),
              (std::vector<std::string>{main->link_PrivacyPolicy, main->link_MoreGames, ads->StorePage()}));
    for (const char* event : {"privacy_clicked", "more_games_clicked", "rateus_clicked"})
        EXPECT_TRUE(Recorded(event)) << event;
}

}  // namespace
}  // namespace game::test
