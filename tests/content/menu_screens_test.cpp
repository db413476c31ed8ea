// The real menu on a fresh save: the top bar over the key store, the screens every tile
// reaches, the profile screen, keyboard focus, and stored data that is out of range or unsafe.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/DevelopmentControls.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/Wallet.h"
#include "game/menu/ControlSettingsPanel.h"
#include "game/menu/MenuFocus.h"
#include "game/menu/PlayerName.h"
#include "game/menu/UIManager.h"
#include "game/menu/UIProfile.h"
#include "game/menu/UITopBar.h"
#include "tests/content/StartupAndMenuWorld.h"

namespace content {
namespace {

using engine::KeyCode;
using game::GameConfiguration;
using game::UIScreenType;

// Opens the menu on a fresh save before each test and checks that what it shows follows the key
// store. Tests either tap and press keys as a player would, or write keys directly to stand for
// another writer or for bad stored data, then step the world until fades and counts are done and
// read labels, sliders and sprites. Reopening the scene shows what is rebuilt from stored keys
// alone. The derived fixtures add the profile screen, already opened, and access to the keyboard
// focus.
class Menu : public test::StartupAndMenuWorld {
protected:
    void SetUp() override { StartGame(); }

    void Tap(const std::string& path) {
        engine::TapResult r = ui.TapObject(path);
        // A tap that is not delivered is recorded, and the test carries on.
        EXPECT_TRUE(r.delivered()) << path << ": " << engine::TapOutcomeName(r.outcome);
    }
    /// Long enough for a cross-fade, the top bar's delay and a count.
    void Settle() { world.StepSeconds(1.2f); }
    game::UIManager& manager() { return *game::UIManager::Instance(); }
    game::UITopBar& bar() { return *game::UITopBar::Instance; }
    std::string TextAt(const std::string& path) {
        // Finds labels on hidden screens too, so a text can be checked while its screen or the top
        // bar is not showing.
        engine::GameObject* go = world.FindByPath(path, true);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->GetComponent<engine::Text>()->text : "";
    }
    bool TopBarShown() { return world.FindByPath("/MainCanvas/TopBar", true)->activeInHierarchy(); }
    // Holds the key for one frame and releases it for one, so that a repeated call counts as a new
    // press and not as a key still held.
    void Press(KeyCode key) {
        world.input().SetKey(key, true);
        world.Step(kFrame);
        world.input().SetKey(key, false);
        world.Step(kFrame);
    }
    /// Restarts the menu scene, as coming back from a level does.
    void ReopenMenu() {
        // The key store outlives the scene, so whatever the menu shows afterwards was read back
        // from it. manager() and bar() ask for the instance at each call and can be used again
        // after this.
        world.LoadScene(1);
        world.Step(kFrame);
        Settle();
    }
};

TEST_F(Menu, AFreshSaveShowsCash300AndGold5WithTheLevelBarAtItsStart) {
    Settle();
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/Cash/Amount"), "300");
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/Gold/Amount"), "5");
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/ProfileButton/Level"), "Level 1");
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/ProfileButton/Name"), game::PlayerName::kDefault);
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/ProfileButton/MaxXP"), "/40XP");
    EXPECT_EQ(bar().scroll_bar->minValue(), 0);
    EXPECT_EQ(bar().scroll_bar->maxValue(), 40);
    EXPECT_EQ(bar().scroll_bar->value(), 0);
    EXPECT_EQ(bar().x, 5);
}

TEST_F(Menu, MainToStoreAndBackKeepsTheTopBarWhereTheScreenTableShowsIt) {
    Tap("NavStore");
    Settle();
    EXPECT_EQ(manager().GetActiveScreenType(), UIScreenType::Store);
    EXPECT_TRUE(TopBarShown());
    Tap("/MainCanvas/Store/Header/Back");
    Settle();
    EXPECT_EQ(manager().GetActiveScreenType(), UIScreenType::Main);
    EXPECT_TRUE(TopBarShown());
    // Back has to take its entry off the history; one left behind would give Main a screen to go
    // back to.
    EXPECT_TRUE(manager().historyStack.empty());

    Tap("NavSettings");
    Settle();
    EXPECT_FALSE(TopBarShown());
    Tap("/MainCanvas/Settings/Header/Back");
    Settle();
    EXPECT_TRUE(TopBarShown()) << "restored on the way back";
}

struct Tile {
    const char* name;
    UIScreenType screen;
};

// Runs the same walk for each tile in the list below; a new tile is covered by adding a line
// there.
class EveryTile : public Menu, public ::testing::WithParamInterface<Tile> {};

TEST_P(EveryTile, OpensItsScreenWhoseBackReturnsToMain) {
    Tap(GetParam().name);
    Settle();
    EXPECT_EQ(manager().GetActiveScreenType(), GetParam().screen);
    game::UIScreen* screen = manager().ScreenOf(GetParam().screen);
    // Stops the test here, because the next line reads through the pointer.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->canvasGroup->alpha, 1);
    EXPECT_EQ(TopBarShown(), game::ShowsTopPanel(GetParam().screen));
    // The path is built from the type's name, so a screen object in the scene must carry exactly
    // the name that UIScreenTypeName returns.
    Tap("/MainCanvas/" + std::string(game::UIScreenTypeName(GetParam().screen)) + "/Header/Back");
    Settle();
    EXPECT_EQ(manager().GetActiveScreenType(), UIScreenType::Main);
}

// The function at the end names each run after its tile. GoogleTest requires these names to be
// unique and made of letters, digits or underscores, which the tile names meet.
INSTANTIATE_TEST_SUITE_P(
    Menu, EveryTile,
    ::testing::Values(Tile{"NavLevels", UIScreenType::LevelSelection},
                      Tile{"NavWeapons", UIScreenType::WeaponSelection}, Tile{"NavStore", UIScreenType::Store},
                      Tile{"NavArsenal", UIScreenType::Arsenal}, Tile{"NavPerks", UIScreenType::Perks},
                      Tile{"NavZombies", UIScreenType::ZombieUpgrade},
                      Tile{"NavAchievements", UIScreenType::Achievements}, Tile{"NavDaily", UIScreenType::DailyBonus},
                      Tile{"NavSettings", UIScreenType::Settings}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Menu, EveryScreenTypeButLoadingHasAScreenOnTheMenu) {
    for (UIScreenType type : game::kAllUIScreenTypes)
        if (type != UIScreenType::Loading) {
            EXPECT_NE(manager().ScreenOf(type), nullptr) << game::UIScreenTypeName(type);
        }
    // The loop passes over Loading and this line asks for it by itself, so ScreenOf may not return
    // null for that type either.
    EXPECT_NE(manager().ScreenOf(UIScreenType::Loading), nullptr);
}

TEST_F(Menu, TheBalanceButtonsOpenTheStoreOnTheirCategoryAndOnlySwitchItThere) {
    Tap("/MainCanvas/TopBar/Cash");
    Settle();
    EXPECT_EQ(manager().GetActiveScreenType(), UIScreenType::Store);
    EXPECT_EQ(manager().storeCategory, 1);
    Tap("/MainCanvas/TopBar/Gold");
    Settle();
    EXPECT_EQ(manager().storeCategory, 2);
    // The second tap came while the store was already open. It changes the category without adding
    // to the history, so a single Back still leads to Main.
    EXPECT_EQ(manager().historyStack, std::vector<UIScreenType>{UIScreenType::Main});
}

// ---- the top bar over the key store --------------------------------------------------------

TEST_F(Menu, ASpendThroughTheWalletAndAnOutsideWriteInTheSameFrameBothLastAndShow) {
    Settle();
    // An outside write (another screen's payout, automation) and a purchase between two frames.
    world.store().setInt("dollars", world.store().getInt("dollars") + 5000);
    // Starts from 300: the outside write makes 5300 and this spend leaves 5200. Had either side
    // worked from an older copy of the balance, one of the two changes would be lost.
    EXPECT_TRUE(game::Wallet::Spend({{"dollars", 100}}));
    world.Step(kFrame);
    EXPECT_EQ(world.store().getInt("dollars"), 5200);
    Settle();
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/Cash/Amount"), "5200");
    EXPECT_EQ(manager().playerProf.currentCash, 5200) << "the manager's copy follows the store";
    // The save holds 5 gold, one less than the price.
    EXPECT_FALSE(game::Wallet::Spend({{"goldBar", 6}})) << "a refused spend changes nothing";
    Settle();
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/Gold/Amount"), "5");
}

TEST_F(Menu, XPPastTheLastThresholdShowsTheLastLevelWithAFullBar) {
    // Close to the top of a 32-bit int, so any sum done on it while working out the level has
    // little room before it overflows.
    GameConfiguration::SetIntegerGameKeyValue("playerXP", 2000000000);
    Settle();
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/ProfileButton/Level"), "Level 40");
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/ProfileButton/MaxXP"), "/MAX");
    EXPECT_FLOAT_EQ(bar().scroll_bar->normalizedValue(), 1);
    // The level on the bar is worked out from playerXP; playerLevel is a separate key and has to
    // keep its value even when the bar shows 40.
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("playerLevel"), 1) << "the bar never writes the mission count";
}

TEST_F(Menu, TheLevelShownIsTheThresholdsLevelForTheStoredXP) {
    // The thresholds around 100 are 40 and 130, which makes level 2. The slider works in total XP
    // and not in XP since the last level, so it stands at 100 between those two, about two thirds
    // full.
    GameConfiguration::SetIntegerGameKeyValue("playerXP", 100);
    Settle();
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/ProfileButton/Level"), "Level 2");
    EXPECT_EQ(bar().scroll_bar->minValue(), 40);
    EXPECT_EQ(bar().scroll_bar->maxValue(), 130);
    EXPECT_EQ(bar().scroll_bar->value(), 100);
}

TEST_F(Menu, WithTheDevelopmentControlsKeyXGrantsThreeToTwelveExperienceAndTheCashEndsOnTheBalance) {
    // The key is ignored until this is switched on, as the next test shows.
    world.system<game::DevelopmentControls>().enabled = true;
    world.store().setInt("dollars", 4321);
    Settle();
    int xp = GameConfiguration::GetIntegerGameKeyValue("playerXP");
    // The grant varies from press to press, so each one is checked against the range and the total
    // is carried forward in xp.
    for (int press = 0; press < 12; ++press) {
        Press(KeyCode::X);
        const int now = GameConfiguration::GetIntegerGameKeyValue("playerXP");
        EXPECT_GE(now - xp, 3) << press;
        EXPECT_LE(now - xp, 12) << press;
        xp = now;
    }
    EXPECT_EQ(bar().cashCount.currentValue, 300) << "the count starts from 300";
    Settle();
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/ProfileButton/CurrentXP"), std::to_string(xp));
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/Cash/Amount"), "4321") << "and ends on the stored cash";
    // Only the number on the bar ran from 300 to 4321; the stored cash must not have moved with
    // it.
    EXPECT_EQ(world.store().getInt("dollars"), 4321);
}

TEST_F(Menu, WithoutTheDevelopmentControlsKeyXDoesNothing) {
    Settle();
    const int xp = GameConfiguration::GetIntegerGameKeyValue("playerXP");
    Press(KeyCode::X);
    Settle();
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("playerXP"), xp);
}

struct StoredName {
    const char* name;
    std::string stored;
    std::string shown;
};

class StoredNames : public Menu, public ::testing::WithParamInterface<StoredName> {};

TEST_P(StoredNames, AreShownCleanedAndBounded) {
    // Writes the key directly, past the checks of the profile screen, as a damaged or edited save
    // would. The menu then has to clean the name when it reads it.
    GameConfiguration::SetStringGameKeyValue("playerName", GetParam().stored);
    ReopenMenu();
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/ProfileButton/Name"), GetParam().shown);
}

// The long name is cut to 16 characters. Control bytes are dropped, but a newline or tab becomes a
// space, and the printable [2J after the escape byte stays. Bytes that are not valid UTF-8 vanish,
// including a lead byte with no continuation and an encoded surrogate. Spaces are trimmed at the
// ends and runs inside shrink to one, while valid accented letters are kept. A name with nothing
// left falls back to the default.
INSTANTIATE_TEST_SUITE_P(Menu, StoredNames,
                         ::testing::Values(StoredName{"TenThousandCharacters", std::string(10000, 'A'),
                                                      std::string(16, 'A')},
                                           StoredName{"ControlCharacters", "Ze\x01\x1b[2Jd\ny\tZ\x7f", "Ze[2Jd y Z"},
                                           StoredName{"InvalidUtf8", "Bad\xff\xfe\xc3(Name\xed\xa0\x80", "Bad(Name"},
                                           StoredName{"OnlySpaces", "   \t  ", "Survivor"},
                                           StoredName{"Accents", "  Zoë   Ågren ", "Zoë Ågren"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Menu, AnOutOfRangeStoredIconShowsTheNearestIcon) {
    GameConfiguration::SetIntegerGameKeyValue("profileIcon", 99);
    ReopenMenu();
    EXPECT_EQ(bar().img_ProfilePic->sprite, bar().profilePics.back());
    // No reopening this time: one frame is enough, so the running bar follows the key and limits
    // it again, now at the lower end.
    GameConfiguration::SetIntegerGameKeyValue("profileIcon", -4);
    world.Step(kFrame);
    EXPECT_EQ(bar().img_ProfilePic->sprite, bar().profilePics.front());
}

// ---- the profile screen -----------------------------------------------------------------------

class ProfileScreen : public Menu {
protected:
    void SetUp() override {
        // The override replaces Menu's SetUp, so it has to call it; without that there would be no
        // menu to tap.
        Menu::SetUp();
        Tap("/MainCanvas/TopBar/ProfileButton");
        Settle();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on the
        // wrong screen.
        ASSERT_EQ(manager().GetActiveScreenType(), UIScreenType::UserProfile);
    }
    game::UIProfile& profile() { return *world.FindObjectOfType<game::UIProfile>(); }
    void TypeName(const std::string& name) {
        Tap("/MainCanvas/UserProfile/Body/NameField");
        ui.TypeText(name);
        // The name is stored on submit, and the frame after it lets the labels follow.
        ui.Submit();
        world.Step(kFrame);
    }
    bool Ticked(int icon) {
        // Reads the tick's own active flag and not whether its parents are showing, so the answer
        // does not depend on the screen being visible.
        return world.FindByPath("/MainCanvas/UserProfile/Body/Icons/Icon" + std::to_string(icon) + "/Tick", true)
            ->activeSelf();
    }
};

TEST_F(ProfileScreen, HidesTheTopBarAndTheFirstIconIsTickedOnAFreshSave) {
    EXPECT_FALSE(TopBarShown());
    EXPECT_TRUE(Ticked(0));
    EXPECT_FALSE(Ticked(1));
    EXPECT_EQ(TextAt("/MainCanvas/UserProfile/Body/NameField/Placeholder"), "Survivor");
}

TEST_F(ProfileScreen, ATypedNameIsStoredAndShownByTheTopBar) {
    // The spaces at both ends are trimmed before storing, so the key and the two labels agree on
    // the same text.
    TypeName("  Ripley  ");
    EXPECT_EQ(GameConfiguration::GetStringGameKeyValue("playerName"), "Ripley");
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/ProfileButton/Name"), "Ripley");
    EXPECT_EQ(TextAt("/MainCanvas/UserProfile/Body/NameField/Placeholder"), "Ripley");
}

TEST_F(ProfileScreen, AnEmptyNameIsRefusedWithAMessageAndTheStoredNameStays) {
    TypeName("Ripley");
    // Three spaces are trimmed to nothing and count as empty. A valid name was stored first, so
    // that a refusal can be told from a reset to the default.
    TypeName("   ");
    EXPECT_EQ(GameConfiguration::GetStringGameKeyValue("playerName"), "Ripley");
    ASSERT_TRUE(manager().isPopupShown());
    EXPECT_EQ(manager().popup->description->text, "User Name can't be empty! Please enter your user name.");
    // The popup needs time to come up before its button can take a tap.
    Settle();
    Tap("/MainCanvas/Popup/Window/Buttons/Button1");
    Settle();
    EXPECT_FALSE(manager().isPopupShown());
}

TEST_F(ProfileScreen, PickingIconThreeStoresItMovesTheTickAndTheTopBarShowsIt) {
    Tap("/MainCanvas/UserProfile/Body/Icons/Icon3");
    // Checked before Back is tapped: the choice is stored at once, not when the screen closes.
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("profileIcon"), 3);
    EXPECT_TRUE(Ticked(3));
    EXPECT_FALSE(Ticked(0));
    Tap("/MainCanvas/UserProfile/Header/Back");
    Settle();
    EXPECT_EQ(manager().GetActiveScreenType(), UIScreenType::Main);
    EXPECT_EQ(bar().img_ProfilePic->sprite, bar().profilePics[3]);
}

TEST_F(ProfileScreen, TheStoredIconIsTickedWhenTheScreenFirstShowsInAReopenedMenu) {
    Tap("/MainCanvas/UserProfile/Body/Icons/Icon4");
    TypeName("Hicks");
    ReopenMenu();
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/ProfileButton/Name"), "Hicks");
    Tap("/MainCanvas/TopBar/ProfileButton");
    Settle();
    // The tick has to come from the stored key, because the screen was rebuilt and nothing has
    // been picked on it yet.
    EXPECT_TRUE(Ticked(4));
    EXPECT_FALSE(Ticked(0));
    EXPECT_EQ(world.FindByPath("/MainCanvas/UserProfile/Body/Card/Picture")->GetComponent<engine::Image>()->sprite,
              bar().profilePics[4]);
}

// ---- keyboard ----------------------------------------------------------------------------------

class KeyboardFocus : public Menu {
protected:
    game::MenuFocus& focus() { return *world.FindObjectOfType<game::MenuFocus>(); }
    // Gives an empty name while nothing has the focus, so it can be called before the first key
    // press.
    std::string Focused() { return focus().focused ? focus().focused->gameObject().name() : ""; }
};

TEST_F(KeyboardFocus, TheFirstKeyShowsTheFocusAndArrowsMoveItTheWayTheyPoint) {
    EXPECT_FALSE(focus().showing);
    Press(KeyCode::DownArrow);
    EXPECT_TRUE(focus().showing);
    EXPECT_TRUE(world.FindByPath("/MainCanvas/FocusFrame", true)->activeSelf());
    const std::string first = Focused();
    EXPECT_FALSE(first.empty());
    // More presses than there are rows: at the edge the focus must stay where it is and not wrap
    // round. The twelve presses to the right do the same for the bottom row.
    for (int i = 0; i < 8; ++i) Press(KeyCode::DownArrow);
    EXPECT_EQ(Focused().rfind("Nav", 0), 0u) << Focused() << ": down ends on the bottom row of tiles";
    for (int i = 0; i < 12; ++i) Press(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "NavSettings") << "right ends on the last tile";
}

TEST_F(KeyboardFocus, EnterPressesTheFocusedTileAndEscapeGoesBack) {
    Press(KeyCode::DownArrow);
    for (int i = 0; i < 8; ++i) Press(KeyCode::DownArrow);
    for (int i = 0; i < 12; ++i) Press(KeyCode::RightArrow);
    Press(KeyCode::Return);
    Settle();
    EXPECT_EQ(manager().GetActiveScreenType(), UIScreenType::Settings);
    Press(KeyCode::Escape);
    Settle();
    EXPECT_EQ(manager().GetActiveScreenType(), UIScreenType::Main);
}

TEST_F(KeyboardFocus, TheGamepadsNamedButtonsDriveTheFocusLikeTheKeys) {
    // Has the same rhythm as Press, one frame down and one frame up, but goes through named
    // buttons and not key codes.
    auto pad = [&](const char* button) {
        world.input().SetButton(button, true);
        world.Step(kFrame);
        world.input().SetButton(button, false);
        world.Step(kFrame);
    };
    for (int i = 0; i < 9; ++i) pad("UIDown");
    for (int i = 0; i < 12; ++i) pad("UIRight");
    EXPECT_EQ(Focused(), "NavSettings");
    pad("Submit");
    Settle();
    EXPECT_EQ(manager().GetActiveScreenType(), UIScreenType::Settings);
    pad("Cancel");
    Settle();
    EXPECT_EQ(manager().GetActiveScreenType(), UIScreenType::Main);
}

TEST_F(KeyboardFocus, EscapeOnTheMainScreenAsksBeforeQuittingAndTheFocusStaysInThePopup) {
    Press(KeyCode::Escape);
    ASSERT_TRUE(manager().isPopupShown());
    EXPECT_EQ(manager().popup->title->text, "Message");
    Settle();
    Press(KeyCode::DownArrow);
    // Both buttons sit under an object named Buttons, so the parent's name shows that the arrow
    // did not move the focus to a tile behind the popup.
    EXPECT_TRUE(focus().focused->gameObject().transform().parent()->gameObject().name() == "Buttons") << Focused();
    Press(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "Button2");
    Press(KeyCode::Return);
    Settle();
    EXPECT_FALSE(manager().isPopupShown()) << "No dismisses";
    EXPECT_FALSE(world.quitRequested());
}

TEST_F(KeyboardFocus, ASettingsPanelMadeAfterTheFirstKeysTakesThemWhileItRebindsUntilItIsDestroyed) {
    Press(KeyCode::DownArrow);
    // Moves down a second time so that there is room above; otherwise the focus might stay put on
    // UpArrow for lack of anywhere to go.
    Press(KeyCode::DownArrow);
    const std::string before = Focused();
    ASSERT_FALSE(before.empty());
    engine::GameObject& late = world.CreateObject("LateSettings");
    // The panel is added after the focus has already handled keys, so a search for panels done
    // once at the start would miss it.
    auto& panel = late.AddComponent<game::ControlSettingsPanel>();
    panel.BeginRebind(0);
    Press(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), before) << "the key went to the rebind";
    // The first rebind ended with the key it took, so a new one is begun to have the panel
    // destroyed while it is still waiting for a key.
    panel.BeginRebind(0);
    world.Destroy(&late);
    // Gives the world a frame to carry out the destruction before the next key arrives.
    world.Step(kFrame);
    Press(KeyCode::UpArrow);
    EXPECT_NE(Focused(), before) << "a destroyed panel holds no keys";
}

TEST_F(KeyboardFocus, ASliderTakesLeftAndRight) {
    Tap("NavSettings");
    Settle();
    // Puts the focus on the slider directly, so the test does not depend on the route the arrows
    // would take through the settings screen.
    focus().showing = true;
    focus().focused = world.FindByPath("/MainCanvas/Settings/Body/Sensitivity/Track")->GetComponent<engine::Slider>();
    Press(KeyCode::RightArrow);
    // One press adds 0.25 to the default of 2. The check of the name below shows that the arrow
    // changed the value and did not also move the focus on.
    EXPECT_FLOAT_EQ(GameConfiguration::GetFloatGameKeyValue("Sensitivity"), 2.25f);
    EXPECT_EQ(Focused(), "Track");
}

// ---- settings ----------------------------------------------------------------------------------

TEST_F(Menu, TheSoundButtonMutesTheMenuAndItsIconShowsIt) {
    Tap("NavSettings");
    Settle();
    Tap("/MainCanvas/Settings/Body/Sound");
    // The stored value 1 means muted: the volume checked next is 0.
    EXPECT_EQ(GameConfiguration::GetIntegerGameKeyValue("Sound"), 1);
    EXPECT_EQ(world.system<engine::AudioSystem>().masterVolume(), 0);
    EXPECT_EQ(manager().soundsImg->sprite, manager().soundOff);
    ReopenMenu();
    // The scene was loaded again, so both the volume and the icon have to be set from the stored
    // key as the menu opens.
    EXPECT_EQ(world.system<engine::AudioSystem>().masterVolume(), 0) << "a reopened menu stays muted";
    EXPECT_EQ(manager().soundsImg->sprite, manager().soundOff);
}

TEST_F(Menu, TheSensitivitySliderShowsTheGamesDefaultAndStoresOnlyThePlayersChange) {
    world.Step(kFrame);
    EXPECT_EQ(manager().sensitivitySlider->value(), 2);
    EXPECT_EQ(manager().sensitivitySlider->minValue(), 1);
    EXPECT_EQ(manager().sensitivitySlider->maxValue(), 6);
    // Showing the default must not write it. With the key absent the save records no choice, and
    // only the change below creates it.
    EXPECT_FALSE(GameConfiguration::HasKey("Sensitivity"));
    manager().sensitivitySlider->setValue(4.5f);
    EXPECT_FLOAT_EQ(GameConfiguration::GetFloatGameKeyValue("Sensitivity"), 4.5f);
}

}  // namespace
}  // namespace content
