// The perk shop, the zombie upgrade page and the achievements list on the real menu, with what
// they change seen in the real gameplay scene and across a restart on a save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/store/OpenKeyStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/EnemyType.h"
#include "game/economy/UpgradesPanel.h"
#include "game/economy/ZombiePageUI.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/playercontroller.h"
#include "game/rewards/AchievementItem.h"
#include "tests/app/window/RealGameWorld.h"
#include "tests/engine/store/TempDir.h"

namespace {

using game::GameConfiguration;

// Runs the whole game on a save file in a temporary directory, so a test can change keys, play,
// and come back to the same file after Restart. A first run starts with 2 shields and 500 health,
// which the sums in the tests build on.
class UpgradesOnTheRealMenu : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    /// Starts the game on the save file, first run or not, and waits for the menu.
    void Start() {
        engine::Log log;
        // `log` takes the messages from opening the store and lives only as long as this call.
        game = std::make_unique<zedtest::RealGameWorld>(1, engine::OpenKeyStore(save, log).store);
        ASSERT_TRUE(game->StepUntilScene(1));
        world().StepSeconds(0.5f);
    }
    /// Quits (the store commits) and starts again on the same file.
    void Restart() {
        // Quit comes first so that the store commits. The old game is then destroyed before Start,
        // since make_unique would otherwise open the save file again while the previous world was
        // still holding it.
        world().Quit();
        game.reset();
        Start();
    }

    engine::World& world() { return game->world; }
    int Key(const std::string& key) { return world().store().getInt(key); }
    void SetKey(const std::string& key, int value) { world().store().setInt(key, value); }
    // A failed ASSERT leaves this helper but not the calling test, which goes on with the failure
    // recorded. The frame afterwards lets the page react before the test reads it.
    void Tap(const std::string& path) {
        engine::TapResult r = world().system<engine::UISystem>().TapObject(path);
        ASSERT_TRUE(r.delivered()) << path << ": " << engine::TapOutcomeName(r.outcome);
        world().Step(zedtest::RealGameWorld::kFrame);
    }
    // The second of game time lets the page finish opening before anything on it is tapped.
    void Open(const std::string& nav) {
        Tap(nav);
        world().StepSeconds(1);
    }
    // Finds inactive objects as well. A missing one is reported and read as an empty string, so
    // the test carries on instead of dereferencing null.
    std::string TextAt(const std::string& path) {
        engine::GameObject* go = world().FindByPath(path, true);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->GetComponent<engine::Text>()->text : "";
    }
    // A missing button also yields false, so EXPECT_FALSE on the result would hold for a wrong
    // path; the EXPECT_NE inside is what makes that case fail.
    bool Pressable(const std::string& path) {
        engine::GameObject* go = world().FindByPath(path, true);
        EXPECT_NE(go, nullptr) << path;
        return go && go->GetComponent<engine::Button>()->interactable;
    }

    // The order of these three matters: `save` is built from `dir`, and `game`, declared last, is
    // destroyed first, so the store is gone before the directory is.
    engine::test::TempDir dir;
    std::filesystem::path save = dir.path() / "save.db";
    std::unique_ptr<zedtest::RealGameWorld> game;
};

// ---- perks ------------------------------------------------------------------------------------

constexpr const char* kPerks = "/MainCanvas/Perks/Body";

