// The loot box of a won level in the real gameplay scene: it waits for a tap, opens, deals its
// cards, and is collected, claimed or skipped.
#include <gtest/gtest.h>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Camera.h"
#include "engine/ui/Text.h"
#include "game/effects/RotateCube.h"
#include "game/gameplay/GetLootBoxReward.h"
#include "game/gameplay/ZombieUIManager.h"
#include "tests/game/gameplay/HudScene.h"

namespace game::test {
namespace {

class LootBoxTest : public HudScene {
protected:
    void SetUp() override {
        Play(0);
        StartFight();
    }
    /// A point of the screen where only the crate is: above the card strip, below the title.
    engine::Vector2 CrateArea() const { return engine::Vector2::Scale(ui.screenSize(), engine::Vector2(0.4f, 0.55f)); }
    // A name that finds nothing gives a default-constructed point instead of dereferencing null,
    // so a missing widget shows up as a failed expectation after the touch.
    engine::Vector2 CentreOf(const std::string& name) const {
        return world.FindByPath(name) ? ui.screenRect(*world.FindByPath(name))->center() : engine::Vector2();
    }
};

TEST_F(LootBoxTest, TheBoxShowsASecondAfterTheWinInPlaceOfThePlayHudAndRattles) {
    Hud().MissionComplete();
    // The two steps bracket the one-second delay: at 0.9 s the box is still hidden, at 1.05 s it
    // is shown.
    world.StepSeconds(0.9f);
    EXPECT_FALSE(LootBox().RewardBox->activeSelf());
    EXPECT_FALSE(Hud().IsComplete);
    world.StepSeconds(0.15f);
    EXPECT_TRUE(LootBox().RewardBox->activeSelf());
    EXPECT_TRUE(Hud().IsComplete);
    EXPECT_FALSE(LootBox().fpscanvas2->activeSelf());
    EXPECT_FALSE(LootBox().fpscanvas3->activeSelf());
    EXPECT_TRUE(Hud().Anim->IsPlaying("Vibrate"));
    EXPECT_TRUE(Hud().LootBoxRotator->GetComponent<RotateCube>()->enabled());
    EXPECT_GT(Hud().BoxCamera->GetComponent<engine::Camera>()->depth, engine::Camera::main()->depth)
        << "the box camera draws over the level";
}

TEST_F(LootBoxTest, ATapOpensTheBoxStopsItsSpinTurnsTheCameraAndDealsTheCardsHalfASecondApart) {
    WinToLootBox();
    Touch(CrateArea());
    EXPECT_FALSE(Hud().IsComplete);
    EXPECT_TRUE(Hud().Anim->IsPlaying("Crate_Open"));
    EXPECT_FALSE(Hud().Anim->IsPlaying("Vibrate"));
    EXPECT_FALSE(Hud().LootBoxRotator->GetComponent<RotateCube>()->enabled());
    const engine::Quaternion turned = Hud().BoxCamera->transform().rotation();
    // Compared as an angle, because a quaternion and its negative are the same rotation although
    // their components differ.
    EXPECT_LT(engine::Quaternion::Angle(turned, Hud().CameraBoxPosition->transform().rotation()), 0.01f);
    EXPECT_EQ(Figure(Hud().CashText), Hud().cash);
    // The cash draw is half-open: 100 is possible, 300 is not.
    EXPECT_GE(Hud().cash, 100);
    EXPECT_LT(Hud().cash, 300);
    EXPECT_EQ(Figure(Hud().GoldText), Hud().coin);
    EXPECT_EQ(Figure(Hud().commonshardtext), Hud().CommonShards);
    EXPECT_EQ(Figure(Hud().rareshardstext), Hud().RareSards);
    EXPECT_EQ(Figure(Hud().travelpointstext), Hud().TravelPoints);

    // The reward panel has to appear between 1.45 s and 1.55 s after the tap.
    world.StepSeconds(1.45f);
    EXPECT_FALSE(Hud().LootBoxRewardOpen->activeSelf());
    world.StepSeconds(0.1f);
    EXPECT_TRUE(Hud().LootBoxRewardOpen->activeSelf());
    ASSERT_EQ(Hud().GettingReward.size(), 5u);
    // The loop begins 1.55 s after the tap. Card i must still be hidden at 1.55 + 0.5 * i and
    // shown half a second later, so card 0 is seen by 2.05 s and card 4 by 4.05 s.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(Hud().GettingReward[i]->activeSelf()) << "card " << i;
        world.StepSeconds(0.5f);
        EXPECT_TRUE(Hud().GettingReward[i]->activeSelf()) << "card " << i;
    }
}

TEST_F(LootBoxTest, CollectingUncoversTheCardsWithANewDrawAndOffersTheClaim) {
    WinToLootBox();
    Touch(CrateArea());
    // Past the 4.05 s by which the fifth card is out, so Collect is tapped with the whole deal on
    // the table.
    world.StepSeconds(4.5f);
    EXPECT_TRUE(Hud().BlankCards->activeSelf());
    EXPECT_FALSE(Hud().ClaimBtnImg->activeSelf());
    TapWidget("CollectBtnImg");
    EXPECT_FALSE(Hud().BlankCards->activeSelf());
    EXPECT_FALSE(Hud().CollectBtnImg->activeSelf());
    EXPECT_TRUE(Hud().ClaimBtnImg->activeSelf());
    EXPECT_EQ(Figure(Hud().GoldText), Hud().coin) << "the cards show the new draw";

    // Read after the collect and just before the claim, so the difference below is what the claim
    // alone pays.
    const int gold = Key("goldBar");
    TapWidget("ClaimBtnImg");
    EXPECT_FALSE(LootBox().RewardBox->activeSelf());
    EXPECT_TRUE(Hud().gameCmpltPnl->activeSelf());
    // The payment is one sum, the box's coin plus one to five. With a coin of 40 and 3 on top,
    // goldBar rises by 43 and Hud().gold reads 43.
    EXPECT_EQ(Key("goldBar") - gold, Hud().gold);
    EXPECT_GE(Hud().gold - Hud().coin, 1) << "the box's coin is paid with the gold";
    EXPECT_LE(Hud().gold - Hud().coin, 5);
}

// The skip button lies on the screen like any other point; its tap is the button's.
TEST_F(LootBoxTest, SkippingBeforeOpeningPaysOnlyTheGoldOfOneToFive) {
    WinToLootBox();
    const int gold = Key("goldBar");
    Touch(CentreOf("SkipButton"));
    EXPECT_FALSE(Hud().Anim->IsPlaying("Crate_Open")) << "the tap on Skip did not open the box";
    // No coin was drawn, so the whole payment below has to lie between 1 and 5.
    EXPECT_EQ(Hud().coin, 0);
    EXPECT_TRUE(Hud().gameCmpltPnl->activeSelf());
    const int paid = Key("goldBar") - gold;
    EXPECT_EQ(paid, Figure(Hud().totalGold_rewardTxt));
    EXPECT_GE(paid, 1);
    EXPECT_LE(paid, 5);
    EXPECT_TRUE(world.log().contains("Loot box skipped: cash 0, coin 0"));

    // The same point opens an unclaimed box, so the closed crate here is due to the claim and not
    // to a missed touch.
    Touch(CrateArea());
    EXPECT_FALSE(Hud().Anim->IsPlaying("Crate_Open")) << "a claimed box waits for no tap";
}

}  // namespace
}  // namespace game::test
