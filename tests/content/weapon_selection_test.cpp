// The weapon selection screen in the real menu: what unlocking charges and delivers, what a
// refusal leaves, what a fragment upgrade stores and shows, and which weapons read "Equipped".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/services/OfflineAnalytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/Profiles.h"
#include "game/economy/WeaponStoreKeys.h"
#include "game/menu/NewWeaponSelection.h"
#include "game/menu/UIManager.h"
#include "tests/content/StartupAndMenuWorld.h"

namespace content {
namespace {

using game::GameConfiguration;
using game::NewWeaponSelection;

// Common prefix of the paths to the tabs, the weapon entries and the buttons of this screen.
constexpr const char* kPanel = "/MainCanvas/WeaponSelection/Body";

// Opens the weapon screen in the running menu and gives the tests short ways to set balances, pick
// a weapon and read what was stored, logged or sent.
class WeaponSelection : public test::StartupAndMenuWorld {
protected:
    void SetUp() override {
        // Unlock flags and fragment prices live on the process-wide profiles.
        ASSERT_TRUE(game::Profiles::LoadContent());
        StartGame();
        // Both waits let a screen finish opening, first the menu and then the weapon page. The
        // assertion at the end stops a test from tapping on the wrong screen.
        world.StepSeconds(1.2f);
        Tap("NavWeapons");
        world.StepSeconds(1.2f);
        ASSERT_EQ(game::UIManager::Instance()->GetActiveScreenType(), game::UIScreenType::WeaponSelection);
    }
    // Runs no frame by itself, so a test steps the world where it needs the page refreshed after a
    // tap.
    void Tap(const std::string& path) {
        engine::TapResult r = ui.TapObject(path);
        ASSERT_TRUE(r.delivered()) << path << ": " << engine::TapOutcomeName(r.outcome);
    }
    // Opens the category's tab first, since the weapon's entry lies in that tab's own scroll view,
    // then selects the weapon and runs a frame to refresh the page.
    void Show(const char* category, const char* id) {
        Tap(std::string(kPanel) + "/Weapons/Categories/" + category);
        Tap(std::string(kPanel) + "/Weapons/" + category + "/Viewport/Content/" + id);
        world.Step(kFrame);
    }
    // Overwrites all three balances, so each test names its exact funds and nothing from the
    // first-run save adds to them.
    void SetMoney(int cash, int blueprints, int fragments) {
        world.store().setInt("dollars", cash);
        world.store().setInt("blueprints", blueprints);
        world.store().setInt("fragments", fragments);
        world.Step(kFrame);
    }
    NewWeaponSelection& panel() { return *NewWeaponSelection::instance; }
    game::WeaponProfile& profile(const char* id) { return *game::Profiles::Get().weapon(id); }
    int Int(const std::string& key) { return GameConfiguration::GetIntegerGameKeyValue(key); }
    std::string Label() { return panel().btnText->text; }
    // Matches a whole line, not a part of one, anywhere in the log since the world began.
    bool Logged(const std::string& line) {
        for (const auto& l : world.log().since(0))
            if (l.text == line) return true;
        return false;
    }
    // The offline analytics write one line per event with the word "event" in front, so the name
    // has to match exactly.
    bool Sent(const std::string& event) {
        const auto& lines = world.system<engine::ServicesSystem>().offlineAnalytics()->lines();
        return std::find(lines.begin(), lines.end(), "event " + event) != lines.end();
    }
};

// Index 0 is the power stat. It starts at 0.00 with a price of 10 fragments, and the second bar
// already shows the 0.1 that the next upgrade would reach.
TEST_F(WeaponSelection, TheScreenOpensOnTheEquippedSmgWithItsStatsAndSendsItsEvents) {
    EXPECT_EQ(panel().nameText->text, "SMG");
    EXPECT_EQ(Label(), "Equipped");
    EXPECT_FALSE(panel().equipButton->interactable);
    EXPECT_FALSE(panel().unlockButton->gameObject().activeSelf());
    EXPECT_EQ(panel().upgradeText[0]->text, "0.00");
    EXPECT_EQ(panel().fragmentText[0]->text, "10");
    EXPECT_FLOAT_EQ(panel().upgradeBars[0].nextBar->fillAmount(), 0.1f) << "the next upgrade's preview";
    EXPECT_TRUE(Sent("OpenWeaponSelection"));
    EXPECT_TRUE(Sent("Selected_Weapon_SMG"));
}

// 1200 cash meets its price exactly while 2 blueprints miss theirs by one, so both colours appear
// at once. The numbers shown are the prices: blueprints reads 3, not the 2 owned.
TEST_F(WeaponSelection, ALockedWeaponShowsItsPricesInTheColoursOfTheBalances) {
    SetMoney(1200, 2, 0);
    Show("ASSAULT", "rifle");
    EXPECT_EQ(panel().nameText->text, "Assault Rifle");
    EXPECT_EQ(Label(), "Unlock for 1200 Cash and 3 Blueprints");
    EXPECT_TRUE(panel().lockedPanel->activeSelf());
    EXPECT_TRUE(panel().unlockButton->gameObject().activeSelf());
    EXPECT_FALSE(panel().equipButton->gameObject().activeSelf());
    EXPECT_EQ(panel().cashText->text, "1200");
    EXPECT_EQ(panel().blueprintsText->text, "3");
    // Compares green with red instead of an exact colour, so the shades can change without
    // breaking the test.
    EXPECT_GT(panel().cashText->color.g, panel().cashText->color.r) << "1200 cash covers the cash price";
    EXPECT_GT(panel().blueprintsText->color.r, panel().blueprintsText->color.g) << "2 blueprints do not cover 3";
}

TEST_F(WeaponSelection, ExactBalancesUnlockTheRifleAndChargeBothPricesAtOnce) {
    SetMoney(1200, 3, 0);
    Show("ASSAULT", "rifle");
    Tap(std::string(kPanel) + "/Action/Unlock");
    EXPECT_EQ(Int("dollars"), 0);
    EXPECT_EQ(Int("blueprints"), 0);
    EXPECT_EQ(Int(game::WeaponStoreKeys::Owned("rifle")), 1) << "the unlock is stored";
    EXPECT_TRUE(profile("rifle").isUnlocked);
    EXPECT_TRUE(Sent("Unlocked_Weapon_Assault Rifle"));
    // The store and the profile change during the tap, but the label and the lock panel are read
    // after another frame.
    world.Step(kFrame);
    EXPECT_EQ(Label(), "Equip");
    EXPECT_FALSE(panel().lockedPanel->activeSelf());
    // 0 is still the SMG; equipping the rifle would store 1.
    EXPECT_EQ(Int("primary"), 0) << "unlocking does not equip";
}

// One refused purchase: the balances to start with and the log line expected. `name` becomes the
// test's suffix.
struct Shortfall {
    const char* name;
    int cash, blueprints;
    const char* logged;
};

class WeaponSelectionShortfall : public WeaponSelection, public ::testing::WithParamInterface<Shortfall> {};

// Neither balance may move, even the one that was sufficient, and neither the store nor the
// profile may record an unlock.
TEST_P(WeaponSelectionShortfall, ChargesNothingAndLogsWhatWasShort) {
    const Shortfall& c = GetParam();
    SetMoney(c.cash, c.blueprints, 0);
    Show("ASSAULT", "rifle");
    Tap(std::string(kPanel) + "/Action/Unlock");
    world.Step(kFrame);
    EXPECT_EQ(Int("dollars"), c.cash);
    EXPECT_EQ(Int("blueprints"), c.blueprints);
    EXPECT_FALSE(world.store().hasKey(game::WeaponStoreKeys::Owned("rifle")));
    EXPECT_FALSE(profile("rifle").isUnlocked);
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_EQ(Label(), "Unlock for 1200 Cash and 3 Blueprints");
}

// Each of the first two cases lacks one currency by one unit, 2 blueprints of 3 and 1199 cash of
// 1200, with plenty of the other. When both are short the cash message is expected, so cash is
// checked first.
INSTANTIATE_TEST_SUITE_P(Menu, WeaponSelectionShortfall,
                         ::testing::Values(Shortfall{"ShortOfBlueprints", 5000, 2, "Not enough blueprints"},
                                           Shortfall{"ShortOfCash", 1199, 9, "Not Enough Cash"},
                                           Shortfall{"ShortOfBoth", 0, 0, "Not Enough Cash"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same call does two things depending on the lock: the first one pays and unlocks but leaves
// the slot at 0, and the second one equips, storing 1 and the weapon class.
TEST_F(WeaponSelection, EquippingALockedWeaponRunsTheUnlockInstead) {
    SetMoney(1200, 3, 0);
    Show("ASSAULT", "rifle");
    panel().EquipWeapon();
    EXPECT_TRUE(profile("rifle").isUnlocked);
    EXPECT_EQ(Int("dollars"), 0);
    EXPECT_EQ(Int("primary"), 0) << "the unlock only";
    panel().EquipWeapon();
    EXPECT_EQ(Int("primary"), 1);
    EXPECT_EQ(GameConfiguration::GetStringGameKeyValue("weaponClass"), "assault");
    EXPECT_TRUE(Sent("Equiped_Primary_Weapon_Assault Rifle"));
}

// Calls UnlockWeapon directly to get past the button. One charge leaves 5000 - 1200 = 3800 cash
// and 10 - 3 = 7 blueprints; a second would leave 2600 and 4.
TEST_F(WeaponSelection, AnUnlockedWeaponIsNeverChargedAgain) {
    SetMoney(5000, 10, 0);
    Show("ASSAULT", "rifle");
    panel().UnlockWeapon();
    panel().UnlockWeapon();
    EXPECT_EQ(Int("dollars"), 3800);
    EXPECT_EQ(Int("blueprints"), 7);
}

// Primary and secondary are separate slots: a new weapon takes the place of the old one in its own
// slot and leaves the other alone. After the rifle, 1000 cash and 2 blueprints remain, which is
// enough for the akimbo.
TEST_F(WeaponSelection, EquippingTheOtherSlotKeepsTheFirstSlotsWeaponEquipped) {
    SetMoney(2200, 5, 0);
    Show("ASSAULT", "rifle");
    Tap(std::string(kPanel) + "/Action/Unlock");
    // The frame between the two taps lets the Equip button take the place of Unlock, as a tap on a
    // hidden button would not be delivered.
    world.Step(kFrame);
    Tap(std::string(kPanel) + "/Action/Equip");
    world.Step(kFrame);
    EXPECT_EQ(Label(), "Equipped");
    EXPECT_FALSE(profile("smg").isEquipped) << "one primary at a time";

    Show("PISTOLS", "akimbo");
    Tap(std::string(kPanel) + "/Action/Unlock");
    world.Step(kFrame);
    Tap(std::string(kPanel) + "/Action/Equip");
    world.Step(kFrame);
    EXPECT_EQ(Int("secondary"), 1);
    EXPECT_TRUE(Sent("Equiped_Secondary_Weapon_Akimbo"));
    EXPECT_FALSE(profile("pistol").isEquipped);

    // Comes back to the rifle after the pistol change, so the label is worked out again and not
    // left over from before.
    Show("ASSAULT", "rifle");
    EXPECT_TRUE(profile("rifle").isEquipped);
    EXPECT_EQ(Label(), "Equipped");
    EXPECT_EQ(Int("primary"), 1);
}

// 10 fragments pay the first price exactly and move the stat from 0 to 0.1. The next step costs 15
// against a balance of 0, so the second tap is logged as refused and the stored value stays.
TEST_F(WeaponSelection, AFragmentUpgradeWithTheExactPriceRaisesTheBarAndStoresTheValue) {
    SetMoney(0, 0, 10);
    Tap(std::string(kPanel) + "/Weapon/Power/Upgrade");
    EXPECT_EQ(Int("fragments"), 0);
    EXPECT_FLOAT_EQ(GameConfiguration::GetFloatGameKeyValue("SMGPower"), 0.1f);
    EXPECT_FLOAT_EQ(panel().upgradeBars[0].baseBar->fillAmount(), 0.1f);
    EXPECT_FLOAT_EQ(panel().upgradeBars[0].nextBar->fillAmount(), 0.2f);
    EXPECT_EQ(panel().upgradeText[0]->text, "0.10");
    EXPECT_EQ(panel().fragmentText[0]->text, "15") << "the next step costs the factor more";
    EXPECT_TRUE(Sent("Upgraded_Weapon_SMG"));

    Tap(std::string(kPanel) + "/Weapon/Power/Upgrade");
    EXPECT_TRUE(Logged("Not Enough Fragments"));
    EXPECT_FLOAT_EQ(GameConfiguration::GetFloatGameKeyValue("SMGPower"), 0.1f) << "nothing bought on credit";
}

// An upgrade adds the full 0.1 whenever the stat is below its cap, so 0.45 becomes 0.55 and is
// stored as it is, not trimmed to the cap.
TEST_F(WeaponSelection, AStatJustBelowItsCapTakesOneMoreUpgradeAndIsThenFullyUpgraded) {
    world.store().setFloat("SMGPower", 0.45f);
    SetMoney(0, 0, 100);
    // Selects the SMG again so that the panel picks up the value written straight to the store.
    Show("ASSAULT", "smg");
    EXPECT_TRUE(panel().upgradeButtons[0]->interactable);
    Tap(std::string(kPanel) + "/Weapon/Power/Upgrade");
    EXPECT_EQ(Int("fragments"), 90);
    EXPECT_FLOAT_EQ(GameConfiguration::GetFloatGameKeyValue("SMGPower"), 0.55f);
    EXPECT_TRUE(panel().fullyUpgraded[0]->activeSelf());
    EXPECT_FALSE(panel().fragmentText[0]->gameObject().activeSelf());
    EXPECT_FALSE(panel().upgradeButtons[0]->interactable);
    // Called directly because the button is disabled; the 90 fragments left would cover the price
    // just paid, so it is the cap that stops it.
    panel().UpgradeWeapon(0);
    EXPECT_EQ(Int("fragments"), 90) << "a stat at its cap refuses silently";
}

}  // namespace
}  // namespace content
