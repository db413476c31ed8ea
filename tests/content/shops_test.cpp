// The store screen and the arsenal in the real menu: which category opens, what a purchase
// charges and delivers, what a refusal does, and what the top bar shows afterwards.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/Profiles.h"
#include "game/economy/WeaponOwnership.h"
#include "game/economy/WeaponStoreKeys.h"
#include "game/menu/UIManager.h"
#include "game/menu/UIPopup.h"
#include "game/menu/UIStore.h"
#include "game/menu/UITopBar.h"
#include "game/menu/WeaponStoreManager.h"
#include "game/rewards/AchievementItem.h"
#include "tests/content/StartupAndMenuWorld.h"

namespace content {
namespace {

using game::GameConfiguration;
using game::UIScreenType;
namespace StoreKeys = game::WeaponStoreKeys;

// Plays the real menu through taps and reads the outcome from the integer game keys, the active
// screen and the texts on show. Balances are written straight to the store at the start of a test,
// so each purchase begins from a known amount.
class Shops : public test::StartupAndMenuWorld {
protected:
    void SetUp() override {
        // Unlock flags live on the process-wide profiles; each test starts from the authored ones.
        ASSERT_TRUE(game::Profiles::LoadContent());
        // Comes after the profile load, so the menu is built from the authored unlock flags and
        // not from those an earlier test changed.
        StartGame();
        Settle();
    }
    // Long enough for a screen change and for the top bar to catch up. Counters are read right
    // after a tap, but the top bar's amounts only after this wait.
    void Settle() { world.StepSeconds(1.2f); }
    void Tap(const std::string& path) {
        engine::TapResult r = ui.TapObject(path);
        // A fatal assertion in a helper leaves only the helper: the test records the failure and
        // carries on with its next line.
        ASSERT_TRUE(r.delivered()) << path << ": " << engine::TapOutcomeName(r.outcome);
    }
    void TapObject(engine::GameObject& go) {
        engine::TapResult r = ui.TapObject(go);
        ASSERT_TRUE(r.delivered()) << go.name() << ": " << engine::TapOutcomeName(r.outcome);
    }
    game::UIManager& manager() { return *game::UIManager::Instance(); }
    // The argument true lets the search find the store on a hidden screen; one test reads its
    // categories without ever opening it.
    game::UIStore& store() { return *world.FindObjectOfType<game::UIStore>(true); }
    game::WeaponStoreManager& arsenal() { return *world.FindObjectOfType<game::WeaponStoreManager>(true); }
    int Int(const std::string& key) { return GameConfiguration::GetIntegerGameKeyValue(key); }
    std::string TextAt(const std::string& path) {
        engine::GameObject* go = world.FindByPath(path, true);
        EXPECT_NE(go, nullptr) << path;
        // A missing object counts as a failure above and then yields an empty text, so the null
        // pointer is not dereferenced.
        return go ? go->GetComponent<engine::Text>()->text : "";
    }
    /// The one list on show, by name; empty when none is.
    std::string ShownList() {
        std::string shown;
        // Joins the names of all active lists. If Cash and Gold were both on show the result would
        // hold both names and match neither, so comparing with one name also proves that the other
        // lists are hidden.
        for (auto& list : store().ref_SubCategories)
            if (list && list->gameObject().activeSelf()) shown += list->gameObject().name();
        return shown;
    }
    // Searches the hidden lists as well, so an item can be looked up whatever category is open.
    // Children without the tile component are skipped.
    game::UIStoreSubCategory& Item(const std::string& name) {
        for (auto& list : store().ref_SubCategories)
            for (engine::Transform* child : list->content->transform().children())
                if (auto* tile = child->gameObject().GetComponent<game::UIStoreSubCategory>();
                    tile && tile->itemAttributes.itemName == name)
                    return *tile;
        // Records the failure without ending the test. The function must still return a reference,
        // so it falls back to some other tile.
        ADD_FAILURE() << "no item " << name;
        return *store().GetComponentInChildren<game::UIStoreSubCategory>();
    }
    game::WeaponItem& Weapon(const std::string& id) {
        for (auto* tile : world.FindObjectsOfType<game::WeaponItem>(true))
            if (tile->weaponAttributes.weaponName == id) return *tile;
        ADD_FAILURE() << "no weapon tile " << id;
        return *world.FindObjectOfType<game::WeaponItem>(true);
    }
    // Needs the main screen, because NavArsenal is tapped there: call BackHome before opening the
    // arsenal a second time. The category is picked before the weapon, and the weapon is left
    // selected for the upgrade button.
    void OpenArsenalOn(const std::string& category, const std::string& id) {
        Tap("NavArsenal");
        Settle();
        for (auto& button : arsenal().ref_WeaponCategories)
            if (button->GetCategory() == category) TapObject(button->gameObject());
        // The tile may sit below the showcase's fold; a tap on it and OnWeapon are the same.
        Weapon(id).OnWeapon();
        world.Step(kFrame);
    }
    /// The achievements row whose text is `text`.
    game::AchievementItem& Row(const std::string& text) {
        for (auto* row : world.FindObjectsOfType<game::AchievementItem>(true))
            if (row->achievmt_txt->text == text) return *row;
        ADD_FAILURE() << "no achievement row " << text;
        return *world.FindObjectOfType<game::AchievementItem>(true);
    }
    bool Claimable(game::AchievementItem& row) { return row.claimReward->interactable; }
    /// Drags the achievements list up, a finger's stroke at a time, until `row`'s claim shows
    /// whole inside it.
    void ScrollToClaim(game::AchievementItem& row) {
        // The list's frame stays put during scrolling, so it is measured once; the claim button
        // moves with the content and is measured anew on each call of shown.
        const engine::Rect list = *ui.screenRect(*world.FindByPath("/MainCanvas/Achievements/Body/List", true));
        const auto shown = [&] {
            const engine::Rect claim = *ui.screenRect(row.claimReward->gameObject());
            return claim.y >= list.y && claim.y + claim.height <= list.y + list.height;
        };
        // At most 20 strokes, so a list that does not scroll ends in the assertion below and not
        // in an endless loop. No stroke is made when the claim already shows.
        for (int stroke = 0; stroke < 20 && !shown(); ++stroke) {
            const engine::Vector2 from = list.center() - engine::Vector2{0, 120};
            ui.PointerDown(1, from);
            // Eight moves of 30 make up the 240 of the stroke, from 120 on one side of the list's
            // centre to 120 on the other, and the finger lifts where the last move ended.
            for (int step = 1; step <= 8; ++step) ui.PointerMove(1, from + engine::Vector2{0, 30.0f * step});
            ui.PointerUp(1, from + engine::Vector2{0, 240});
            world.Step(kFrame);
        }
        ASSERT_TRUE(shown()) << "the list did not scroll to " << row.achievmt_txt->text;
    }
    /// Back from the arsenal to the main screen, where the navigation is.
    void BackHome() {
        // Spelled out in full, because other screens have a Header/Back of their own.
        Tap("/MainCanvas/Arsenal/Header/Back");
        Settle();
    }
    bool PopupShows(const std::string& title) {
        // The title is read only once a popup is known to be on show.
        return manager().isPopupShown() && manager().popup->title->text == title;
    }
};

TEST_F(Shops, TheStoreOpensOnItsSecondCategoryCash) {
    Tap("NavStore");
    Settle();
    EXPECT_EQ(manager().GetActiveScreenType(), UIScreenType::Store);
    EXPECT_EQ(store().selectedCategory(), "Cash");
    EXPECT_EQ(ShownList(), "Cash");
}

TEST_F(Shops, TheTopBarsCashAndGoldButtonsPickTheirCategories) {
    // Gold comes first on purpose of the check: the store opens on Cash by itself, so only Gold
    // proves that the button chose the category. The Cash button is then tried with the store
    // already open.
    Tap("/MainCanvas/TopBar/Gold");
    Settle();
    EXPECT_EQ(manager().GetActiveScreenType(), UIScreenType::Store);
    EXPECT_EQ(store().selectedCategory(), "Gold");
    EXPECT_EQ(ShownList(), "Gold");
    Tap("/MainCanvas/TopBar/Cash");
    Settle();
    EXPECT_EQ(store().selectedCategory(), "Cash");
    EXPECT_EQ(ShownList(), "Cash");
}

TEST_F(Shops, GunsGoesToTheArsenalAndHidesEveryList) {
    Tap("NavStore");
    Settle();
    TapObject(store().ref_mainCategories[0]->gameObject());
    Settle();
    EXPECT_EQ(store().ref_mainCategories[0]->GetCategory(), "Guns");
    EXPECT_EQ(manager().GetActiveScreenType(), UIScreenType::Arsenal);
    // An empty name means that no list is active.
    EXPECT_EQ(ShownList(), "");
}

TEST_F(Shops, EveryItemCreditsACounterTheGameReads) {
    const std::set<std::string> read = {"dollars", "goldBar", "grenade", "shield"};
    // Walks the authored category data and not the tiles, so the store need not be open.
    for (const auto& category : store().mainCategories)
        for (const auto& item : category.subCategories) {
            EXPECT_TRUE(read.count(item.itemKey)) << item.itemName << " credits " << item.itemKey;
            EXPECT_GT(item.itemQuantity, 0) << item.itemName;
            EXPECT_GT(item.itemPrice, 0) << item.itemName;
        }
}

TEST_F(Shops, A25GoldItemIsBoughtWithExactly25GoldAndItsCashArrives) {
    // The balance equals the price, the lowest amount that may buy.
    world.store().setInt("goldBar", 25);
    Tap("NavStore");
    Settle();
    game::UIStoreSubCategory& crate = Item("Cash crate");
    // Guards the setup: if the authored price changes, the test stops here and not at a misleading
    // balance further down.
    ASSERT_EQ(crate.itemAttributes.itemPrice, 25);
    const int cash = Int("dollars");
    TapObject(crate.gameObject());
    EXPECT_EQ(Int("goldBar"), 0);
    EXPECT_EQ(Int("dollars"), cash + crate.itemAttributes.itemQuantity);
    EXPECT_FALSE(manager().isPopupShown());
    Settle();
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/Gold/Amount"), "0") << "the top bar shows the new balance";
}

TEST_F(Shops, With24GoldThe25GoldItemIsRefusedWithAMessageAndNothingChanges) {
    world.store().setInt("goldBar", 24);
    Tap("NavStore");
    Settle();
    const int cash = Int("dollars");
    TapObject(Item("Cash crate").gameObject());
    EXPECT_EQ(Int("goldBar"), 24);
    EXPECT_EQ(Int("dollars"), cash);
    EXPECT_TRUE(PopupShows("Not enough gold"));
    // The message names the shortfall: 25 - 24 = 1.
    EXPECT_NE(manager().popup->description->text.find("1 more gold"), std::string::npos)
        << manager().popup->description->text;
}

TEST_F(Shops, BuyingAWeaponChargesOwnsItSelectsItAndTheTopBarShowsTheCash) {
    // Exactly the rifle's price, one more than the 1199 that is refused in the parameterised test
    // below.
    world.store().setInt("dollars", 1200);
    OpenArsenalOn("Assault", "rifle");
    game::WeaponItem& rifle = Weapon("rifle");
    EXPECT_EQ(rifle.txt_SelectWeapon->text, "Buy");
    TapObject(rifle.btn_SelectWeapon->gameObject());
    EXPECT_EQ(Int("dollars"), 0) << "a price equal to the balance buys";
    EXPECT_TRUE(StoreKeys::IsOwned("rifle"));
    EXPECT_TRUE(game::Profiles::Get().weapon("rifle")->isUnlocked) << "owned on the selection screen too";
    EXPECT_EQ(Int("weaponBought"), 1);
    // Two numberings are in play: selectedWeapon holds the index of the arsenal tile, while
    // primary holds the index from the weapon's profile.
    EXPECT_EQ(Int("selectedWeapon"), rifle.weaponAttributes.weaponIndex);
    EXPECT_EQ(Int("primary"), game::Profiles::Get().weapon("rifle")->weaponIndex) << "carried into a level";
    EXPECT_EQ(rifle.txt_SelectWeapon->text, "Equipped");
    // The smg gives up its equipped state, so a single assault weapon is marked at a time.
    EXPECT_EQ(Weapon("smg").txt_SelectWeapon->text, "Select");
    Settle();
    EXPECT_EQ(TextAt("/MainCanvas/TopBar/Cash/Amount"), "0");
}

// A weapon, the currency it is sold in, a balance one short of its price, and the store category
// that sells that currency.
struct TooDear {
    const char* category;
    const char* id;
    const char* currency;
    int balance;
    const char* storeCategory;
};

class ShopsTooDear : public Shops, public ::testing::WithParamInterface<TooDear> {};

TEST_P(ShopsTooDear, AWeaponOneShortOpensTheStoresCategoryOfItsCurrencyAndChargesNothing) {
    const TooDear& c = GetParam();
    world.store().setInt(c.currency, c.balance);
    OpenArsenalOn(c.category, c.id);
    // Ties the table to the authored prices: 1199 + 1 dollars for the rifle and 39 + 1 gold for
    // the m64C. A changed price stops the test here.
    ASSERT_EQ(Weapon(c.id).weaponAttributes.purchasingAttributes.weaponPrice, c.balance + 1);
    TapObject(Weapon(c.id).btn_SelectWeapon->gameObject());
    Settle();
    EXPECT_EQ(Int(c.currency), c.balance);
    // Checked along with the balance, since a refusal must neither charge nor deliver, nor count
    // towards weaponBought.
    EXPECT_FALSE(game::IsWeaponOwned(c.id));
    EXPECT_EQ(Int("weaponBought"), 0);
    EXPECT_EQ(manager().GetActiveScreenType(), UIScreenType::Store);
    EXPECT_EQ(store().selectedCategory(), c.storeCategory);
    EXPECT_EQ(ShownList(), c.storeCategory);
}

INSTANTIATE_TEST_SUITE_P(Shops, ShopsTooDear,
                         ::testing::Values(TooDear{"Assault", "rifle", "dollars", 1199, "Cash"},
                                           TooDear{"Assault", "m64C", "goldBar", 39, "Gold"}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(Shops, AWeaponUnlockedOutsideTheArsenalIsOwnedThere) {
    // Granted before the arsenal opens, without any purchase there; the tile must then offer
    // Select and the upgrade button must show.
    game::GrantWeapon("sniper");
    OpenArsenalOn("Sniper", "sniper");
    EXPECT_EQ(Weapon("sniper").txt_SelectWeapon->text, "Select");
    EXPECT_TRUE(arsenal().btn_UpgradeWeapon->gameObject().activeSelf());
}

TEST_F(Shops, UpgradesStepUpToMaxWhichHasNoPriceAndCannotBePressed) {
    // Fills both currencies, so no step is refused for lack of money.
    world.store().setInt("dollars", 100000);
    world.store().setInt("goldBar", 1000);
    OpenArsenalOn("Assault", "smg");
    const auto& steps = Weapon("smg").weaponAttributes.weaponUpgrades;
    ASSERT_GE(steps.size(), 2u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(arsenal().txt_UpgradeBtn->text, "Upgrade") << i;
        // The price on show before a press is that of the coming step. With i = 0 the panel shows
        // the price of steps[0], and the press brings level 1 and the clip size of steps[0].
        EXPECT_EQ(arsenal().txt_CurrentUpgradePrice->text, std::to_string(steps[i].upgradePrice)) << i;
        TapObject(arsenal().btn_UpgradeWeapon->gameObject());
        EXPECT_EQ(Int("smgupgradeLevel"), static_cast<int>(i) + 1);
        EXPECT_EQ(Int("smgclip"), steps[i].weaponClipSize);
    }
    EXPECT_EQ(arsenal().txt_UpgradeBtn->text, "Max");
    EXPECT_FALSE(arsenal().pnl_UpgradePrice->activeSelf());
    EXPECT_FALSE(arsenal().btn_UpgradeWeapon->interactable);
    const int cash = Int("dollars"), gold = Int("goldBar");
    // Calls the handler directly, past the disabled button, to show that the handler itself also
    // refuses a step beyond the last.
    arsenal().OnUpgradeWeapon();
    EXPECT_EQ(Int("smgupgradeLevel"), static_cast<int>(steps.size()));
    EXPECT_EQ(Int("dollars"), cash);
    EXPECT_EQ(Int("goldBar"), gold);
    // Each upgrade that went through counts once, and the refused call adds nothing.
    EXPECT_EQ(Int("upgradeees"), static_cast<int>(steps.size()));
}

TEST_F(Shops, BuyingASecondWeaponCompletesTheWeaponAchievementWhichPaysItsGold) {
    world.store().setInt("dollars", 100000);
    world.store().setInt("goldBar", 1000);
    game::AchievementItem& row = Row("Buy more than 1 weapon");
    OpenArsenalOn("Assault", "rifle");
    TapObject(Weapon("rifle").btn_SelectWeapon->gameObject());
    BackHome();
    EXPECT_EQ(row.countTxt->text, "1");
    // The goal is "more than 1", so a count of 1 must still be refused and 2 is the first that
    // pays.
    EXPECT_FALSE(Claimable(row)) << "one weapon is not more than one";
    OpenArsenalOn("Assault", "m64C");
    TapObject(Weapon("m64C").btn_SelectWeapon->gameObject());
    BackHome();
    EXPECT_EQ(Int("weaponBought"), 2);
    Tap("NavAchievements");
    Settle();
    ASSERT_TRUE(Claimable(row));
    // Read after both purchases, because the m64C costs gold; the difference below is then the
    // reward alone.
    const int gold = Int("goldBar");
    EXPECT_FALSE(ui.TapObject(row.claimReward->gameObject()).delivered()) << "the row starts below the fold";
    ScrollToClaim(row);
    TapObject(row.claimReward->gameObject());
    EXPECT_EQ(Int("goldBar"), gold + row.rewardAmount);
    // A reward can be claimed once: the button locks again after paying.
    EXPECT_FALSE(Claimable(row));
}

TEST_F(Shops, AFourthWeaponUpgradeCompletesTheUpgradeAchievement) {
    world.store().setInt("dollars", 100000);
    world.store().setInt("goldBar", 1000);
    game::AchievementItem& row = Row("Upgrade weapons more than 3 times");
    OpenArsenalOn("Assault", "smg");
    ASSERT_GE(Weapon("smg").weaponAttributes.weaponUpgrades.size(), 2u);
    // Two upgrades on the smg and one on the pistol make 3, which shows that the counter spans
    // weapons. "More than 3" is met only by the pistol's second upgrade, the fourth in all.
    for (int i = 0; i < 2; ++i) TapObject(arsenal().btn_UpgradeWeapon->gameObject());
    BackHome();
    OpenArsenalOn("Pistols", "pistol");
    TapObject(arsenal().btn_UpgradeWeapon->gameObject());
    Settle();
    EXPECT_EQ(Int("upgradeees"), 3);
    EXPECT_FALSE(Claimable(row));
    TapObject(arsenal().btn_UpgradeWeapon->gameObject());
    Settle();
    EXPECT_EQ(Int("upgradeees"), 4);
    BackHome();
    Tap("NavAchievements");
    Settle();
    ASSERT_TRUE(Claimable(row));
    // Read after the last upgrade, so only the reward separates the two amounts.
    const int cash = Int("dollars");
    TapObject(row.claimReward->gameObject());
    EXPECT_EQ(Int("dollars"), cash + row.rewardAmount);
}

TEST_F(Shops, AnUpgradeTooDearShowsFailedAndChangesNothing) {
    world.store().setInt("dollars", 0);
    OpenArsenalOn("Assault", "smg");
    TapObject(arsenal().btn_UpgradeWeapon->gameObject());
    EXPECT_TRUE(PopupShows("Failed"));
    EXPECT_EQ(manager().popup->description->text, "You don't have enough cash to upgrade this weapon.");
    EXPECT_EQ(Int("smgupgradeLevel"), 0);
    // The clip still has its level-zero size, so the refusal left the weapon's stats alone as
    // well.
    EXPECT_EQ(Int("smgclip"), 40);
}

TEST_F(Shops, ShowingAWeaponAtLevelZeroKeepsAGrantedStatAboveItsBase) {
    world.store().setInt("slugger", 1);
    world.store().setInt("sluggerclip", 20);
    // Two opposite cases in one weapon: a clip of 20 that lies above the base and must stay, and a
    // damage of 10 that lies below it and must rise to the profile's damage.
    world.store().setInt("sluggerdamage", 10);
    OpenArsenalOn("Assault", "slugger");
    EXPECT_EQ(Int("sluggerclip"), 20) << "a reward's clip survives being shown";
    EXPECT_EQ(Int("sluggerdamage"), game::Profiles::Get().weapon("slugger")->damage) << "raised to the base";
    EXPECT_EQ(arsenal().txt_WeaponClip->text, "20") << "the panel shows what gameplay reads";
}

}  // namespace
}  // namespace content
