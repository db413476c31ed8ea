// The three results in the real gameplay scene and what they pay, save and load.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/services/OfflineAdNetwork.h"
#include "engine/ui/Text.h"
#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/GetLootBoxReward.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/playercontroller.h"
#include "game/menu/UILoading.h"
#include "game/services/AdsManager.h"
#include "tests/game/gameplay/HudScene.h"

namespace game::test {
namespace {

// 290 … 539 XP is player level 4 in the authored profile.
constexpr int kLevelFourXP = 300;

// Adds the shortest way to a claimed level to the HUD scene. The tests below share stored keys
// between levels, so a baseline is read after Play and before the result wherever a payment is
// measured.
class LevelResults : public HudScene {
protected:
    /// Wins a stage level and skips its loot box: the claim, as the player gets it.
    void Claim() {
        WinToLootBox();
        TapWidget("SkipButton");
        // A failed assertion in a helper leaves only the helper, so the calling test goes on and
        // may report further failures.
        ASSERT_TRUE(Hud().gameCmpltPnl->activeSelf());
    }
    // Source 1 carries the effects and source 0 the music, the order in which the manager holds
    // them.
    const engine::AudioSource& EffectChannel() { return *SoundManager::instance->sources[1]; }
    const engine::AudioSource& MusicChannel() { return *SoundManager::instance->sources[0]; }
};

// ---- the claim of a won level --------------------------------------------------------------

TEST_F(LevelResults, AClaimPaysFiftyPerPlayerLevelWithTheShownBonusesAndTheGold) {
    SetKey("playerXP", kLevelFourXP);
    SetKey("dollars", 1000);
    SetKey("goldBar", 10);
    // Deliberately unlike the level of 4 that follows from the XP. The claim pays and shows the
    // rank by the XP level, while this key appears just as the mission number.
    SetKey("playerLevel", 7);
    Play(0, 1, 2);
    StartFight();
    // Read after the level has started, so an interstitial shown before that is not counted.
    const int shown = interstitialsShown();
    Claim();

    // The two bonuses are random whole numbers, 10 to 24 and 25 to 49. The test reads them from
    // the panel and checks that the same figures went into the payment.
    const int headshots = Figure(Hud().headshot_Txt);
    const int health = Figure(Hud().health_rewardTxt);
    EXPECT_GE(headshots, 10);
    EXPECT_LT(headshots, 25);
    EXPECT_GE(health, 25);
    EXPECT_LT(health, 50);
    // The fixed part is 4 x 50 = 200, so the total lies between 235 and 273.
    EXPECT_EQ(Figure(Hud().totalCash_txt), 4 * 50 + headshots + health);
    EXPECT_EQ(Key("dollars"), 1000 + 4 * 50 + headshots + health);
    EXPECT_EQ(Key("goldBar"), 10 + Figure(Hud().totalGold_rewardTxt));
    EXPECT_EQ(Hud().rank_text->text, "4");
    EXPECT_EQ(Hud().missionNum_txt->text, "7");
    // Zone and mission are shown counting from one: indices 1 and 2 become Zone 2 and Mission 3.
    EXPECT_EQ(Hud().zoneTxt->text, "Zone 2");
    EXPECT_EQ(Hud().missionTxt->text, "Mission 3 Completed");
    EXPECT_EQ(Figure(Hud().zombieKilled), Waves().total_zombies);

    EXPECT_FALSE(Hud().LevelUpScreen->activeSelf());
    // One of the three completions needed for a rank, so the level-up screen stays hidden.
    EXPECT_EQ(Key("rankValue"), 1);
    EXPECT_EQ(interstitialsShown(), shown + 1);
    EXPECT_EQ(EffectChannel().clip, SoundManager::instance->sounds[2]);
    EXPECT_FALSE(MusicChannel().isPlaying());
    EXPECT_EQ(Key("zone1"), 2) << "a claim saves no progress";
}

// Every kill already credited its drops; the claim does not book the level's sums again.
TEST_F(LevelResults, AClaimLeavesTheDropBalancesAsTheKillsLeftThem) {
    Play(0);
    StartFight();
    // Set after the fight has begun, standing for what this level has dropped. If the claim added
    // these sums again, the balances would be 52 and 7 instead of 40 and 5.
    SetKey("Shards_total", 12);
    SetKey("Blueprints_total", 2);
    SetKey("player_shards", 40);
    SetKey("blueprints", 5);
    Claim();
    EXPECT_EQ(Key("player_shards"), 40);
    EXPECT_EQ(Key("blueprints"), 5);
}

TEST_F(LevelResults, TheDoubleRewardShowsTwiceTheClaimAndPaysTheDifferenceOnce) {
    SetKey("playerXP", kLevelFourXP);
    Play(0);
    StartFight();
    Claim();
    const int cash = Figure(Hud().totalCash_txt);
    const int gold = Figure(Hud().totalGold_rewardTxt);
    // Taken after the claim has paid. The double may add only the claim's amount once more: with a
    // claim of 250 the panel turns to 500 and the balance grows by 250, not by 500.
    const int dollars = Key("dollars"), goldBars = Key("goldBar");

    TapWidget("DoubleRewardButton");
    EXPECT_EQ(Figure(Hud().totalCash_txt), 2 * cash);
    EXPECT_EQ(Figure(Hud().totalGold_rewardTxt), 2 * gold);
    EXPECT_EQ(Key("dollars"), dollars + cash) << "the panel's figure is what the level paid in all";
    EXPECT_EQ(Key("goldBar"), goldBars + gold);

    // A second press must leave both the figure and the balances alone, or the reward could be
    // collected repeatedly.
    TapWidget("DoubleRewardButton");
    EXPECT_EQ(Key("dollars"), dollars + cash);
    EXPECT_EQ(Figure(Hud().totalCash_txt), 2 * cash);
}

TEST_F(LevelResults, TheDoubleRewardIsPaidAtThePressAndTheUnheardRewardIsLogged) {
    Play(0);
    StartFight();
    Claim();
    // The claim's interstitial closes first.
    world.StepFrames(3);
    // Without a loaded video the checks below would say nothing about the payment.
    ASSERT_TRUE(net.isRewardedVideoAvailable());
    const int videos = net.stats().rewardedVideosShown;
    const int dollars = Key("dollars");
    Hud().OnClickWatchDoubleRewardAd();
    EXPECT_GT(Key("dollars"), dollars) << "paid before the video has ended";
    EXPECT_EQ(net.stats().rewardedVideosShown, videos + 1);
    // Frames for the video to close and its reward to arrive. As the money was paid at the press,
    // a reward without a listener is logged and pays nothing more.
    world.StepFrames(3);
    EXPECT_TRUE(world.log().contains("Reward not given")) << "nothing listens to the facade's reward";
}

TEST_F(LevelResults, WithoutAFacadeTheVideoButtonsDoNothing) {
    Play(0);
    StartFight();
    Claim();
    // Destroyed after the claim, which still used it. The step then lets the removal take effect,
    // so the press has to cope with a facade that is gone.
    world.Destroy(&Ads());
    world.Step(kFrame);
    const int dollars = Key("dollars");
    Hud().OnClickWatchDoubleRewardAd();
    EXPECT_EQ(Key("dollars"), dollars);
}

TEST_F(LevelResults, EveryThirdCompletionRanksUpWithLevelTimesHundredCashAndTenToThirtyGold) {
    // Has to hold through all three wins: the expected 400 rests on level 4, so the XP must stay
    // between 290 and 539.
    SetKey("playerXP", kLevelFourXP);
    SetKey("rankValue", 0);
    SetKey("rank", 2);
    const int reached = Achievements::GetIntegerGameKeyValue("rankReachKey");
    // The same stored keys run through three levels: rankValue goes 1, 2 and then back to 0, and
    // on the third the rank moves from 2 to 3.
    for (int completion = 1; completion <= 3; ++completion) {
        Play(0);
        StartFight();
        const int dollars = Key("dollars"), gold = Key("goldBar");
        Claim();
        const bool rankUp = completion == 3;
        ASSERT_EQ(Hud().LevelUpScreen->activeSelf(), rankUp) << "completion " << completion;
        EXPECT_EQ(Key("rankValue"), rankUp ? 0 : completion);
        EXPECT_EQ(Key("rank"), rankUp ? 3 : 2);
        EXPECT_EQ(Achievements::GetIntegerGameKeyValue("rankReachKey"), reached + (rankUp ? 1 : 0));
        // The level-up figures are read only when that screen is shown; otherwise they count as 0
        // in the sums below.
        const int levelCash = rankUp ? Figure(Hud().cash_levelUp_Txt) : 0;
        const int levelGold = rankUp ? Figure(Hud().gold_reward_levelUp_Txt) : 0;
        EXPECT_EQ(levelCash, rankUp ? 400 : 0);
        if (rankUp) {
            EXPECT_GE(levelGold, 10);
            EXPECT_LE(levelGold, 30);
        }
        // The balance must grow by exactly what the panels show: the claim on each completion,
        // plus the rank's reward on the third.
        EXPECT_EQ(Key("dollars"), dollars + Figure(Hud().totalCash_txt) + levelCash);
        EXPECT_EQ(Key("goldBar"), gold + Figure(Hud().totalGold_rewardTxt) + levelGold);
    }
    TapWidget("OkButton");
    EXPECT_FALSE(Hud().LevelUpScreen->activeSelf());
}

TEST_F(LevelResults, EverySecondWonStageLevelEarnsASilverChestAndEveryRankUpAGoldenOne) {
    SetKey("rankValue", 0);
    // Totals after each completion, as the chests add up over the six levels. Silver grows on the
    // 2nd, 4th and 6th, golden on the 3rd and 6th, so the last completion earns both.
    const int expectedSilver[] = {0, 1, 1, 2, 2, 3};
    const int expectedGolden[] = {0, 0, 1, 1, 1, 2};
    for (int completion = 0; completion < 6; ++completion) {
        Play(0);
        StartFight();
        Claim();
        EXPECT_EQ(Key("silverChests"), expectedSilver[completion]) << "completion " << completion + 1;
        EXPECT_EQ(Key("goldenChests"), expectedGolden[completion]) << "completion " << completion + 1;
    }
}

TEST_F(LevelResults, TheRankUpScreenPlaysTheRankSoundOnItsClip) {
    // Two completions are already counted, so this claim is the third and opens the rank screen.
    SetKey("rankValue", 2);
    Play(0);
    StartFight();
    Claim();
    const auto* source = Hud().LevelUpScreen->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    // The sound comes from the screen's animation and not from the claim itself, so it needs some
    // time to begin.
    world.StepSeconds(0.3f);
    EXPECT_TRUE(source->isPlaying());
}

// ---- leaving a won level ---------------------------------------------------------------------

TEST_F(LevelResults, SavingAndGoingHomeMarksTheLevelDoneAndMovesTheZoneOn) {
    SetKey("playerLevel", 3);
    Play(0, 1, 2);
    StartFight();
    Claim();
    // The next interstitial loads a second after the claim's closed.
    world.StepSeconds(1.2f);
    const int shown = interstitialsShown();
    // The button and the direct call are two presses of the same action. Only the first may save:
    // zone1 goes from 2 to 3 and not to 4, the player level to 4 and not to 5, and one
    // interstitial is shown.
    TapWidget("ContinueButton");
    Hud().simpleGameCompleteHome();
    // The key is put together from the zone index, "current_level" and the level index, both
    // counted from zero.
    EXPECT_EQ(Key("1current_level2"), 1);
    EXPECT_EQ(Key("zone1"), 3) << "pressed twice, saved once";
    EXPECT_EQ(Key("playerLevel"), 4);
    EXPECT_EQ(Key("fromMainMenu"), 1);
    EXPECT_EQ(interstitialsShown(), shown + 1);
    EXPECT_TRUE(Hud().loadingPnl->activeSelf());
    EXPECT_TRUE(Hud().loadingPnl->GetComponent<UILoading>()->async) << "through the overlay";
    // Scene 1 is the menu, and -1 would mean that it was not reached.
    EXPECT_NE(StepUntilScene(1), -1);
}

TEST_F(LevelResults, FiveCompletionsUnlockSurvivalAndEightTheBonusLevel) {
    // Both counters and both unlocks start from 0, so the marks of 5 and 8 are counted by this
    // test alone.
    for (const char* key : {"survivalAvailLevel", "bonusAvailLevel", "survivalLevel", "bonusLevel"}) SetKey(key, 0);
    for (int completion = 1; completion <= 8; ++completion) {
        Play(0, 0, completion - 1);
        // Called without a fight, since only the counting on the way home matters here. Each round
        // plays the next level of zone 0.
        Hud().simpleGameCompleteHome();
        ASSERT_NE(StepUntilScene(1), -1);
        EXPECT_EQ(Key("survivalAvailLevel"), completion >= 5 ? 1 : 0) << "completion " << completion;
        EXPECT_EQ(Key("bonusAvailLevel"), completion >= 8 ? 1 : 0) << "completion " << completion;
    }
    // Completions 6 to 8 leave this counter at its mark, while the zone's progress goes on to 8.
    EXPECT_EQ(Key("survivalLevel"), 5) << "no more counting once survival is open";
    EXPECT_EQ(Key("zone0"), 8);
}

// A bonus level left through the pause keeps its counter at 8 with the bonus locked.
TEST_F(LevelResults, ABonusCounterPastItsMarkStillUnlocksTheBonus) {
    SetKey("bonusAvailLevel", 0);
    // The counter already stands on its mark with the bonus still locked. An unlock that waited
    // for the moment of reaching exactly 8 would never come.
    SetKey("bonusLevel", 8);
    Play(0);
    Hud().simpleGameCompleteHome();
    EXPECT_EQ(Key("bonusAvailLevel"), 1);
}

TEST_F(LevelResults, SurvivalsCompletionPanelGoesHomeWithoutZoneProgress) {
    SetKey("zone4", 1);
    // Mode 2 is survival, played here in zone 4. It has its own way home, and neither the zone's
    // key nor the level's done mark may change.
    Play(2, 4, 1);
    StartFight();
    Claim();
    TapWidget("HomeButton");
    EXPECT_NE(StepUntilScene(1), -1);
    EXPECT_EQ(Key("zone4"), 1);
    EXPECT_EQ(Key("4current_level1"), 0);
    EXPECT_EQ(Key("fromMainMenu"), 1);
}

// ---- a lost level -------------------------------------------------------------------------------

TEST_F(LevelResults, LosingShowsThePanelHalfASecondLaterPaysAConsolationAndFreezesTwoSecondsAfter) {
    SetKey("dollars", 500);
    Play(0);
    StartFight();
    const int shown = interstitialsShown();
    // Ends the player's health directly; the frame after it lets the game notice the loss.
    Player().hitpoints = 0;
    world.Step(kFrame);
    world.StepSeconds(0.4f);
    EXPECT_FALSE(Hud().gameFailPnl->activeSelf());
    world.StepSeconds(0.15f);
    ASSERT_TRUE(Hud().gameFailPnl->activeSelf());
    EXPECT_EQ(interstitialsShown(), shown + 1);
    EXPECT_EQ(EffectChannel().clip, SoundManager::instance->sounds[3]);

    // A loss pays just two random amounts, 50 to 199 and 50 to 149, with no part for the player
    // level. The total on the panel, between 100 and 348, must be what the balance received.
    const int headshots = Figure(Hud().headshot_Txt), health = Figure(Hud().health_rewardTxt);
    EXPECT_GE(headshots, 50);
    EXPECT_LT(headshots, 200);
    EXPECT_GE(health, 50);
    EXPECT_LT(health, 150);
    EXPECT_EQ(Figure(Hud().totalCash_txt), headshots + health);
    EXPECT_EQ(Key("dollars"), 500 + headshots + health);

    // The freeze comes 2 s after the panel, about 2.5 s after the loss. The checks fall near 2.45
    // s and 2.65 s.
    world.StepSeconds(1.9f);
    EXPECT_EQ(world.time().timeScale, 1);
    world.StepSeconds(0.2f);
    EXPECT_EQ(world.time().timeScale, 0);
}

TEST_F(LevelResults, AVideoAfterALossChangesNeitherThePaymentNorItsFigure) {
    Play(0);
    StartFight();
    Hud().MissionFailed();
    // Long enough for the panel, the payment and the freeze to be over before the figures are
    // noted.
    world.StepSeconds(3);
    const std::string shown = Hud().totalCash_txt->text;
    const int dollars = Key("dollars");
    Hud().OnClickWatchVidToContinue();
    EXPECT_EQ(Hud().totalCash_txt->text, shown);
    EXPECT_EQ(Key("dollars"), dollars);
}

TEST_F(LevelResults, RetryFromTheFrozenFailurePanelReloadsTheGameplaySceneThroughTheOverlay) {
    Play(0, 0, 1);
    StartFight();
    Hud().MissionFailed();
    world.StepSeconds(3);
    ASSERT_EQ(world.time().timeScale, 0);
    const int shown = interstitialsShown();
    // Noted after the consolation was paid, so the check below shows that a retry neither pays
    // again nor takes the money back.
    const int dollars = Key("dollars");
    engine::Handle<ZombieUIManager> old = &Hud();
    // The full path picks the button of the failure panel.
    TapWidget("/HUD/Results/GameFailPanel/Card/RetryButton");
    // The press itself has to restore the time scale, as waits in game time would stand still at
    // 0.
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_TRUE(Hud().loadingPnl->activeSelf());
    EXPECT_EQ(interstitialsShown(), shown + 1);
    ASSERT_TRUE(StepUntilReloaded(old));
    EXPECT_EQ(world.activeScene(), 2);
    EXPECT_EQ(Key("dollars"), dollars);
    // The lost level was index 1, and the zone still points at it: a retry makes no progress.
    EXPECT_EQ(Key("zone0"), 1);
    EXPECT_EQ(Key("fromMainMenu"), 0);
}

TEST_F(LevelResults, HomeFromTheFailurePanelLoadsTheMenuAndMarksTheReturn) {
    SetKey("fromMainMenu", 0);
    Play(0);
    StartFight();
    Hud().MissionFailed();
    world.StepSeconds(3);
    // Given by its path because the completion panel has a HomeButton of its own.
    TapWidget("/HUD/Results/GameFailPanel/Card/HomeButton");
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_TRUE(Hud().loadingSampleScrn->activeSelf());
    EXPECT_EQ(Key("fromMainMenu"), 1);
    EXPECT_EQ(Key("zone0"), 0);
    EXPECT_NE(StepUntilScene(1), -1);
}

// ---- the bonus level ----------------------------------------------------------------------------

TEST_F(LevelResults, ABonusLevelOfTwentyThreeKillsPaysTwoThousandThreeHundredAfterTwoSeconds) {
    SetKey("bonusAvailLevel", 1);
    SetKey("bonusLevel", 3);
    SetKey("dollars", 100);
    // Two completions are counted already, so the bonus level serves as the third and raises the
    // rank from 5 to 6.
    SetKey("rankValue", 2);
    SetKey("rank", 5);
    const int reached = Achievements::GetIntegerGameKeyValue("rankReachKey");
    Play(1);
    StartFight();
    // Overwrites the level's count to get a known payment: 23 x 100 = 2300, on top of the 100 in
    // stock makes 2400.
    Waves().total_zombies = 23;
    Hud().BonusMissionComplete();
    // The unlock and its counter are reset at once, two seconds before the panel and the payment,
    // so leaving in between does not keep the bonus open.
    EXPECT_EQ(Key("bonusAvailLevel"), 0);
    EXPECT_EQ(Key("bonusLevel"), 0);
    world.StepSeconds(1.9f);
    EXPECT_FALSE(Hud().bonusGameCmpltPnl->activeSelf());
    EXPECT_EQ(Key("dollars"), 100);
    world.StepSeconds(0.15f);
    ASSERT_TRUE(Hud().bonusGameCmpltPnl->activeSelf());
    EXPECT_EQ(Hud().bonusZombieKilled->text, "23");
    EXPECT_EQ(Hud().bonusTotalCash_txt->text, "2300");
    EXPECT_EQ(Key("dollars"), 2400);
    // The gold is random, from 1 to 5 with both ends included.
    const int gold = Figure(Hud().BonusTotalGold_rewardTxt);
    EXPECT_GE(gold, 1);
    EXPECT_LE(gold, 5);
    EXPECT_EQ(EffectChannel().clip, SoundManager::instance->sounds[2]);

    EXPECT_EQ(Key("rank"), 6);
    EXPECT_EQ(Key("rankValue"), 0);
    EXPECT_FALSE(Hud().LevelUpScreen->activeSelf()) << "the bonus ranks up without its screen";
    // A rank gained in a stage level raises this counter by one; a rank from the bonus level
    // leaves it as it was.
    EXPECT_EQ(Achievements::GetIntegerGameKeyValue("rankReachKey"), reached);
}

TEST_F(LevelResults, AFinishedBonusLevelCannotAlsoBeLost) {
    Play(1);
    StartFight();
    Hud().BonusMissionComplete();
    // The health runs out after the result is settled, while the panel's 2 s wait is still going.
    Player().hitpoints = 0;
    // 3 s covers the bonus panel's wait and also the loss with its freeze, which would have come
    // after about 2.5 s. A time scale still at 1 shows that no loss was started.
    world.StepSeconds(3);
    EXPECT_TRUE(Hud().bonusGameCmpltPnl->activeSelf());
    EXPECT_FALSE(Hud().gameFailPnl->activeSelf());
    EXPECT_EQ(world.time().timeScale, 1);
}

}  // namespace
}  // namespace game::test
