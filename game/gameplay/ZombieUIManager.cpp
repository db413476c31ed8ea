// ZombieUIManager while a level runs: start, warning, pause, sound, sensitivity and shield.
#include "game/gameplay/ZombieUIManager.h"

#include <string>

#include "engine/anim/LegacyAnimation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/core/LookSensitivity.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/playercontroller.h"
#include "game/services/AdsManager.h"
#include "game/weapons/camerarotate.h"
#include "game/weapons/playerrotate.h"

namespace game {

namespace {
constexpr float kWaveSystemDelay = 0.5f;
// Added to the first delay, this gives a cover that is up for 0.5 + 2 = 2.5 s from Start.
constexpr float kCoverLingers = 2;
// Counted from Awake, so the first warning falls after the cover has gone.
constexpr float kFirstWarning = 5;
constexpr float kWarningVolume = 0.4f;
// The shield lends the player this much health; it holds as long as the blows within
// kShieldSeconds add up to less.
constexpr float kShieldHitpoints = 10000;
constexpr float kShieldSeconds = 10;
const std::string kSoundKey = "Sound";
const std::string kSensitivityKey = LookSensitivity::kKey;
}  // namespace

void ZombieUIManager::Awake() {
    if (auto* ads = AdsManager::Instance.get()) ads->CanvasObj = &gameObject();
    SetText(shieldNum_txt,
            "x" + std::to_string(GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::shieldKey)));
    // The warning's delay and the cover's waits run on scaled time. Were the scale still 0 from a
    // pause or a failure panel, neither would ever finish.
    world().setTimeScale(1);
    // A HUD that is already registered keeps its place, so a second one does not take over what
    // ModalPanelUp reads.
    if (!instance) instance = this;
    player = world().FindObjectOfType<playerrotate>(true);
    // Scheduled by name: the string has to follow any renaming of WarningShow.
    Invoke("WarningShow", kFirstWarning);
}

void ZombieUIManager::Start() {
    if (auto* ads = AdsManager::Instance.get()) ads->HideBanner();
    world().setTimeScale(1);
    SetText(zombiesKilled_txt, "0");
    SetText(grenadeText, std::to_string(GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::gameGrenadeKey)));
    InitScene();

    const float stored = LookSensitivity::Stored();
    // Without a slider the stored figure is applied as it stands.
    float value = stored;
    if (sens_sldr) {
        // Setting the slider up is no change by the player: a range change that moves the
        // value would otherwise store it.
        showingStored_ = true;
        sens_sldr->setMaxValue(LookSensitivity::kMax);
        sens_sldr->setMinValue(LookSensitivity::kMin);
        sens_sldr->SetValueWithoutNotify(stored);
        showingStored_ = false;
        // Read back because the slider may hold a different figure once its range applies; the
        // looks and the text then agree with the handle. The key store keeps the old figure until
        // the player moves the slider.
        value = sens_sldr->value();
    }
    ApplySensitivity(value);
    SetText(sens_val, engine::Format::Float(value));
    // The stored sound choice is applied again at each start of the scene, button picture
    // included.
    SetUpSound();
}

// ---- start and warning ----------------------------------------------------------------------

void ZombieUIManager::InitScene() { StartCoroutine(InitSceneRoutine()); }

// Wakes the level underneath the cover: the wave system is switched on between the two waits,
// while the screen is still hidden.
engine::Routine ZombieUIManager::InitSceneRoutine() {
    Show(loadingSampleScrn, true);
    co_await engine::Wait::Seconds(kWaveSystemDelay);
    // A wave system assigned in the scene is used as it is. The search passes true because the
    // object is still inactive at this point and would otherwise be passed over.
    if (!wave_system) wave_system = world().FindObjectOfType<WaveSystem>(true);
    // Activation runs WaveSystem::Awake, which places the player; the cover hides that for another
    // 2 s.
    if (wave_system) wave_system->gameObject().SetActive(true);
    co_await engine::Wait::Seconds(kCoverLingers);
    Show(loadingSampleScrn, false);
}

// With curr_wave 2 and num_Waves 5 the label reads "WAVE  2/5". Without a wave system the label
// keeps its old text, but it is still shown, along with the picture and the sound.
void ZombieUIManager::WarningShow() {
    if (WaveSystem* w = waves(); LevelText && w)
        LevelText->text = "WAVE  " + std::to_string(w->curr_wave) + "/" + std::to_string(w->num_Waves);
    Show(warningImg, true);
    if (LevelText) LevelText->gameObject().SetActive(true);
    if (SoundManager* s = sound()) s->PlaySound(s->warning_snd, true, kWarningVolume);
}

