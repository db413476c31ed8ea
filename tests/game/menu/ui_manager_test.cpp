// The menu's screen manager on a hand-built canvas: the history, cross-fades, missing screens,
// the top panel, the shared popup and the menu's sound and sensitivity settings.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "game/core/GameConfiguration.h"
#include "game/core/LookSensitivity.h"
#include "tests/game/menu/MenuScreensFixture.h"

namespace game {
namespace {

using Type = UIScreenType;

// Drives the screen manager through its public calls and reads the result from canvas groups, the
// history and stored settings. GoToScreen takes input from the current screen, fades it out,
// switches the active type and then fades the next one in, while the screen left behind goes on
// the history that GoBack returns through. Settle stands between a request and its checks because
// the fades take frames to finish. The popup tests follow one shared popup object from ShowPopup
// to DismissPopup, and the settings tests go through GameConfiguration's stored keys.
class ScreenManager : public test::MenuScreensFixture {};

// A hidden screen has both alpha 0 and raycasts off. Alpha alone would leave an invisible screen
// that still catches taps. Arsenal has no screen on this canvas, which a later test relies on.
TEST_F(ScreenManager, TheFirstVisibleScreenIsActiveAndTheOthersStartHidden) {
    EXPECT_EQ(manager->GetActiveScreenType(), Type::Main);
    EXPECT_EQ(Alpha(Type::Main), 1);
    EXPECT_EQ(Alpha(Type::Store), 0);
    EXPECT_FALSE(Screen(Type::Store).canvasGroup->blocksRaycasts);
    EXPECT_EQ(manager->ScreenOf(Type::Arsenal), nullptr);
}

TEST_F(ScreenManager, GoingToAScreenFadesTheCurrentOutBeforeTheNextFadesIn) {
    manager->GoToScreen(Type::Store);
    EXPECT_FALSE(Screen(Type::Main).canvasGroup->blocksRaycasts) << "input leaves at once";
    // One frame into the fade the old type is still the active one and the new screen has not
    // begun to show, so the two fades run one after the other and do not overlap.
    world.Step(kFrame);
    EXPECT_EQ(manager->GetActiveScreenType(), Type::Main) << "the old screen stays active while it fades";
    EXPECT_EQ(Alpha(Type::Store), 0);
    Settle();
    EXPECT_EQ(manager->GetActiveScreenType(), Type::Store);
    EXPECT_EQ(Alpha(Type::Store), 1);
    EXPECT_EQ(Alpha(Type::Main), 0);
}

// Leaving Main pushes Main, and asking for Store while on Store pushes nothing, or GoBack would
// lead from Store to Store. GoBack takes Main off the stack and does not push Store, which leaves
// the history empty.
TEST_F(ScreenManager, MainToStoreAndBackReturnsToMainAndAStoreAgainOnStorePushesNothing) {
    manager->GoToScreen(Type::Store);
    Settle();
    EXPECT_EQ(manager->historyStack, std::vector<Type>{Type::Main});
    manager->GoToScreen(Type::Store);
    Settle();
    EXPECT_EQ(manager->historyStack, std::vector<Type>{Type::Main});
    manager->GoBack();
    Settle();
    EXPECT_EQ(manager->GetActiveScreenType(), Type::Main);
    EXPECT_TRUE(manager->historyStack.empty());
    EXPECT_EQ(Alpha(Type::Main), 1);
}

// The request is turned down before anything is faded or pushed. If the fade-out came first, the
// player would be left on an empty canvas without input.
TEST_F(ScreenManager, AMissingScreenLeavesTheShownScreenAsItWas) {
    manager->GoToScreen(Type::Arsenal);
    Settle();
    EXPECT_EQ(manager->GetActiveScreenType(), Type::Main);
    EXPECT_EQ(Alpha(Type::Main), 1);
    EXPECT_TRUE(Screen(Type::Main).canvasGroup->blocksRaycasts);
    EXPECT_TRUE(manager->historyStack.empty());
    EXPECT_EQ(world.log().count("Arsenal screen is missing from the UI Root"), 1u);
}

// Coming to Main leaves the history empty, whether by GoBack or by GoToScreen. If both moves of a
// round trip were pushed, fifty rounds would leave a hundred entries.
TEST_F(ScreenManager, RoundTripsThroughMainDoNotGrowTheHistory) {
    for (int i = 0; i < 50; ++i) {
        manager->GoToScreen(Type::Store);
        Settle();
        manager->GoToScreen(Type::Main);
        Settle();
    }
    EXPECT_TRUE(manager->historyStack.empty());
    EXPECT_EQ(manager->GetActiveScreenType(), Type::Main);
}

TEST_F(ScreenManager, TheHistoryKeepsOnlyItsNewestEntries) {
    // The visits alternate from Store at 0 to Settings at odd counts. With an even kMaxHistory the
    // last visit is an odd one, Settings, so GoBack must give Store. With an odd limit the two
    // would swap and the final check would need Settings.
    for (int i = 0; i < 3 * UIManager::kMaxHistory; ++i) {
        manager->GoToScreen(i % 2 ? Type::Settings : Type::Store);
        Settle();
    }
    EXPECT_EQ(static_cast<int>(manager->historyStack.size()), UIManager::kMaxHistory);
    manager->GoBack();
    Settle();
    EXPECT_EQ(manager->GetActiveScreenType(), Type::Store) << "the last screen before the current one";
}

// Store never becomes active, so it is neither shown nor pushed. The fade-out already under way
// carries on and ends at Settings, with Main in the history once.
TEST_F(ScreenManager, ASecondRequestDuringAFadeOnlyChangesWhereItLeads) {
    manager->GoToScreen(Type::Store);
    world.Step(kFrame);
    manager->GoToScreen(Type::Settings);
    Settle();
    EXPECT_EQ(manager->GetActiveScreenType(), Type::Settings);
    EXPECT_EQ(Alpha(Type::Store), 0);
    EXPECT_EQ(manager->historyStack, std::vector<Type>{Type::Main});
}

TEST_F(ScreenManager, TheProfileScreenHidesTheTopPanelAtOnceAndMainShowsItAQuarterSecondLater) {
    ASSERT_TRUE(top->activeSelf());
    manager->GoToScreen(Type::UserProfile);
    Settle();
    EXPECT_FALSE(top->activeSelf());
    EXPECT_FALSE(profileButtons->activeSelf());
    manager->GoToScreen(Type::Main);
    while (manager->GetActiveScreenType() != Type::Main) world.Step(kFrame);
    EXPECT_TRUE(profileButtons->activeSelf());
    EXPECT_FALSE(top->activeSelf());
    // Counted from the frame in which Main became active, the two steps end at about 0.2 and 0.3
    // seconds, one on either side of the quarter second. The profile buttons have no such delay.
    world.StepSeconds(0.2f);
    EXPECT_FALSE(top->activeSelf());
    world.StepSeconds(0.1f);
    EXPECT_TRUE(top->activeSelf());
}

TEST_F(ScreenManager, TheSettingsScreenHidesTheTopPanelAndTheStoreKeepsIt) {
    manager->GoToScreen(Type::Store);
    Settle();
    // Half a second is longer than the panel's quarter-second delay, so a late change to the panel
    // would have happened by now.
    world.StepSeconds(0.5f);
    EXPECT_TRUE(top->activeSelf());
    manager->GoToScreen(Type::Settings);
    Settle();
    EXPECT_FALSE(top->activeSelf());
}

// ---- popup ---------------------------------------------------------------------------------

class SharedPopup : public test::MenuScreensFixture {
protected:
    UIPopup& popup() { return *manager->popup; }
    // The button actions append to this by reference, so its order is the order of the presses. It
    // belongs to the fixture and so outlives the calls that hand the actions over.
    std::vector<int> pressed;
};

TEST_F(SharedPopup, ATwoButtonPopupWiresItsButtonsInOrderAndNeverClosesByItself) {
    manager->ShowPopup(UIPopupType::TwoButtonPopup, "Message", "Sure?",
                       {{"Yes", [&] { pressed.push_back(1); }}, {"No", [&] { pressed.push_back(2); }}});
    Settle();
    EXPECT_EQ(popup().title->text, "Message");
    EXPECT_EQ(popup().description->text, "Sure?");
    EXPECT_EQ(popup().button1Text->text, "Yes");
    EXPECT_EQ(popup().button2Text->text, "No");
    EXPECT_TRUE(popup().button2->gameObject().activeSelf());
    EXPECT_FALSE(popup().button3->gameObject().activeSelf());
    EXPECT_EQ(popup().transform().localScale().x, 1);
    // The second button is pressed first, so the result {2, 1} shows that each button runs its own
    // action. Neither action dismisses the popup, which is why it must still be up after another
    // Settle.
    popup().button2->Click();
    popup().button1->Click();
    EXPECT_EQ(pressed, (std::vector<int>{2, 1}));
    Settle();
    EXPECT_TRUE(manager->isPopupShown());
    EXPECT_EQ(popup().canvasGroup->alpha, 1);
    EXPECT_TRUE(manager->fade->canvasGroup->blocksRaycasts) << "the dimmer keeps taps off the screen";
}

// Alpha goes to 0 in the dismiss call, jumps back up to the shrinking scale on the next frame and
// then follows it down to 0. A check of alpha alone right after the call would therefore wrongly
// take the popup for closed.
TEST_F(SharedPopup, ADismissedPopupFadesWithItsShrinkAndEndsWithBareButtons) {
    manager->ShowPopup(UIPopupType::OneButtonPopup, "T", "D", {{"OK", [&] { manager->DismissPopup(); }}});
    Settle();
    popup().button1->Click();
    EXPECT_EQ(popup().canvasGroup->alpha, 0) << "at once";
    world.Step(kFrame);
    EXPECT_GT(popup().canvasGroup->alpha, 0) << "then with the shrinking scale";
    EXPECT_FLOAT_EQ(popup().canvasGroup->alpha, popup().currentScale);
    Settle();
    EXPECT_EQ(popup().currentScale, 0);
    EXPECT_FALSE(manager->fade->canvasGroup->blocksRaycasts);
    // The list holds the addresses of the button fields, hence the double dereference below. All
    // three end active and without listeners, so the next popup starts from the same state
    // whatever type this one had.
    for (auto* b : {&popup().button1, &popup().button2, &popup().button3}) {
        EXPECT_TRUE((*b)->gameObject().activeSelf());
        EXPECT_EQ((*b)->onClick.listenerCount(), 0);
    }
}

// There is no dismissal in between, so showing must itself drop the old actions. If it only added
// listeners, one press would record both 1 and 2.
TEST_F(SharedPopup, ShowingItAgainReplacesTheButtonsActions) {
    manager->ShowPopup(UIPopupType::OneButtonPopup, "A", "", {{"One", [&] { pressed.push_back(1); }}});
    manager->ShowPopup(UIPopupType::OneButtonPopup, "B", "", {{"Two", [&] { pressed.push_back(2); }}});
    popup().button1->Click();
    EXPECT_EQ(pressed, std::vector<int>{2});
    EXPECT_EQ(popup().title->text, "B");
}

TEST_F(SharedPopup, ALoadingPopupHidesTheButtonRowAndAShortListLeavesUnlistedButtonsHidden) {
    manager->ShowPopup(UIPopupType::LoadingPopup, "Wait", "Loading", {});
    EXPECT_FALSE(popup().buttons->activeSelf());
    // The loading popup hid the row that holds the buttons, so a later type must turn it back on.
    // With one action for a three-button type, the length of the list decides: buttons 2 and 3
    // stay hidden.
    manager->ShowPopup(UIPopupType::ThreeButtonPopup, "Pick", "", {{"A", [] {}}});
    EXPECT_TRUE(popup().buttons->activeSelf());
    EXPECT_TRUE(popup().button1->gameObject().activeSelf());
    EXPECT_FALSE(popup().button2->gameObject().activeSelf());
    EXPECT_FALSE(popup().button3->gameObject().activeSelf());
}

// ---- settings -------------------------------------------------------------------------------

class MenuSettings : public test::MenuScreensFixture {
protected:
    int Key(const char* key) { return GameConfiguration::GetIntegerGameKeyValue(key); }
    float volume() { return world.system<engine::AudioSystem>().masterVolume(); }
};

// The stored value is inverted: 1 means muted and gives volume 0. The first press mutes, so a
// setting that was never stored counts as sound on.
TEST_F(MenuSettings, TheSoundButtonMutesAndUnmutesTheMasterVolumeThroughTheStoredSetting) {
    manager->soundsBtnOnClick();
    EXPECT_EQ(Key("Sound"), 1);
    EXPECT_EQ(volume(), 0);
    manager->soundsBtnOnClick();
    EXPECT_EQ(Key("Sound"), 0);
    EXPECT_EQ(volume(), 1);
}

TEST_F(MenuSettings, TheSensitivityOfTheMenuAndTheGameIsOneRangeWithOneDefault) {
    EXPECT_FALSE(GameConfiguration::HasKey("Sensitivity"));
    EXPECT_EQ(LookSensitivity::Stored(), 2);
    struct Case {
        float stored, used;
    };
    // Zero and negative values count as not set and give the default 2, not the lower bound.
    // Positive ones are held to the range from 1 to 6, so 0.5 becomes 1 and 9 becomes 6, while 4.3
    // passes unchanged.
    for (Case c : {Case{0, 2}, Case{0.5f, 1}, Case{4.3f, 4.3f}, Case{9, 6}, Case{-3, 2}}) {
        GameConfiguration::SetFloatGameKeyValue("Sensitivity", c.stored);
        EXPECT_FLOAT_EQ(LookSensitivity::Stored(), c.used) << c.stored;
    }
}

}  // namespace
}  // namespace game