// Follows one purchase from the shop into play: 1000 - 250 leaves 750 dollars, 2 + 2 gives 4
// shields, and using one in the level leaves 3 in both the store and the HUD. The perk's level has
// its own key, apart from the shield count.
TEST_F(UpgradesOnTheRealMenu, AShieldPerkAddsTwoShieldsThatTheHudCountsAndUses) {
    SetKey("dollars", 1000);
    Open("NavPerks");
    Tap(std::string(kPerks) + "/Cards/Perk5");
    EXPECT_EQ(TextAt(std::string(kPerks) + "/Detail/Price"), "250");
    Tap(std::string(kPerks) + "/Detail/Upgrade");

    EXPECT_EQ(Key("dollars"), 750);
    EXPECT_EQ(Key("shield"), 4) << "the two first-run shields and two bought";
    EXPECT_EQ(Key("perk_shield"), 1);
    EXPECT_EQ(Key("upgradesCount"), 1);
    EXPECT_EQ(TextAt(std::string(kPerks) + "/Cards/Perk5/Level"), "Lv.1");
    EXPECT_EQ(TextAt(std::string(kPerks) + "/Detail/Description"), game::UpgradesPanel::Description(5, 1));

    ASSERT_TRUE(world().system<engine::UISystem>().TapObject("/MainCanvas/Perks/Header/Back").delivered());
    world().StepSeconds(1);
    ASSERT_TRUE(game->PlayFirstStage());
    world().StepSeconds(3);
    // The HUD instance belongs to the gameplay scene, so it is fetched after the stage has
    // started.
    game::ZombieUIManager& hud = *game::ZombieUIManager::instance;
    EXPECT_EQ(hud.shieldNum_txt->text, "x4");
    ASSERT_TRUE(hud.shield->Click());
    world().Step(zedtest::RealGameWorld::kFrame);
    EXPECT_EQ(Key("shield"), 3);
    EXPECT_EQ(hud.shieldNum_txt->text, "x3");
}

// The comparison is strict: with a price of 250, a balance of 250 is refused. Cash is set afresh
// on each pass, so the single dollar left at the end is 251 - 250. The zombie page differs, as
// there a balance equal to the price is enough.
TEST_F(UpgradesOnTheRealMenu, APerkNeedsMoreCashThanItsPrice) {
    Open("NavPerks");
    for (int cash : {250, 251}) {
        SetKey("dollars", cash);
        Tap(std::string(kPerks) + "/Cards/Perk0");
        Tap(std::string(kPerks) + "/Detail/Upgrade");
    }
    EXPECT_EQ(Key("dollars"), 1) << "250 bought nothing, 251 bought one level";
    EXPECT_EQ(Key("hat"), 1);
}

// Starts one level short of the end, so a single purchase moves 4 to 5 and meets the end of the
// price list.
TEST_F(UpgradesOnTheRealMenu, ThePerkAtTheEndOfThePriceListShowsMaxedAndChargesNothing) {
    SetKey("dollars", 100000);
    SetKey("perk_shield", 4);
    Open("NavPerks");
    Tap(std::string(kPerks) + "/Cards/Perk5");
    Tap(std::string(kPerks) + "/Detail/Upgrade");
    EXPECT_EQ(Key("perk_shield"), 5);
    EXPECT_EQ(TextAt(std::string(kPerks) + "/Cards/Perk5/Level"), "MAX");
    EXPECT_EQ(TextAt(std::string(kPerks) + "/Detail/Price"), "MAX");
    EXPECT_FALSE(Pressable(std::string(kPerks) + "/Detail/Upgrade"));
    // Taken after the purchase, so the direct call below is measured against the balances of a
    // perk that is already maxed.
    const int cash = Key("dollars"), shields = Key("shield");

    // Past the list, even when asked directly.
    world().FindByPath(kPerks, true)->GetComponent<game::UpgradesPanel>()->UpgradeClick();
    world().Step(zedtest::RealGameWorld::kFrame);
    EXPECT_EQ(Key("dollars"), cash);
    EXPECT_EQ(Key("shield"), shields);
    EXPECT_EQ(Key("perk_shield"), 5);
}

