// Chests: what they hold, where play earns them, and the screen that opens and pays them.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DevelopmentControls.h"
#include "game/rewards/ChestGift.h"
#include "game/rewards/ChestStock.h"
#include "game/rewards/UIChestBoxScreen.h"

namespace game::test {
namespace {

// Checks chests from the draw of their contents to the payment. DrawChestGift is sampled many
// times and the results are gathered here, so that shares and amount ranges can be checked.
// ChestStock counts the chests that play has earned in the world's store. The screen tests take
// such a chest, or a free one from the development key, through presenting, tapping, revealing and
// collecting, and compare the stored balances before and after.
struct Tally {
    // The minimums start very high and the maximums at 0, so the first gift of a kind sets both. A
    // minimum still at 1 << 30 means that no such gift was drawn.
    int cash = 0, gold = 0, other = 0, minCash = 1 << 30, maxCash = 0, minGold = 1 << 30, maxGold = 0;
};

// The fixed seed gives the same draws on each run, so the statistical checks below cannot fail by
// chance from one run to the next.
Tally Open(ChestType chest, int times) {
    engine::Random random(7);
    Tally t;
    for (int i = 0; i < times; ++i) {
        const ChestGift g = DrawChestGift(chest, random);
        if (g.key == "dollars") {
            ++t.cash;
            t.minCash = std::min(t.minCash, g.amount);
            t.maxCash = std::max(t.maxCash, g.amount);
        } else if (g.key == "goldBar") {
            ++t.gold;
            t.minGold = std::min(t.minGold, g.amount);
            t.maxGold = std::max(t.maxGold, g.amount);
        } else {
            ++t.other;
        }
    }
    return t;
}

TEST(ChestGifts, SilverChestsHoldCashThreeTimesInFourFromTheirRangesWithTheUpperBoundsExcluded) {
    const Tally t = Open(ChestType::Silver, 8000);
    EXPECT_EQ(t.other, 0);
    // The spread of a share of 0.75 over 8000 draws is about 0.005, so a tolerance of 0.02 is some
    // four times that and still tells 3 in 4 from 2 in 3.
    EXPECT_NEAR(t.cash / 8000.0, 0.75, 0.02);
    EXPECT_EQ(t.minCash, 100);
    // About 6000 cash draws fall on the 100 amounts from 100 to 199, so both ends do turn up and
    // can be checked exactly. The upper bound of 200 is never paid.
    EXPECT_EQ(t.maxCash, 199);
    EXPECT_EQ(t.minGold, 5);
    EXPECT_EQ(t.maxGold, 12);
}

TEST(ChestGifts, GoldenChestsHoldThousandsOfCashOrFiftyToNinetyNineGold) {
    const Tally t = Open(ChestType::Golden, 8000);
    // The cash range has 2000 amounts, too many to count on both ends being drawn, so it is
    // checked as bounds. The 50 gold amounts are few enough for exact ends.
    EXPECT_GE(t.minCash, 3000);
    EXPECT_LE(t.maxCash, 4999);
    EXPECT_EQ(t.minGold, 50);
    EXPECT_EQ(t.maxGold, 99);
}

TEST(ChestGifts, NoChestHoldsNothing) {
    engine::Random random(1);
    // With no chest the draw still returns a gift, whose key names neither currency and whose
    // amount is 0.
    const ChestGift g = DrawChestGift(ChestType::None, random);
    EXPECT_EQ(g.key, "empty");
    EXPECT_EQ(g.amount, 0);
}

TEST(ChestStockTest, EverySecondStageWinEarnsASilverChestAndARankUpAGoldenOne) {
    engine::World world;
    // Wins 2 and 4 each complete a pair and give a silver chest. Win 5 starts the next pair, which
    // is the progress of 1 left in the store.
    for (int win = 1; win <= 5; ++win) ChestStock::StageLevelWon();
    ChestStock::RankedUp();
    EXPECT_EQ(ChestStock::Count(ChestType::Silver), 2);
    EXPECT_EQ(ChestStock::Count(ChestType::Golden), 1);
    EXPECT_EQ(world.store().getInt("silverChestProgress"), 1);
}

// The screen with every part it drives.
class ChestScreenTest : public ::testing::Test {
protected:
    ChestScreenTest() {
        engine::GameObject& root = world.CreateObject("ChestScreen");
        auto button = [&](const char* name) {
            engine::GameObject& go = world.CreateObject(name, &root);
            go.AddComponent<engine::Image>();
            return &go.AddComponent<engine::Button>();
        };
        auto image = [&](const char* name) { return &world.CreateObject(name, &root).AddComponent<engine::Image>(); };
        engine::Button* tap = button("TapToOpen");
        engine::Button* collect = button("Collect");
        engine::Image* chest = image("Chest");
        engine::Image* gift = image("Gift");
        engine::Text* count = &world.CreateObject("Count", &root).AddComponent<engine::Text>();
        screen = &root.AddComponent<UIChestBoxScreen>([&](UIChestBoxScreen& s) {
            s.btn_TapToOpenBox = tap;
            s.btn_CollectReward = collect;
            // Just the object is linked here. The tests read img_ChestBox, which this setup does
            // not fill, so the screen has to find the image itself.
            s.chestBox = &chest->gameObject();
            s.img_gift = gift;
            s.txt_RewardCount = count;
            s.spr_SilverChest = engine::Sprite("chests/silver");
            s.spr_GoldenChest = engine::Sprite("chests/golden");
        });
        // Runs the screen's first frame before a test touches it. No click listener is added in
        // this fixture, so the buttons work only through what the screen sets up itself.
        world.Step(kFrame);
    }

