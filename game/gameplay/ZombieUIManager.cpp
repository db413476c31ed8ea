#include "game/gameplay/ZombieUIManager.h"

#include <string>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/NamedField.h"
#include "game/gameplay/WaveSystem.h"
#include "game/services/AdsManager.h"

namespace game {

void ZombieUIManager::Awake() {
    if (auto* ads = AdsManager::Instance.get()) ads->CanvasObj = &gameObject();
    if (shieldNum_txt)
        shieldNum_txt->text = "x" + std::to_string(GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::shieldKey));
    world().setTimeScale(1);
    if (!instance) instance = this;
    player = FindSceneComponentByTypeName(world(), "playerrotate");
    Invoke("WarningShow", 5);
}

void ZombieUIManager::Start() {
    if (auto* ads = AdsManager::Instance.get()) ads->HideBanner();
    world().setTimeScale(1);
    if (zombiesKilled_txt) zombiesKilled_txt->text = "0";
    if (grenadeText)
        grenadeText->text = std::to_string(GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::gameGrenadeKey));
    InitScene();
}

void ZombieUIManager::InitScene() { StartCoroutine(InitSceneRoutine()); }

engine::Routine ZombieUIManager::InitSceneRoutine() {
    Show(loadingSampleScrn, true);
    co_await engine::Wait::Seconds(0.5f);
    if (!wave_system) wave_system = world().FindObjectOfType<WaveSystem>(true);
    if (wave_system) wave_system->gameObject().SetActive(true);
    co_await engine::Wait::Seconds(2);
    Show(loadingSampleScrn, false);
}

void ZombieUIManager::WarningShow() {
    WaveSystem* waves = wave_system ? wave_system.get() : WaveSystem::instance.get();
    if (LevelText && waves)
        LevelText->text = "WAVE  " + std::to_string(waves->curr_wave) + "/" + std::to_string(waves->num_Waves);
    Show(warningImg, true);
    if (LevelText) LevelText->gameObject().SetActive(true);
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(sound->warning_snd, true, 0.4f);
}

void ZombieUIManager::MissionComplete() {
    if (resultStarted_) return;
    resultStarted_ = true;
    log().info("MissionComplete");
    StartCoroutine(MissionCompleteRoutine());
}

engine::Routine ZombieUIManager::MissionCompleteRoutine() {
    co_await engine::Wait::Seconds(1);
    Show(gameCmpltPnl, true);
}

void ZombieUIManager::BonusMissionComplete() {
    if (resultStarted_) return;
    resultStarted_ = true;
    log().info("BonusMissionComplete");
    StartCoroutine(BonusMissionCompleteRoutine());
}

engine::Routine ZombieUIManager::BonusMissionCompleteRoutine() {
    co_await engine::Wait::Seconds(2);
    Show(bonusGameCmpltPnl, true);
    WaveSystem* waves = wave_system ? wave_system.get() : WaveSystem::instance.get();
    if (bonusZombieKilled && waves) bonusZombieKilled->text = std::to_string(waves->total_zombies);
}

void ZombieUIManager::MissionFailed() {
    if (resultStarted_) return;
    resultStarted_ = true;
    log().info("MissionFailed");
    StartCoroutine(MissionFailedRoutine());
}

engine::Routine ZombieUIManager::MissionFailedRoutine() {
    co_await engine::Wait::Seconds(0.5f);
    Show(gameFailPnl, true);
    co_await engine::Wait::Seconds(2);
    world().setTimeScale(0);
}

void ZombieUIManager::Show(const ObjectRef& object, bool visible) {
    if (object) object->SetActive(visible);
}

void ZombieUIManager::Fields(engine::FieldVisitor& v) {
    v.field("Anim", Anim);
    v.field("IsComplete", IsComplete);
    v.field("LootBoxRotator", LootBoxRotator);
    v.field("CameraBoxPosition", CameraBoxPosition);
    v.field("BoxCamera", BoxCamera);
    v.field("LootBoxRewardOpen", LootBoxRewardOpen);
    v.field("GettingReward", GettingReward);
    v.field("BlankCards", BlankCards);
    v.field("CollectBtnImg", CollectBtnImg);
    v.field("ClaimBtnImg", ClaimBtnImg);
    v.field("cash", cash);
    v.field("coin", coin);
    v.field("CommonShards", CommonShards);
    v.field("RareSards", RareSards);
    v.field("TravelPoints", TravelPoints);
    v.field("commonshardtext", commonshardtext);
    v.field("rareshardstext", rareshardstext);
    v.field("travelpointstext", travelpointstext);
    v.field("CashText", CashText);
    v.field("GoldText", GoldText);
    v.field("bonusGameCmpltPnl", bonusGameCmpltPnl);
    v.field("bonusZombieKilled", bonusZombieKilled);
    v.field("BonusTotalGold_rewardTxt", BonusTotalGold_rewardTxt);
    v.field("bonusTotalCash_txt", bonusTotalCash_txt);
    v.field("zombiesKilled_txt", zombiesKilled_txt);
    v.field("LevelUpScreen", LevelUpScreen);
    v.field("cash_levelUp_Txt", cash_levelUp_Txt);
    v.field("gold_reward_levelUp_Txt", gold_reward_levelUp_Txt);
    v.field("hdshot_img", hdshot_img);
    v.field("soundsImg", soundsImg);
    v.field("soundOn", soundOn);
    v.field("soundOff", soundOff);
    v.field("zombieCount", zombieCount);
    v.field("grenadeText", grenadeText);
    v.field("shieldImage", shieldImage);
    v.field("shieldNum_txt", shieldNum_txt);
    v.field("shield", shield);
    v.field("LevelText", LevelText);
    v.field("warningImg", warningImg);
    v.field("sens_val", sens_val);
    v.field("loadingSampleScrn", loadingSampleScrn);
    v.field("wave_system", wave_system);
    v.field("mission_num", mission_num);
    v.field("rank_text", rank_text);
    v.field("headshot_txt", headshot_txt);
    v.field("sens_sldr", sens_sldr);
    v.field("loadingPnl", loadingPnl);
    v.field("gameCmpltPnl", gameCmpltPnl);
    v.field("missionNum_txt", missionNum_txt);
    v.field("zombieKilled", zombieKilled);
    v.field("headshot_Txt", headshot_Txt);
    v.field("health_rewardTxt", health_rewardTxt);
    v.field("totalCash_txt", totalCash_txt);
    v.field("totalGold_rewardTxt", totalGold_rewardTxt);
    v.field("gameFailPnl", gameFailPnl);
    v.field("enemyHealth", enemyHealth);
    v.field("pausePnl", pausePnl);
    v.field("player", player);
    v.field("zoneTxt", zoneTxt);
    v.field("missionTxt", missionTxt);
    v.field("totalCash", totalCash);
    v.field("gold", gold);
    v.op("WarningShow", this, &ZombieUIManager::WarningShow);
    v.op("InitScene", this, &ZombieUIManager::InitScene);
    v.op("MissionComplete", this, &ZombieUIManager::MissionComplete);
    v.op("BonusMissionComplete", this, &ZombieUIManager::BonusMissionComplete);
    v.op("MissionFailed", this, &ZombieUIManager::MissionFailed);
}

}  // namespace game