// The perk's level and the health value live under separate keys. Level 1 adds 10 and level 2 adds
// 20 to the stored 500, making 530, while the two prices of 250 and 600 leave 1150 dollars.
// Reading the health value as a level would look past the price list.
TEST_F(UpgradesOnTheRealMenu, TheHealthPerkRaisesThePlayersHealthInPlayAndLeavesTheHealthKeyItsOwn) {
    SetKey("dollars", 2000);
    Open("NavPerks");
    Tap(std::string(kPerks) + "/Cards/Perk3");
    EXPECT_EQ(TextAt(std::string(kPerks) + "/Detail/Price"), "250") << "level 0, not the health value 500";
    Tap(std::string(kPerks) + "/Detail/Upgrade");
    Tap(std::string(kPerks) + "/Detail/Upgrade");
    EXPECT_EQ(Key("perk_health"), 2);
    EXPECT_EQ(Key("health"), 500 + 10 + 20);
    EXPECT_EQ(Key("dollars"), 2000 - 250 - 600);

    ASSERT_TRUE(world().system<engine::UISystem>().TapObject("/MainCanvas/Perks/Header/Back").delivered());
    world().StepSeconds(1);
    ASSERT_TRUE(game->PlayFirstStage());
    world().Step(zedtest::RealGameWorld::kFrame);
    // Read from the player in the running scene. This is a different figure from the stored 530,
    // so the check covers what the perk does in play and not just what the shop wrote.
    EXPECT_FLOAT_EQ(game::playercontroller::instance->hitpoints, 1200);
}

// Removing the perkLevelKeys mark and the perk's own key makes the next start copy the shield
// count, 3, into perk_shield and set the mark. With the mark present, the later count of 7 must
// not be copied, or shields picked up in play would turn into perk levels.
TEST_F(UpgradesOnTheRealMenu, ASaveFromBeforeThePerkKeysKeepsItsShieldPerkLevelOnce) {
    // The save as the older build left it: the shield perk's level was the shield count.
    world().store().deleteKey("perkLevelKeys");
    world().store().deleteKey("perk_shield");
    SetKey("shield", 3);
    Restart();
    EXPECT_EQ(Key("perk_shield"), 3);
    EXPECT_EQ(Key("shield"), 3);
    EXPECT_EQ(Key("perkLevelKeys"), 1);

    SetKey("shield", 7);
    Restart();
    EXPECT_EQ(Key("perk_shield"), 3) << "migrated once only";
}

// Pins the starting values that the other tests add to, and shows that the starting shields and
// health do not count as bought perk levels.
TEST_F(UpgradesOnTheRealMenu, AFreshSaveStartsEveryPerkAtLevelZero) {
    for (const char* key : {"hat", "perk_health", "perk_shield", "jacket"}) EXPECT_EQ(Key(key), 0) << key;
    EXPECT_EQ(Key("shield"), 2);
    EXPECT_EQ(Key("health"), 500);
}

// ---- zombie upgrades ----------------------------------------------------------------------------

constexpr const char* kZombies = "/MainCanvas/ZombieUpgrade/Body";

// Buys one level for 500 cash and 5 shards, restarts, and then meets the upgraded zombies in a
// level. One purchase stores 2, so levels count from 1.
TEST_F(UpgradesOnTheRealMenu, ARegularZombieAtLevelTwoSurvivesARestartAndWalkersPlayWithItsHealth) {
    SetKey("dollars", 600);
    SetKey("player_shards", 5);
    Open("NavZombies");
    const std::string panel = std::string(kZombies) + "/Panels/PanelRegular";
    // This label is the price and not the balance, which is 600 here. The shard price and balance
    // are both 5, which tests the exact-balance case.
    EXPECT_EQ(TextAt(panel + "/Cash"), "500");
    EXPECT_EQ(TextAt(panel + "/Shards"), "5");
    Tap(panel + "/Upgrade");
    EXPECT_EQ(Key("enemy_level Regular"), 2);
    EXPECT_EQ(Key("dollars"), 100);
    EXPECT_EQ(Key("player_shards"), 0) << "balances equal to the price are enough";
    EXPECT_EQ(TextAt(panel + "/Level"), "Lv.2");

    // The page is rebuilt from the file, so the level read next cannot be a leftover of the
    // earlier session.
    Restart();
    Open("NavZombies");
    EXPECT_EQ(TextAt(panel + "/Level"), "Lv.2");
    EXPECT_EQ(TextAt(std::string(kZombies) + "/Stage/Name"), "Lv.2 Regular Zombie");
    EXPECT_EQ(Key("enemy_level Regular"), 2);

    ASSERT_TRUE(world().system<engine::UISystem>().TapObject("/MainCanvas/ZombieUpgrade/Header/Back").delivered());
    world().StepSeconds(1);
    ASSERT_TRUE(game->PlayFirstStage());
    // Keeps the player alive through the 8 seconds in which zombies arrive, so the level does not
    // end before there are walkers to measure.
    game::playercontroller::instance->hitpoints = 1e9f;
    world().StepSeconds(8);
    int walkers = 0;
    for (engine::GameObject* z : world().FindGameObjectsWithTag("Enemy")) {
        auto* damage = z->GetComponent<game::DamageManager>();
        // Passes over tagged objects that carry no DamageManager or profile, and zombies of other
        // types, whose levels were not raised.
        if (!damage || !damage->profile || damage->profile->type != game::EnemyType::Regular) continue;
        ++walkers;
        // One level above the first adds a quarter of the base: 100 + 0.25 * 1 * 100 = 125 health.
        // Damage goes from 6 to 6.25 on the next line.
        EXPECT_FLOAT_EQ(damage->hp, 100 + 0.25f * 1 * 100) << "the profile's level-2 health";
        EXPECT_FLOAT_EQ(damage->damage, 6 + 0.25f);
    }
    // Without this the loop could find no walker at all and the test would still pass.
    EXPECT_GT(walkers, 0);
}