// ---- pause ----------------------------------------------------------------------------------

void ZombieUIManager::Pause() {
    GameConfiguration::PlayButtonSound();
    if (AdsManager::Instance) {
        RequestInterstitial();
        SendEvent("Pause");
        SendEvent("game_paused");
    }
    Show(pausePnl, true);
    // From here scaled waits stand still: a shield with 4 s left when the pause begins still has 4
    // s left after Resume.
    world().setTimeScale(0);
}

void ZombieUIManager::Resume() {
    GameConfiguration::PlayButtonSound();
    // Goes back to full speed, not to the scale that was in force before the pause.
    world().setTimeScale(1);
    Show(pausePnl, false);
    SendEvent("game_resume");
}

// ---- sensitivity and sound --------------------------------------------------------------------

void ZombieUIManager::SensitivityChange() {
    if (!sens_sldr || showingStored_) return;
    ApplySensitivity(sens_sldr->value());
    GameConfiguration::SetFloatGameKeyValue(kSensitivityKey, sens_sldr->value());
    // Read back from the key store, so the text shows what was actually saved.
    SetText(sens_val, engine::Format::Float(GameConfiguration::GetFloatGameKeyValue(kSensitivityKey)));
}

// Horizontal and vertical look are separate components that must get the same value. The first is
// the handle kept from Awake; the second is searched for on each call, so one that appears later
// is reached too.
void ZombieUIManager::ApplySensitivity(float value) {
    if (player) player->normalSens = value;
    if (auto* vertical = world().FindObjectOfType<camerarotate>(true)) vertical->normalSens = value;
}

void ZombieUIManager::soundsBtnOnClick() {
    GameConfiguration::PlayButtonSound();
    // Zero means on. Any other stored value counts as muted, so the flip turns 0 into 1 and
    // everything else into 0.
    const bool wasOn = GameConfiguration::GetIntegerGameKeyValue(kSoundKey) == 0;
    GameConfiguration::SetIntegerGameKeyValue(kSoundKey, wasOn ? 1 : 0);
    log().info("sound Called");
    SetUpSound();
    // Switching the sound on is heard too (the click before it was muted).
    if (!wasOn) GameConfiguration::PlayButtonSound();
}

// The key store is the only record of the choice: picture and volume are both derived from it
// here, so a caller has to write the key before calling.
void ZombieUIManager::SetUpSound() {
    const bool muted = GameConfiguration::GetIntegerGameKeyValue(kSoundKey) != 0;
    if (soundsImg) soundsImg->sprite = muted ? soundOff : soundOn;
    // Muting stops no sound. A looping warning runs on unheard and can be heard again once the
    // volume is back at 1.
    world().system<engine::AudioSystem>().setMasterVolume(muted ? 0 : 1);
}

bool ZombieUIManager::ModalPanelUp() {
    const ZombieUIManager* hud = instance.get();
    if (!hud) return false;
    // Tested on its own because the loot box belongs to GetLootBoxReward and is not among the
    // panels listed below.
    if (hud->IsComplete) return true;
    // The list holds pointers, so no handles are copied. An unassigned panel is skipped, and one
    // under an inactive parent counts as down. A new panel that needs the mouse has to be added
    // here.
    for (const ObjectRef* panel : {&hud->pausePnl, &hud->gameFailPnl, &hud->gameCmpltPnl, &hud->bonusGameCmpltPnl,
                                   &hud->LevelUpScreen, &hud->loadingPnl, &hud->loadingSampleScrn})
        if (*panel && (*panel)->activeInHierarchy()) return true;
    return false;
}

// ---- shield ---------------------------------------------------------------------------------

void ZombieUIManager::onClickShield() {
    GameConfiguration::PlayButtonSound();
    // A press while the shield is up costs nothing, and with none in stock nothing starts, so the
    // count cannot fall below 0 through this button.
    if (shieldUp_ || GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::shieldKey) <= 0) return;
    StartCoroutine(ShieldRoutine());
}

