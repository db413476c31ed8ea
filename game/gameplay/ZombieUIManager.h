#pragma once
// The gameplay scene's screen layer.
//
// While a level runs (ZombieUIManager.cpp): the scene starts behind a short cover screen (the
// wave system is switched on after 0.5 s, the cover hides 2 s later), the kill and wave
// counters, the wave warning, pause and resume, the sound toggle, the look-sensitivity slider
// and the shield.
//
// When a level ends (ZombieUIManagerResults.cpp) it shows one of three results and pays into
// the key store at once: a won stage or survival level goes through the loot box and the
// completion panel, the bonus level has its own panel, a lost level the failure panel. From
// the panels the player retries, goes home, or goes home with the level's progress saved.
//
// Timing: every wait is in scaled game time (pause and the frozen failure panel stop them);
// the ad facade's own loader removal runs on real time. Ads and events go through
// AdsManager::Instance and are skipped when there is none. Missing widgets are skipped.
//
// Decisions where the described behaviour pays or reports wrongly:
//   - a claim does not book the level's drops a second time (the kills already credited them);
//   - the double reward pays what it adds to the shown figure (T more after a claim of T, for
//     the 2T shown), once per result; with nothing to double it changes nothing;
//   - a result pays once: the claim, the saved progress and the leaving load happen at most
//     once per level, whatever is pressed twice;
//   - an unlock counter that passed its mark while its level stayed locked still unlocks it;
//   - the sensitivity text shows the sensitivity in use (2 when none is stored);
//   - the shield does not restart while it is up (it would remember 10000 as the health).
// Kept as described: the loot box's cash, shard and travel point figures are shown, not paid
// (only its coin is, with the gold); the rewarded videos pay at the press, not at their end.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "game/menu/PlayerProfile.h"

namespace engine {
class Button;
class Image;
class LegacyAnimation;
class Slider;
class Text;
}  // namespace engine

namespace game {

class SoundManager;
class WaveSystem;
class playercontroller;
class playerrotate;

class ZombieUIManager : public engine::Component {
    ZED_COMPONENT(ZombieUIManager)
public:
    static inline engine::Handle<ZombieUIManager> instance;

    using ObjectRef = engine::Handle<engine::GameObject>;
    using TextRef = engine::Handle<engine::Text>;

    /// The player levels by XP (authored data; not in the field table).
    PlayerProfile playerProf;
    /// The loot box clips "Crate_Open" and "Vibrate".
    engine::Handle<engine::LegacyAnimation> Anim;
    /// The loot box waits for the tap that opens it.
    bool IsComplete = false;
    ObjectRef LootBoxRotator, CameraBoxPosition, BoxCamera, LootBoxRewardOpen;
    /// The reward cards, revealed one by one.
    std::vector<ObjectRef> GettingReward;
    ObjectRef BlankCards, CollectBtnImg, ClaimBtnImg;
    /// The loot box draw; only `coin` is paid (as part of the gold), the rest is shown.
    int cash = 0, coin = 0, CommonShards = 0, RareSards = 0, TravelPoints = 0;
    TextRef commonshardtext, rareshardstext, travelpointstext, CashText, GoldText;
    ObjectRef bonusGameCmpltPnl;
    TextRef bonusZombieKilled, BonusTotalGold_rewardTxt, bonusTotalCash_txt;
    TextRef zombiesKilled_txt;
    ObjectRef LevelUpScreen;
    TextRef cash_levelUp_Txt, gold_reward_levelUp_Txt;
    /// Headshot badge; shown by a headshot kill, hides itself (DisableObject).
    ObjectRef hdshot_img;
    engine::Handle<engine::Image> soundsImg;
    engine::Sprite soundOn, soundOff;
    /// Zombies left "/" target of the current wave.
    TextRef zombieCount;
    TextRef grenadeText;
    ObjectRef shieldImage;
    TextRef shieldNum_txt;
    engine::Handle<engine::Button> shield;
    TextRef LevelText;
    ObjectRef warningImg;
    TextRef sens_val;
    ObjectRef loadingSampleScrn;
    engine::Handle<WaveSystem> wave_system;
    int mission_num = 0;
    TextRef rank_text;
    ObjectRef headshot_txt;
    engine::Handle<engine::Slider> sens_sldr;
    /// The loading overlay carrying UILoading.
    ObjectRef loadingPnl;
    ObjectRef gameCmpltPnl;
    TextRef missionNum_txt, zombieKilled, headshot_Txt, health_rewardTxt, totalCash_txt, totalGold_rewardTxt;
    ObjectRef gameFailPnl;
    /// Health of the zombie hit last.
    TextRef enemyHealth;
    ObjectRef pausePnl;
    /// The horizontal look; found in the scene at creation.
    engine::Handle<playerrotate> player;
    TextRef zoneTxt, missionTxt;
    /// What the completion panel paid, for the double reward.
    int totalCash = 0, gold = 0;