    // The reveal takes time after the tap, and 0.7 seconds is enough for the collect button to
    // appear. Collecting sooner would skip the step that shows the gift.
    void OpenAndReveal() {
        screen->btn_TapToOpenBox->onClick.Invoke();
        world.StepSeconds(0.7f);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    engine::World world;
    UIChestBoxScreen* screen = nullptr;
};

TEST_F(ChestScreenTest, CollectingAnEarnedChestPaysExactlyTheShownGiftAndTakesTheChest) {
    world.store().setInt("silverChests", 2);
    // Balances above 0 show that the gift is added to what the player has and does not replace it.
    world.store().setInt("dollars", 1000);
    world.store().setInt("goldBar", 10);
    screen->PresentEarnedChest(ChestType::Silver);
    EXPECT_EQ(screen->img_ChestBox->sprite, engine::Sprite("chests/silver"));
    EXPECT_TRUE(screen->btn_TapToOpenBox->gameObject().activeSelf());
    OpenAndReveal();
    ASSERT_TRUE(screen->btn_CollectReward->gameObject().activeSelf());
    // Copied before collecting, so the checks below compare with what was shown even if the screen
    // clears its own gift. The draw may be cash or gold, so each balance is expected to change
    // only when the key names it.
    const ChestGift gift = screen->giftReward;
    EXPECT_EQ(screen->txt_RewardCount->text, std::to_string(gift.amount));
    screen->btn_CollectReward->onClick.Invoke();
    EXPECT_EQ(world.store().getInt("dollars"), gift.key == "dollars" ? 1000 + gift.amount : 1000);
    EXPECT_EQ(world.store().getInt("goldBar"), gift.key == "goldBar" ? 10 + gift.amount : 10);
    EXPECT_EQ(world.store().getInt("silverChests"), 1);
    EXPECT_EQ(screen->currentChestType, ChestType::None);
    // A second collect of the same reveal pays nothing more.
    screen->OnCollectReward();
    EXPECT_EQ(world.store().getInt("silverChests"), 1);
}

// The store holds no golden chest, so the request is refused and the tap button stays hidden.
TEST_F(ChestScreenTest, WithoutAnEarnedChestNothingIsPresented) {
    screen->PresentEarnedChest(ChestType::Golden);
    EXPECT_EQ(screen->currentChestType, ChestType::None);
    EXPECT_FALSE(screen->btn_TapToOpenBox->gameObject().activeSelf());
}

TEST_F(ChestScreenTest, KeysSAndGGiveNoChestInPlay) {
    for (engine::KeyCode key : {engine::KeyCode::S, engine::KeyCode::G}) {
        // The key is down for one frame and up for the next, so a handler that looks for a new
        // press gets one for each key.
        world.input().SetKey(key, true);
        world.Step(kFrame);
        world.input().SetKey(key, false);
        world.Step(kFrame);
        EXPECT_EQ(screen->currentChestType, ChestType::None);
    }
}

TEST_F(ChestScreenTest, WithTheDevelopmentControlsOnKeyGPresentsAFreeGoldenChest) {
    world.system<DevelopmentControls>().enabled = true;
    world.input().SetKey(engine::KeyCode::G, true);
    world.Step(kFrame);
    EXPECT_EQ(screen->currentChestType, ChestType::Golden);
    world.input().SetKey(engine::KeyCode::G, false);
    OpenAndReveal();
    screen->OnCollectReward();
    // This world starts with neither currency nor a stored chest. A golden chest holds at least 50
    // gold or 3000 cash, so 50 is the least that the sum can be.
    EXPECT_GE(world.store().getInt("dollars") + world.store().getInt("goldBar"), 50);
}

}  // namespace
}  // namespace game::test