// Swaps the player's health for a large figure and swaps it back after the wait. Health 35 becomes
// 10000, drops to 9980 after 20 points of damage, and is 35 again at the end.
engine::Routine ZombieUIManager::ShieldRoutine() {
    shieldUp_ = true;
    GameConfiguration::SetVariableIntegerGameKeyValue(GameConfiguration::shieldKey, -1);
    SetText(shieldNum_txt,
            "x" + std::to_string(GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::shieldKey)));
    if (shield) shield->interactable = false;

    // Kept as a handle because the player may be gone when the wait ends. The second half asks
    // this same handle again, so it restores the player it raised and not whoever is the instance
    // by then.
    shielded_ = playercontroller::instance;
    if (playercontroller* p = shielded_.get()) {
        // Must be saved before the next line overwrites it. Whatever changes hitpoints during the
        // shield, up or down, is dropped when this figure returns.
        healthBeforeShield_ = p->hitpoints;
        p->hitpoints = kShieldHitpoints;
        // While hidden, the label cannot show the lent 10000.
        if (p->healthtext) p->healthtext->gameObject().SetActive(false);
    }
    Show(shieldImage, true);

    co_await engine::Wait::Seconds(kShieldSeconds);

    Show(shieldImage, false);
    // Blows taken meanwhile are forgotten.
    if (playercontroller* p = shielded_.get()) {
        p->hitpoints = healthBeforeShield_;
        if (p->healthtext) p->healthtext->gameObject().SetActive(true);
    }
    // Button and flag are released only after the health is back, so that the next press saves the
    // real figure.
    if (shield) shield->interactable = true;
    shieldUp_ = false;
}

// ---- helpers --------------------------------------------------------------------------------

WaveSystem* ZombieUIManager::waves() const { return wave_system ? wave_system.get() : WaveSystem::instance.get(); }

SoundManager* ZombieUIManager::sound() { return SoundManager::instance.get(); }

void ZombieUIManager::Show(const ObjectRef& object, bool visible) {
    if (object) object->SetActive(visible);
}

void ZombieUIManager::SetText(const TextRef& text, const std::string& value) {
    if (text) text->text = value;
}

void ZombieUIManager::SendEvent(const std::string& name) {
    if (auto* ads = AdsManager::Instance.get()) ads->SetEvent(name);
}

void ZombieUIManager::RequestInterstitial() {
    // Nothing here waits for the ad or learns whether one was shown; callers simply carry on.
    if (auto* ads = AdsManager::Instance.get()) ads->ShowInterstitial("", false);
}

// ---- inspection -----------------------------------------------------------------------------

void ZombieUIManager::Fields(engine::FieldVisitor& v) {
    // The strings repeat the member names exactly, odd spellings included. Whatever refers to a
    // member by such a name depends on it, so a member renamed in the code should keep its string
    // here.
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
    // Differs from headshot_txt above by one capital letter only: this one is the text the result
    // panels fill, the other is an object reference.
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
    // Entries made with op expose methods to be called by name, and so they can run without the
    // caller knowing the HUD's state; the guards against repeated presses sit in the methods
    // themselves.
    v.op("WarningShow", this, &ZombieUIManager::WarningShow);
    v.op("InitScene", this, &ZombieUIManager::InitScene);
    v.op("Pause", this, &ZombieUIManager::Pause);
    // For buttons whose own handler sits elsewhere (the rank-up card's OK).
    v.op("PlayButtonSound", &GameConfiguration::PlayButtonSound);
    v.op("Resume", this, &ZombieUIManager::Resume);
    v.op("SensitivityChange", this, &ZombieUIManager::SensitivityChange);
    v.op("soundsBtnOnClick", this, &ZombieUIManager::soundsBtnOnClick);
    v.op("onClickShield", this, &ZombieUIManager::onClickShield);
    // The handlers from here on are defined in ZombieUIManagerResults.cpp.
    v.op("MissionComplete", this, &ZombieUIManager::MissionComplete);
    v.op("BonusMissionComplete", this, &ZombieUIManager::BonusMissionComplete);
    v.op("MissionFailed", this, &ZombieUIManager::MissionFailed);
    v.op("OpenLootBox_Btn", this, &ZombieUIManager::OpenLootBox_Btn);
    v.op("LotBoxReward", this, &ZombieUIManager::LotBoxReward);
    v.op("Collect_BtnClicked", this, &ZombieUIManager::Collect_BtnClicked);
    v.op("onSkip_BtnClicked", this, &ZombieUIManager::onSkip_BtnClicked);
    v.op("OnClaimBtmCkicked", this, &ZombieUIManager::OnClaimBtmCkicked);
    v.op("simpleGameCompleteHome", this, &ZombieUIManager::simpleGameCompleteHome);
    v.op("Home", this, &ZombieUIManager::Home);
    v.op("Retry", this, &ZombieUIManager::Retry);
    v.op("OnClickWatchVidToContinue", this, &ZombieUIManager::OnClickWatchVidToContinue);
    v.op("OnClickWatchDoubleRewardAd", this, &ZombieUIManager::OnClickWatchDoubleRewardAd);
    v.op("DoubleReward", this, &ZombieUIManager::DoubleReward);
}

}  // namespace game