    // ---- while the level runs (ZombieUIManager.cpp) --------------------------------------
    /// "WAVE  " + wave + "/" + waves on LevelText, the warning picture and its looping sound.
    void WarningShow();
    /// Starts the cover routine: the cover shows, the wave system is switched on after 0.5 s
    /// (it starts the level) and the cover hides 2 s later.
    void InitScene();
    /// Asks for an interstitial, shows the pause panel, time scale 0.
    void Pause();
    void Resume();
    /// The slider moved: both looks take its value, stored as "Sensitivity".
    void SensitivityChange();
    /// Flips "Sound" (0 on, 1 muted) and applies it to the master volume and the button.
    void soundsBtnOnClick();
    /// With a shield owned: 10 s of shield; the health before it comes back afterwards.
    void onClickShield();

    // ---- results (ZombieUIManagerResults.cpp) --------------------------------------------
    /// A stage level's last wave or the survival level's last zombie is done: the loot box
    /// shows after 1 s and waits for a tap.
    void MissionComplete();
    /// Starts the bonus result routine (the countdown ran out).
    void BonusMissionComplete();
    /// Starts the failure routine (the player's health reached 0).
    void MissionFailed();
    /// Draws the loot box, stops its spin, turns the box camera and reveals the cards.
    void OpenLootBox_Btn();
    /// Draws the loot box figures and shows them on the cards.
    void LotBoxReward();
    void Collect_BtnClicked();
    void onSkip_BtnClicked();
    /// Pays a won level and shows the completion panel (and the rank-up screen).
    void OnClaimBtmCkicked();
    /// Saves the level's progress and unlock counters, then goes home.
    void simpleGameCompleteHome();
    /// Back to the menu scene through the loading overlay; saves no progress.
    void Home();
    /// Reloads the gameplay scene through the loading overlay; saves nothing.
    void Retry();
    void OnClickWatchVidToContinue();
    void OnClickWatchDoubleRewardAd();
    void DoubleReward();

    void Awake() override;
    void Start() override;
    /// Opens the loot box on the first tap that lands outside the loot box's buttons.
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    /// A panel that takes the mouse is up (pause, results, loot box, rank-up, loading): the
    /// look components free the cursor meanwhile. False without a live HUD.
    static bool ModalPanelUp();

private:
    engine::Routine InitSceneRoutine();
    engine::Routine ShieldRoutine();
    engine::Routine MissionCompleteRoutine();
    engine::Routine RevealRoutine();
    engine::Routine BonusMissionCompleteRoutine();
    engine::Routine MissionFailedRoutine();

    /// Whether `result` may start (no other did); logs its name when it does.
    bool BeginResult(const char* result);
    void SetUpSound();
    void ApplySensitivity(float value);
    bool TapBegan() const;
    void PayRank(int playerLevel);
    /// Asks for a rewarded video and doubles the completion figures; sends `event`.
    void WatchVideoToDouble(const std::string& event);
    /// Shows the loading overlay and loads `buildIndex` through its UILoading.
    void LoadThroughOverlay(int buildIndex);
    /// "Zone_" + zone + "_Level_" + level + `suffix`, from the wave system.
    std::string LevelEvent(const std::string& suffix) const;
    WaveSystem* waves() const;
    static SoundManager* sound();
    static void Show(const ObjectRef& object, bool visible);
    static void SetText(const TextRef& text, const std::string& value);
    static void SendEvent(const std::string& name);
    static void RequestInterstitial();

    bool resultStarted_ = false;
    bool claimed_ = false;
    bool doubled_ = false;
    // Home, Retry or the saving home has started its load; nothing else leaves or saves.
    bool leaving_ = false;
    bool shieldUp_ = false;
    bool showingStored_ = false;
    engine::Handle<playercontroller> shielded_;
    float healthBeforeShield_ = 0;
};

}  // namespace game
