// ZombieUIManager when a level ends: the loot box, the three results and their payments, the
// rewarded-video buttons, and leaving through the loading overlay.
#include <string>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameScenes.h"
#include "game/core/SoundManager.h"
#include "game/effects/RotateCube.h"
#include "game/gameplay/GetLootBoxReward.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/menu/UILoading.h"
#include "game/rewards/ChestStock.h"
#include "game/services/AdsManager.h"

namespace game {

namespace {

constexpr float kLootBoxDelay = 1;
constexpr float kRewardOpens = 1.5f;
// Counted from the opening of the box; the first card needs a further kCardInterval on top.
constexpr float kCardInterval = 0.5f;
constexpr float kBonusPanelDelay = 2;
constexpr float kFailPanelDelay = 0.5f;
constexpr float kFailFreezes = 2;
// A claimed level and a finished bonus level each add one to the same counter; the third raises
// the rank and sets the counter back to 0.
constexpr int kCompletionsPerRank = 3;
constexpr int kSurvivalUnlocksAt = 5;
constexpr int kBonusUnlocksAt = 8;
// Positions in SoundManager::sounds, so the order of that list matters.
constexpr std::size_t kWonSound = 2, kLostSound = 3;

using Keys = GameConfiguration;

int Get(const std::string& key) { return Keys::GetIntegerGameKeyValue(key); }
// Adds to the stored value, where SetIntegerGameKeyValue replaces it.
void Add(const std::string& key, int amount) { Keys::SetVariableIntegerGameKeyValue(key, amount); }
std::string Text(int value) { return std::to_string(value); }

/// Stops the music and plays the result's effect once.
void ResultSound(std::size_t effect) {
    SoundManager* s = SoundManager::instance.get();
    if (!s) return;
    s->StopBGMusic();
    // A position past the end of the list plays nothing, but the music has been stopped by then.
    if (effect < s->sounds.size()) s->PlaySound(s->sounds[effect], false, 1);
}

}  // namespace

// One result per level: a level that was lost is not also won, nor won twice.
bool ZombieUIManager::BeginResult(const char* result) {
    // The flag is not cleared anywhere in this class; it holds until the scene is loaded again and
    // brings a new HUD.
    if (resultStarted_) return false;
    resultStarted_ = true;
    log().info(result);
    return true;
}

// ---- won level: the loot box ------------------------------------------------------------------

void ZombieUIManager::MissionComplete() {
    if (BeginResult("MissionComplete")) StartCoroutine(MissionCompleteRoutine());
}

engine::Routine ZombieUIManager::MissionCompleteRoutine() {
    co_await engine::Wait::Seconds(kLootBoxDelay);
    // Without a loot box in the scene this part is skipped, yet IsComplete is still set and a tap
    // still leads on to the cards.
    if (GetLootBoxReward* box = GetLootBoxReward::Instance.get()) {
        Show(box->RewardBox, true);
        Show(box->fpscanvas2, false);
        Show(box->fpscanvas3, false);
    }
    // Set only once the box is on screen; from now on Update takes the next free tap as the one
    // that opens it.
    IsComplete = true;
}

void ZombieUIManager::Update() {
    if (!IsComplete || !TapBegan()) return;
    if (Anim) {
        Anim->Play("Crate_Open");
        // Stopped by clip name, so that Crate_Open, started just before, keeps playing.
        Anim->Stop("Vibrate");
    }
    OpenLootBox_Btn();
    // One tap opens the box once. Left set, each later tap would draw new figures and start
    // another reveal.
    IsComplete = false;
}

// A tap on a widget belongs to the widget (the skip button must not open the box first).
bool ZombieUIManager::TapBegan() const {
    const engine::UISystem* ui = world().FindSystem<engine::UISystem>();
    // Without a UI system every position counts as free.
    auto free = [ui](engine::Vector2 at) { return !ui || !ui->IsPointerOverUI(at); };
    // Only the frame in which a finger or the button goes down counts, so a press held since the
    // fight does not open the box.
    for (const engine::Touch& t : input().touches())
        if (t.phase == engine::TouchPhase::Began && free(t.position)) return true;
    return input().GetKeyDown(engine::KeyCode::Mouse0) && free(input().mousePosition());
}

void ZombieUIManager::OpenLootBox_Btn() {
    // Drawn before the reveal starts, so each card already carries its figure when it appears.
    LotBoxReward();
    if (LootBoxRotator)
        if (auto* spin = LootBoxRotator->GetComponent<RotateCube>()) spin->setEnabled(false);
    // Only the rotation is taken over; the camera stays where it is.
    if (BoxCamera && CameraBoxPosition) BoxCamera->transform().setRotation(CameraBoxPosition->transform().rotation());
    StartCoroutine(RevealRoutine());
}

// The interval is waited before each card, the first included: cards appear 2.0, 2.5 and 3.0 s
// after the opening, and so on. Unassigned cards still take their half second.
engine::Routine ZombieUIManager::RevealRoutine() {
    co_await engine::Wait::Seconds(kRewardOpens);
    Show(LootBoxRewardOpen, true);
    for (std::size_t i = 0; i < GettingReward.size(); ++i) {
        co_await engine::Wait::Seconds(kCardInterval);
        Show(GettingReward[i], true);
    }
}

void ZombieUIManager::LotBoxReward() {
    // Each call replaces the previous draw. Collect_BtnClicked draws a second time, so the coin
    // that the claim adds to the gold is the latest one.
    cash = random().range(100, 300);
    coin = random().range(1, 10);
    CommonShards = random().range(5, 20);
    RareSards = random().range(1, 5);
    TravelPoints = random().range(1, 3);
    SetText(commonshardtext, Text(CommonShards));
    SetText(rareshardstext, Text(RareSards));
    SetText(travelpointstext, Text(TravelPoints));
    SetText(CashText, Text(cash));
    SetText(GoldText, Text(coin));
}

void ZombieUIManager::Collect_BtnClicked() {
    GameConfiguration::PlayButtonSound();
    Show(BlankCards, false);
    Show(CollectBtnImg, false);
    // Collecting pays nothing; it swaps the collect button for the claim button, and the payment
    // waits for OnClaimBtmCkicked.
    Show(ClaimBtnImg, true);
    LotBoxReward();
}

void ZombieUIManager::onSkip_BtnClicked() {
    GameConfiguration::PlayButtonSound();
    log().info("Loot box skipped: cash " + Text(cash) + ", coin " + Text(coin) + ", common shards " +
               Text(CommonShards) + ", rare shards " + Text(RareSards) + ", travel points " + Text(TravelPoints));
    // Skipping claims with whatever has been drawn. If the box was never opened, coin still has
    // its starting value, 0 by default, and the gold is the claim's own draw alone.
    OnClaimBtmCkicked();
}

// ---- won level: the claim -------------------------------------------------------------------------

void ZombieUIManager::OnClaimBtmCkicked() {
    GameConfiguration::PlayButtonSound();
    // Skip and claim both end here, so this one flag keeps the pair from paying twice.
    if (claimed_) return;
    claimed_ = true;
    // A skip can arrive while the box still waits for its tap; left set, a later tap would open a
    // box that is already hidden.
    IsComplete = false;
    if (GetLootBoxReward* box = GetLootBoxReward::Instance.get()) Show(box->RewardBox, false);
    ResultSound(kWonSound);

    const int level = playerProf.ComputeLevel(static_cast<float>(Get(Keys::gamePlayerXPKey)));
    SetText(rank_text, Text(level));
    Show(gameCmpltPnl, true);

    // The level's drops are not booked here: every kill credited its drops to the balances
    // when it happened, so booking "…_total" again would pay them twice.

    const int zone = Get(Keys::currentZone);
    SetText(missionNum_txt, Text(Get(Keys::gamePlayerLevelKey)));
    // In stage and survival levels total_zombies counts spawns, which equals the kills here
    // because the level is won only when none is left.
    SetText(zombieKilled, Text(waves() ? waves()->total_zombies : 0));
    // This figure and the health below are drawn at random, and both are paid as cash as well as
    // shown.
    const int headshots = random().range(10, 25);
    SetText(headshot_Txt, Text(headshots));
    const int health = random().range(25, 50);
    SetText(health_rewardTxt, Text(health));
    SetText(zoneTxt, "Zone " + Text(zone + 1));
    // Stored zone and level start at 0 and are shown from 1. The level is not raised until
    // simpleGameCompleteHome, so a stored 4 under the zone's key reads "Mission 5 Completed".
    SetText(missionTxt, "Mission " + Text(Get("zone" + Text(zone)) + 1) + " Completed");

    // From here cash holds the level's pay instead of the loot box draw. At level 4 with health 30
    // and headshots 15, the total is 200 + 30 + 15 = 245.
    cash = level * 50;
    totalCash += cash + health + headshots;
    Add(Keys::gameCashKey, totalCash);
    SetText(totalCash_txt, Text(totalCash));

    // A draw of 3 with a coin of 7 pays 10. The sum stays in gold so that DoubleReward can pay it
    // again.
    gold = random().range(1, 6) + coin;
    Add(Keys::gameGoldKey, gold);
    SetText(totalGold_rewardTxt, Text(gold));

    ChestStock::StageLevelWon();
    // The rank's cash and gold go straight to the balances and not into totalCash or gold, so
    // doubling leaves them out.
    PayRank(level);
    RequestInterstitial();
    SendEvent("stage_level_complete");
}

void ZombieUIManager::PayRank(int playerLevel) {
    Add(Keys::gameRankValueKey, 1);
    // Reads the counter after the increment: a stored 0 becomes 1 and returns, a stored 2 becomes
    // 3 and goes on to pay.
    if (Get(Keys::gameRankValueKey) < kCompletionsPerRank) return;
    Achievements::SetVariableIntegerGameKeyValue(Achievements::rankReachedKey, 1);
    Add(Keys::gameRankNumKey, 1);
    // Set to 0 rather than lowered by 3, so a surplus is not carried into the next rank.
    Keys::SetIntegerGameKeyValue(Keys::gameRankValueKey, 0);
    ChestStock::RankedUp();
    Show(LevelUpScreen, true);
    // A player at level 4 gets 400.
    const int rankCash = playerLevel * 100;
    Add(Keys::gameCashKey, rankCash);
    SetText(cash_levelUp_Txt, Text(rankCash));
    const int rankGold = random().range(10, 31);
    Add(Keys::gameGoldKey, rankGold);
    SetText(gold_reward_levelUp_Txt, Text(rankGold));
}

// ---- leaving --------------------------------------------------------------------------------------

void ZombieUIManager::simpleGameCompleteHome() {
    GameConfiguration::PlayButtonSound();
    // Has to come before the saving: Home sets leaving_ at the end of this method, and that is
    // what stops a second press from saving another level.
    if (leaving_) return;
    const std::string zone = Text(Get(Keys::currentZone));
    const int level = Get("zone" + zone);
    // Marks the finished level under a key built from zone, currentLevel text and level, using the
    // level read above. Only then is the zone's progress raised, for example from 4 to 5.
    Keys::SetIntegerGameKeyValue(zone + Keys::currentLevel + Text(level), 1);
    Keys::SetIntegerGameKeyValue("zone" + zone, level + 1);
    Add(Keys::gamePlayerLevelKey, 1);

    // A counter that passed its mark while the level stayed locked still unlocks it (a bonus
    // level left unfinished keeps its counter at 8).
    if (Get(Keys::surviavlcAvailKey) == 0) {
        // Counts only while the survival level is locked: a stored 4 becomes 5 and unlocks it.
        Add(Keys::survivalLevelsKey, 1);
        if (Get(Keys::survivalLevelsKey) >= kSurvivalUnlocksAt)
            Keys::SetIntegerGameKeyValue(Keys::surviavlcAvailKey, 1);
    }
    if (Get(Keys::bonusAvailKey) == 0) {
        // BonusMissionCompleteRoutine puts both bonus keys back to 0, so the eighth save after
        // that unlocks the bonus level again.
        Add(Keys::bonusLevelsKey, 1);
        if (Get(Keys::bonusLevelsKey) >= kBonusUnlocksAt) Keys::SetIntegerGameKeyValue(Keys::bonusAvailKey, 1);
    }
    SendEvent(LevelEvent("_Complete"));
    Home();
}

void ZombieUIManager::Home() {
    GameConfiguration::PlayButtonSound();
    if (leaving_) return;
    leaving_ = true;
    Show(loadingSampleScrn, true);
    // Pause and the failure panel leave the scale at 0, so it is restored before the load begins.
    world().setTimeScale(1);
    RequestInterstitial();
    Keys::SetIntegerGameKeyValue("fromMainMenu", 1);
    LoadThroughOverlay(kMenuScene);
}

void ZombieUIManager::Retry() {
    GameConfiguration::PlayButtonSound();
    // Shares its flag with Home, so whichever is pressed first decides which scene is loaded.
    if (leaving_) return;
    leaving_ = true;
    world().setTimeScale(1);
    Show(loadingPnl, true);
    RequestInterstitial();
    SendEvent(LevelEvent("_Retry"));
    LoadThroughOverlay(kGameplayScene);
}

void ZombieUIManager::LoadThroughOverlay(int buildIndex) {
    Show(loadingPnl, true);
    // The overlay's UILoading does the loading. If the panel or that component is missing, the
    // scene is loaded directly, so leaving works either way.
    if (UILoading* overlay = loadingPnl ? loadingPnl->GetComponent<UILoading>() : nullptr) overlay->Init(buildIndex);
    else world().LoadScene(buildIndex);
}

std::string ZombieUIManager::LevelEvent(const std::string& suffix) const {
    // Uses the wave system's numbers without the panel's + 1: zone 0 and level 4 give
    // "Zone_0_Level_4_Complete". Without a wave system both are 0.
    const WaveSystem* w = waves();
    return "Zone_" + Text(w ? w->CurrentZone : 0) + "_Level_" + Text(w ? w->CurrentLevel : 0) + suffix;
}

// ---- bonus and lost levels --------------------------------------------------------------------------

void ZombieUIManager::BonusMissionComplete() {
    if (BeginResult("BonusMissionComplete")) StartCoroutine(BonusMissionCompleteRoutine());
}

engine::Routine ZombieUIManager::BonusMissionCompleteRoutine() {
    // Both keys are cleared before the wait, so the bonus level counts as used even if the player
    // leaves before the panel appears.
    Keys::SetIntegerGameKeyValue(Keys::bonusAvailKey, 0);
    Keys::SetIntegerGameKeyValue(Keys::bonusLevelsKey, 0);
    co_await engine::Wait::Seconds(kBonusPanelDelay);

    ResultSound(kWonSound);
    Show(bonusGameCmpltPnl, true);
    const int kills = waves() ? waves()->total_zombies : 0;
    SetText(bonusZombieKilled, Text(kills));
    // In the bonus level total_zombies counts kills: 12 of them pay 1200. The amounts here are not
    // stored in totalCash or gold, so DoubleReward does not see them.
    Add(Keys::gameCashKey, kills * 100);
    SetText(bonusTotalCash_txt, Text(kills * 100));
    const int bonusGold = random().range(1, 6);
    Add(Keys::gameGoldKey, bonusGold);
    SetText(BonusTotalGold_rewardTxt, Text(bonusGold));

    // The bonus level counts toward the rank, without the rank-up screen.
    Add(Keys::gameRankValueKey, 1);
    if (Get(Keys::gameRankValueKey) >= kCompletionsPerRank) {
        // Raises the rank as PayRank does, but without its cash and gold.
        Add(Keys::gameRankNumKey, 1);
        Keys::SetIntegerGameKeyValue(Keys::gameRankValueKey, 0);
        ChestStock::RankedUp();
    }
    SendEvent("bonus_level_complete");
}

void ZombieUIManager::MissionFailed() {
    if (BeginResult("MissionFailed")) StartCoroutine(MissionFailedRoutine());
}

engine::Routine ZombieUIManager::MissionFailedRoutine() {
    co_await engine::Wait::Seconds(kFailPanelDelay);
    RequestInterstitial();
    ResultSound(kLostSound);
    Show(gameFailPnl, true);
    const int headshots = random().range(50, 200);
    SetText(headshot_Txt, Text(headshots));
    const int health = random().range(50, 150);
    SetText(health_rewardTxt, Text(health));
    Add(Keys::gameCashKey, headshots + health);
    SetText(totalCash_txt, Text(headshots + health));

    // The freeze comes 0.5 + 2 = 2.5 s after the loss, in scaled time.
    co_await engine::Wait::Seconds(kFailFreezes);
    // A retry or home pressed meanwhile keeps the time running for its load.
    if (leaving_) co_return;
    world().setTimeScale(0);
    // Sent only if the player is still on the failure panel when it freezes.
    SendEvent(LevelEvent("_Failed"));
}

// ---- rewarded videos ---------------------------------------------------------------------------------

void ZombieUIManager::OnClickWatchDoubleRewardAd() {
    GameConfiguration::PlayButtonSound();
    WatchVideoToDouble("doubleReward_clicked");
}

void ZombieUIManager::OnClickWatchVidToContinue() {
    GameConfiguration::PlayButtonSound();
    WatchVideoToDouble("watchVideoToContinue_clicked");
}

// The video is not waited for: the doubling is paid at the press.
void ZombieUIManager::WatchVideoToDouble(const std::string& event) {
    AdsManager* ads = AdsManager::Instance.get();
    // Without an ad manager, or once the figures have been doubled, the press makes its click and
    // nothing more.
    if (!ads || doubled_) return;
    ads->ShowRewardedAd();
    DoubleReward();
    ads->SetEvent(event);
}

// The shown figures double; the balances get what the doubling added, so the panel and the
// balance agree. Nothing to double (the failure panel pays outside these figures): no change.
void ZombieUIManager::DoubleReward() {
    // With nothing to double it returns before the flag is set, so an empty press does not use up
    // the one doubling.
    if (doubled_ || (totalCash == 0 && gold == 0)) return;
    doubled_ = true;
    // Has to come before the figure is doubled: with 245 claimed, the balance gets another 245 and
    // the panel shows 490. In the other order the balance would get 490 more. The gold below
    // follows the same order.
    Add(Keys::gameCashKey, totalCash);
    totalCash *= 2;
    SetText(totalCash_txt, Text(totalCash));
    Add(Keys::gameGoldKey, gold);
    gold *= 2;
    SetText(totalGold_rewardTxt, Text(gold));
}

}  // namespace game
