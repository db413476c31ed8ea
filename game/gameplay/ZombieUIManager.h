#pragma once
// The gameplay scene's screen layer. While a level runs it starts the scene behind a short
// cover screen (switching the wave system on after 0.5 s), keeps the kill and wave counters,
// shows the wave warning and the headshot badge; when a level ends it opens the result panels.
//
// This first version carries every field of the HUD but implements only the start schedule,
// the counters and the warning; MissionComplete, BonusMissionComplete and MissionFailed log
// and open their panels without paying anything yet. Pause, sound, sensitivity, the shield,
// the loot box and the payments come with the HUD and results work.
//
// `player` is the look component `playerrotate`, which arrives with the weapons; it is found
// by type name and written through its field table, so this header needs none of its own.
// `playerProf` (the menu's PlayerProfile) arrives with the menu and is not declared yet.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class Image;
class LegacyAnimation;
class Slider;
class Text;
}  // namespace engine

namespace game {

class WaveSystem;

class ZombieUIManager : public engine::Component {
    ZED_COMPONENT(ZombieUIManager)
public:
    static inline engine::Handle<ZombieUIManager> instance;

    using ObjectRef = engine::Handle<engine::GameObject>;
    using TextRef = engine::Handle<engine::Text>;

    engine::Handle<engine::LegacyAnimation> Anim;
    bool IsComplete = false;
    ObjectRef LootBoxRotator, CameraBoxPosition, BoxCamera, LootBoxRewardOpen;
    std::vector<ObjectRef> GettingReward;
    ObjectRef BlankCards, CollectBtnImg, ClaimBtnImg;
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
    ObjectRef loadingPnl;
    ObjectRef gameCmpltPnl;
    TextRef missionNum_txt, zombieKilled, headshot_Txt, health_rewardTxt, totalCash_txt, totalGold_rewardTxt;
    ObjectRef gameFailPnl;
    /// Health of the zombie hit last.
    TextRef enemyHealth;
    ObjectRef pausePnl;
    /// The `playerrotate` look component, by type name (see the note at the top).
    engine::Handle<engine::Component> player;
    TextRef zoneTxt, missionTxt;
    int totalCash = 0, gold = 0;

    /// "WAVE  " + wave + "/" + waves on LevelText, the warning picture and its looping sound.
    void WarningShow();
    /// Starts the cover routine: the cover shows, the wave system is switched on after 0.5 s
    /// (it starts the level) and the cover hides 2 s later.
    void InitScene();
    /// A stage level's last wave or the survival level's last zombie is done.
    void MissionComplete();
    /// Starts the bonus result routine (the countdown ran out).
    void BonusMissionComplete();
    /// Starts the failure routine (the player's health reached 0).
    void MissionFailed();

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Routine InitSceneRoutine();
    engine::Routine MissionCompleteRoutine();
    engine::Routine BonusMissionCompleteRoutine();
    engine::Routine MissionFailedRoutine();
    static void Show(const ObjectRef& object, bool visible);

    // One result per level: a level that was lost is not also won, nor won twice.
    bool resultStarted_ = false;
};

}  // namespace game