// Both balances are set far above the earlier price, so a refusal can only come from the level, 5
// being the last.
TEST_F(UpgradesOnTheRealMenu, TheLastZombieLevelShowsMaxedAndChargesNothing) {
    SetKey("enemy_level Regular", 5);
    SetKey("dollars", 100000);
    SetKey("player_shards", 1000);
    Open("NavZombies");
    const std::string panel = std::string(kZombies) + "/Panels/PanelRegular";
    EXPECT_EQ(TextAt(panel + "/Upgrade/Label"), "Max Level Reached");
    EXPECT_FALSE(Pressable(panel + "/Upgrade"));

    // UpgradeZombie is called directly because the button is disabled. Counting the log line
    // before and after ties the message to this call.
    const std::size_t before = world().log().count("Max Enemy Level Reached");
    world().FindByPath(kZombies, true)->GetComponent<game::ZombiePageUI>()->UpgradeZombie();
    EXPECT_EQ(world().log().count("Max Enemy Level Reached"), before + 1);
    EXPECT_EQ(Key("dollars"), 100000);
    EXPECT_EQ(Key("player_shards"), 1000);
    EXPECT_EQ(Key("enemy_level Regular"), 5);
}

// 600 cash covers the price of 500, so the one missing shard is the sole reason for refusal. The
// cash must stay whole too, and the level key must not even be created.
TEST_F(UpgradesOnTheRealMenu, AZombieUpgradeWithTooFewShardsChargesNothing) {
    SetKey("dollars", 600);
    SetKey("player_shards", 4);
    Open("NavZombies");
    Tap(std::string(kZombies) + "/Panels/PanelRegular/Upgrade");
    EXPECT_EQ(Key("dollars"), 600);
    EXPECT_EQ(Key("player_shards"), 4);
    EXPECT_FALSE(world().store().hasKey("enemy_level Regular"));
}

// ---- achievements -------------------------------------------------------------------------------

TEST_F(UpgradesOnTheRealMenu, StartingASurvivalLevelCountsTowardsItsAchievement) {
    ASSERT_TRUE(game->PlaySurvival());
    world().StepSeconds(1);
    EXPECT_EQ(Key("surv"), 1);
}

// Path of the first row in the list, whose claim is stored under AchTaken0.
constexpr const char* kFirstRow = "/MainCanvas/Achievements/Body/List/Content/Row";

// The count has to exceed the target: 25 kills against 25 are refused, and the next test claims
// with 26. The restart makes the menu start with the new count already in the store.
TEST_F(UpgradesOnTheRealMenu, AnAchievementAtItsTargetIsNotYetClaimable) {
    SetKey("zmbiekilled", 25);
    Restart();
    Open("NavAchievements");
    EXPECT_EQ(TextAt(std::string(kFirstRow) + "/Count"), "25");
    EXPECT_FALSE(Pressable(std::string(kFirstRow) + "/Claim"));
}

TEST_F(UpgradesOnTheRealMenu, AnAchievementPaysOnceAndStaysClaimedAfterARestart) {
    SetKey("zmbiekilled", 26);
    Restart();
    Open("NavAchievements");
    const std::string claim = std::string(kFirstRow) + "/Claim";
    // Still 25 with 26 kills stored, since this label shows the target and not the progress.
    EXPECT_EQ(TextAt(std::string(kFirstRow) + "/Count"), "25");
    ASSERT_TRUE(Pressable(claim));
    // Read just before the claim, so the reward of 300 is measured on its own whatever the save
    // held.
    const int cash = Key("dollars");
    Tap(claim);
    EXPECT_EQ(Key("dollars"), cash + 300);
    EXPECT_EQ(Key("AchTaken0"), 1);
    EXPECT_FALSE(Pressable(claim));

    // A second press, even past the disabled button, pays nothing.
    world().FindByPath(kFirstRow, true)->GetComponent<game::AchievementItem>()->claimRewardClicked();
    EXPECT_EQ(Key("dollars"), cash + 300);

    Restart();
    Open("NavAchievements");
    EXPECT_FALSE(Pressable(claim));
    EXPECT_EQ(TextAt(claim + "/Label"), "Claimed");
    EXPECT_EQ(Key("dollars"), cash + 300);
}

// Accepts either outcome of the sudden end, as long as the claim flag and the money agree. A flag
// without the 300 would rob the player, and the 300 without the flag could be claimed again.
TEST_F(UpgradesOnTheRealMenu, AClaimAndItsPaymentLandInTheSameCommit) {
    SetKey("zmbiekilled", 26);
    Restart();
    Open("NavAchievements");
    const int cash = Key("dollars");
    // Pressed, then the process dies before another frame: nothing of the press is written, or
    // all of it.
    world().FindByPath(kFirstRow, true)->GetComponent<game::AchievementItem>()->claimRewardClicked();
    // No Quit beforehand, unlike Restart, and no frame after the press; that stands for the
    // process dying.
    game.reset();
    Start();
    const bool claimed = Key("AchTaken0") == 1;
    EXPECT_EQ(Key("dollars"), claimed ? cash + 300 : cash);
    Open("NavAchievements");
    EXPECT_EQ(Pressable(std::string(kFirstRow) + "/Claim"), !claimed);
}

// ---- a claim below the fold, reached as a player reaches it ----------------------------------

// Rows seven and below start under the list's fold; the list is scrolled by a finger dragging it
// up or by the mouse wheel turned down, through the input the window feeds the UI, and then the
// row's claim is tapped with a finger where it shows on screen.
enum class ListScroll { Drag, Wheel };

// Runs the same test once for each way of scrolling, with helpers that feed the input system
// instead of calling the list.
class AClaimBelowTheFold : public UpgradesOnTheRealMenu, public ::testing::WithParamInterface<ListScroll> {
protected:
    engine::UISystem& ui() { return world().system<engine::UISystem>(); }
    engine::Input& input() { return world().input(); }
    void Frame() { world().Step(zedtest::RealGameWorld::kFrame); }
    // The touch list is emptied after the frame, but no frame runs while it is empty. Back-to-back
    // calls therefore reach the UI as one unbroken touch of finger 0.
    void Touch(engine::Vector2 at, engine::TouchPhase phase) {
        input().setTouches({{0, at, {}, phase}});
        Frame();
        input().setTouches({});
    }
    // Moves in even steps so the list sees a drag and not a jump: 200 pixels in 8 steps is 25 per
    // frame.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
        Touch(from, engine::TouchPhase::Began);
        for (int i = 1; i <= steps; ++i)
            Touch(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), engine::TouchPhase::Moved);
        Touch(to, engine::TouchPhase::Ended);
    }
    // The pointer is placed over the list before the wheel turns. The axis is put back to zero and
    // a second frame run, so one call gives one turn and not a wheel that keeps spinning.
    void Wheel(engine::Vector2 at, float notches) {
        input().setMousePosition(at);
        input().SetAxis("Mouse ScrollWheel", notches);
        Frame();
        input().SetAxis("Mouse ScrollWheel", 0);
        Frame();
    }
    /// Until `row`'s claim shows whole inside the list, or `tries` scrolls.
    void ScrollTo(const game::AchievementItem& row, int tries) {
        // The list's frame stays put and is measured once, while the claim's rectangle is asked
        // for again on every pass because scrolling moves it. `tries` bounds the loop if the list
        // does not scroll.
        const engine::Rect list = *ui().screenRect(*world().FindByPath(kList, true));
        for (int i = 0; i < tries && !Inside(*ui().screenRect(row.claimReward->gameObject()), list); ++i) {
            // Screen y grows upwards, so the finger goes from 100 below the centre to 100 above
            // it, pulling later rows into view. A wheel value of -1 scrolls the same way.
            if (GetParam() == ListScroll::Drag)
                Drag(list.center() - engine::Vector2{0, 100}, list.center() + engine::Vector2{0, 100}, 8);
            else Wheel(list.center(), -1);
        }
    }
    static bool Inside(const engine::Rect& r, const engine::Rect& outer) {
        return r.x >= outer.x && r.y >= outer.y && r.x + r.width <= outer.x + outer.width &&
               r.y + r.height <= outer.y + outer.height;
    }
    // Finds a row by its shown text. If none matches, the failure is recorded and some other row
    // is returned, because a reference has to refer to something.
    game::AchievementItem& RowOf(const std::string& text) {
        for (auto* row : world().FindObjectsOfType<game::AchievementItem>(true))
            if (row->achievmt_txt->text == text) return *row;
        ADD_FAILURE() << "no achievement row " << text;
        return *world().FindObjectOfType<game::AchievementItem>(true);
    }
    static constexpr const char* kList = "/MainCanvas/Achievements/Body/List";
};

TEST_P(AClaimBelowTheFold, PaysWhenItsRowIsScrolledIntoViewAndTapped) {
    // One above the 100 the row asks for, since a count equal to the target does not make it
    // claimable.
    SetKey("headCount", 101);
    Restart();
    Open("NavAchievements");
    game::AchievementItem& row = RowOf("Land more than 100 headshots");
    ASSERT_TRUE(row.claimReward->interactable);
    const engine::Rect list = *ui().screenRect(*world().FindByPath(kList, true));
    // The claim's lower edge has to be more than 60 pixels beneath the list's. If the row were
    // visible from the start, the test would pass without scrolling anything.
    ASSERT_LT(ui().screenRect(row.claimReward->gameObject())->y + 60, list.y) << "the row starts below the fold";

    ScrollTo(row, 40);
    // Measured again after scrolling, because the tap goes to a point on the screen and the old
    // rectangle would miss the button.
    const engine::Rect claim = *ui().screenRect(row.claimReward->gameObject());
    ASSERT_TRUE(Inside(claim, list)) << "the list did not scroll to the last row";
    const int gold = Key("goldBar");
    Touch(claim.center(), engine::TouchPhase::Began);
    Touch(claim.center(), engine::TouchPhase::Ended);
    // This row pays in gold bars, not dollars, and the amount is taken from the row itself.
    EXPECT_EQ(Key("goldBar"), gold + row.rewardAmount);
    EXPECT_EQ(Key("AchTaken12"), 1);
    EXPECT_FALSE(row.claimReward->interactable);
}

INSTANTIATE_TEST_SUITE_P(ByDragOrWheel, AClaimBelowTheFold, ::testing::Values(ListScroll::Drag, ListScroll::Wheel),
                         [](const auto& info) { return info.param == ListScroll::Drag ? "Drag" : "Wheel"; });

}  // namespace
