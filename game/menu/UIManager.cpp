/*
 * Runs the menu: the screen shown, the shared popup, the top bar's figures, and the checks and
 * payments before a level starts. Awake gathers the child screens into a table indexed by screen
 * type. Navigation hides the active screen and shows the next from the hide callback, with
 * `pendingScreen_` holding the target meanwhile and `historyStack` the way back. Level starts
 * check first, then use up the entry or pay, and end in BeginLevel, which starts the overlay's
 * load. LateUpdate watches the key store's revision and reloads the displayed figures when it
 * moves.
 */
#include "game/menu/UIManager.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/store/KeyStore.h"
#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameScenes.h"
#include "game/core/LookSensitivity.h"
#include "game/economy/EnemyLevels.h"
#include "game/economy/Wallet.h"
#include "game/menu/NewLevelController.h"
#include "game/menu/ZoneEntryPass.h"
#include "game/services/AdsManager.h"

namespace game {

namespace {
// BeginLevel stores these three under `gameLevelTypeKey`, so they are saved values: renumbering
// them changes what a stored type means.
constexpr int kStageLevel = 0;
constexpr int kBonusLevel = 1;
constexpr int kSurvivalLevel = 2;
// This count and the next feed only the refusal text; a separate stored flag decides whether a
// mode is open. ShowModeButtons repeats them as the literals " / 5" and " / 8", so change both
// places together.
constexpr int kSurvivalUnlockStages = 5;
constexpr int kBonusUnlockStages = 8;
constexpr float kTestModeXP = 2400;
const std::string kSoundKey = "Sound";

// The labels are optional: an unassigned one is skipped, which lets callers fill a whole panel
// without testing each text.
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

// ---- start-up -------------------------------------------------------------------------------

void UIManager::Awake() {
    Singleton<UIManager>::Awake();
    // The singleton base can destroy this object during its Awake. Returning here keeps such an
    // instance from resetting the time scale, loading the profile or handing its canvas to the ads
    // manager.
    if (gameObject().isDestroyed()) return;
    world().setTimeScale(1);
    SendEvent("OnMainMenu");
    // Must come before UpdateTopBarValues, which prints whatever `playerProf` holds and reads
    // nothing from the store.
    LoadProfile();
    LoadStoredEnemyLevels();
    UpdateTopBarValues();
    InitScreens();
    if (AdsManager* ads = AdsManager::Instance.get()) ads->SetCanvas(&gameObject());
    // Taken last, so that store writes made during this start-up, such as the test mode's
    // "p_level", do not count as a change in the first LateUpdate.
    seenRevision_ = store().revision();
}

void UIManager::InitScreens() {
    historyStack.clear();
    // One slot for each screen type, left empty where no child provides it, so ScreenOf can index
    // by the type's number.
    screenRefs.assign(kUIScreenTypeCount, {});
    if (transform().childCount() < 2) return;
    for (engine::Transform* child : transform().children()) {
        if (auto* screen = child->gameObject().GetComponent<UIScreen>()) {
            const int index = static_cast<int>(screen->screenID);
            // An ID outside the table is ignored. If two children carry the same ID, the later one
            // takes the slot.
            if (index >= 0 && index < kUIScreenTypeCount) screenRefs[index] = screen;
        } else if (!popup) {
            // The first popup found among the children is used, and one that is already assigned
            // is kept.
            if (auto* found = child->gameObject().GetComponent<UIPopup>()) popup = found;
        }
    }
    activeScreen = nullptr;
    // The search runs in type order, not child order, so with two visible screens the lower type
    // becomes active. With none visible it stays null, and GoToScreen then shows its target
    // directly.
    for (const engine::Handle<UIScreen>& screen : screenRefs)
        if (screen && screen->visibility) {
            activeScreen = screen;
            break;
        }
    fade = world().FindObjectOfType<FadeInOut>();
    setUpSound();
}

void UIManager::Start() {
    ShowRankAndMission();
    ShowModeButtons();
    if (sensitivitySlider) {
        // The limits go first, because a slider that clamps to its range could cut the stored
        // value to the old bounds. The value is set without notifying, so that displaying it does
        // not count as a change by the player.
        sensitivitySlider->setMinValue(LookSensitivity::kMin);
        sensitivitySlider->setMaxValue(LookSensitivity::kMax);
        sensitivitySlider->SetValueWithoutNotify(LookSensitivity::Stored());
    }
    SetText(sensitivityText, engine::Format::Float(LookSensitivity::Stored()));
}

// ---- navigation -----------------------------------------------------------------------------

UIScreen* UIManager::ScreenOf(UIScreenType type) const {
    // Null covers both a type outside the table and an empty slot, so callers need a single test.
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(screenRefs.size())) return nullptr;
    return screenRefs[index].get();
}

UIScreenType UIManager::GetActiveScreenType() const {
    // With no active screen the answer is Main, so callers can compare types without a null check.
    return activeScreen ? activeScreen->screenID : UIScreenType::Main;
}

void UIManager::ChangeTo(UIScreenType type) {
    // Needs an active screen, which both callers test for. If Settings is requested and then
    // Arsenal during the fade, the callback takes Arsenal and clears the target.
    pendingScreen_ = type;
    // While a screen fades out, a second request only changes where the change leads.
    activeScreen->Hide([this] {
        // Empty when an earlier callback has used the target, or when BeginLevel cleared it to put
        // up the loading screen during the fade. Showing a screen then would cover the loading
        // screen.
        if (!pendingScreen_) return;
        const UIScreenType next = *pendingScreen_;
        pendingScreen_.reset();
        ShowScreen(next);
    });
}

void UIManager::GoToScreen(UIScreenType type) {
    if (!ScreenOf(type)) {
        // Checked before anything is hidden: the menu keeps the screen it shows.
        log().warning(std::string(UIScreenTypeName(type)) + " screen is missing from the UI Root");
        return;
    }
    if (!activeScreen) {
        ShowScreen(type);
        return;
    }
    // Compares with where the menu is heading, not with what is still visible. While Settings
    // fades toward Arsenal, a second request for Arsenal is ignored, but one for Settings is
    // accepted.
    const UIScreenType current = pendingScreen_.value_or(activeScreen->screenID);
    if (current == type) return;
    if (type == UIScreenType::Main) {
        // Main is the root of the menu, so going there drops the way back.
        historyStack.clear();
    } else if (!pendingScreen_) {
        // Pushed once per fade: a redirect adds no entry, since its first target was never shown.
        // Main to Settings, redirected to Arsenal, stores only Main, and GoBack from Arsenal leads
        // there.
        historyStack.push_back(activeScreen->screenID);
        // Beyond `kMaxHistory` the oldest entry goes, so the latest steps are the ones that can be
        // retraced.
        if (static_cast<int>(historyStack.size()) > kMaxHistory) historyStack.erase(historyStack.begin());
    }
    ChangeTo(type);
}

void UIManager::GoBack() {
    GameConfiguration::PlayButtonSound();
    if (historyStack.empty()) return;
    const UIScreenType previous = historyStack.back();
    // The screen being left is not pushed, so repeated calls walk toward the oldest entry instead
    // of switching between two screens.
    historyStack.pop_back();
    if (!activeScreen) {
        ShowScreen(previous);
        return;
    }
    ChangeTo(previous);
}

void UIManager::ShowScreen(UIScreenType type) {
    // Hides nothing itself; ChangeTo calls it once the old screen has gone. If the target is
    // missing, `activeScreen` keeps its value and the panels below are set for that screen.
    if (UIScreen* screen = ScreenOf(type)) {
        screen->Show();
        activeScreen = screen;
    } else {
        log().warning(std::string(UIScreenTypeName(type)) + " screen is missing from the UI Root");
    }
    const UIScreenType shown = GetActiveScreenType();
    if (pnl_Top) {
        if (ShowsTopPanel(shown)) {
            // A panel that is already up needs no timer. Otherwise it appears `kTopPanelDelay`
            // later through Delay, which applies the state wanted by then.
            if (!pnl_Top->activeSelf()) {
                pnlStatus = true;
                Invoke("Delay", kTopPanelDelay);
            }
        } else {
            // A Delay queued for the previous screen may still be waiting. It is cancelled, and
            // with the status false even a late call would keep the panel hidden.
            pnlStatus = false;
            CancelInvoke("Delay");
            pnl_Top->SetActive(false);
        }
    }
    if (pnl_UserProfile) pnl_UserProfile->SetActive(shown != UIScreenType::UserProfile);
}

void UIManager::Delay() {
    if (pnl_Top) pnl_Top->SetActive(pnlStatus);
}

void UIManager::HideScreen(UIScreenType type) {
    UIScreen* screen = ScreenOf(type);
    if (!screen) return;
    screen->Hide();
    // Cleared only if the hidden screen was the active one. The next GoToScreen then shows its
    // target at once, with nothing to fade out.
    if (activeScreen.get() == screen) activeScreen = nullptr;
}

// ---- popup ----------------------------------------------------------------------------------

void UIManager::ShowPopup(PopupInEffects effect, UIPopupType type, const std::string& title,
                          const std::string& description, const PopupButtons& buttons) {
    if (fade) fade->SetAlpha(1, kDimmerFade);
    if (popup) popup->Show(effect, type, title, description, buttons);
}

void UIManager::ShowPopup(UIPopupType type, const std::string& title, const std::string& description,
                          const PopupButtons& buttons) {
    if (fade) fade->SetAlpha(1, kDimmerFade);
    if (popup) popup->Show(type, title, description, buttons);
}

// Undoes both halves of ShowPopup. Popup buttons should close through here: dismissing the popup
// alone would leave the dimmer over the menu.
void UIManager::DismissPopup() {
    if (fade) fade->SetAlpha(0, kDimmerFade);
    if (popup) popup->Dismiss();
}

// ---- the panels -----------------------------------------------------------------------------

void UIManager::settingsOnClick() {
    GameConfiguration::PlayButtonSound();
    GoToScreen(UIScreenType::Settings);
}

void UIManager::backFromSetting() {
    SendEvent("MainMenu");
    GameConfiguration::PlayButtonSound();
    // Leads to Main from wherever Settings was opened, which also empties the history; GoBack is
    // the one that returns to the previous screen.
    GoToScreen(UIScreenType::Main);
}

void UIManager::WeaponUpgradeClick() {
    SendEvent("WeaponSelection");
    GoToScreen(UIScreenType::WeaponSelection);
}

void UIManager::BackFromWeaponUpgrade() {
    SendEvent("MainMenu");
    GoToScreen(UIScreenType::Main);
}

void UIManager::ZombieUpgradeClick() {
    SendEvent("ZombieUpgrade");
    GoToScreen(UIScreenType::ZombieUpgrade);
}

void UIManager::BackFromZombieUpgrade() {
    SendEvent("WeaponSelection");
    GoToScreen(UIScreenType::Main);
}

void UIManager::OnButtonClick(std::string name) {
    // Two names share one target, and a name that matches no branch does nothing.
    if (name == "ZombieUpdation" || name == "Next") GoToScreen(UIScreenType::ZombieUpgrade);
    else if (name == "Setting") GoToScreen(UIScreenType::Settings);
    else if (name == "Play") {
        // The stage start's own checks and keys: a bare load would replay the last paid level.
        SendEvent("Loading");
        PlayStageLevel();
    }
}

void UIManager::DailyRewards(bool isOpen) {
    // Closing works only while DailyBonus is the active screen, so a close that comes late cannot
    // take another screen one step back.
    if (isOpen) GoToScreen(UIScreenType::DailyBonus);
    else if (GetActiveScreenType() == UIScreenType::DailyBonus) GoBack();
}

void UIManager::ZombieSelection(int x) {
    // Shows the entry at `x` and hides the others. An index outside the list, such as -1, hides
    // them all.
    for (int i = 0; i < static_cast<int>(Zombies.size()); ++i)
        if (Zombies[i]) Zombies[i]->SetActive(i == x);
}

// Callers must have passed CanLoadGameplay, because `loadingScrn` is used below without a test.
// The type is stored first, so it is in place before the gameplay scene starts to load.
void UIManager::BeginLevel(int levelType) {
    GameConfiguration::SetIntegerGameKeyValue(GameConfiguration::gameLevelTypeKey, levelType);
    if (UIScreen* loading = ScreenOf(UIScreenType::Loading)) {
        // Over whatever shows now, at once: the scene is about to change.
        pendingScreen_.reset();
        loading->Show();
        activeScreen = loading;
        if (pnl_Top) pnl_Top->SetActive(false);
    }
    loadingScrn->gameObject().SetActive(true);
    loadingScrn->Init(kGameplayScene);
}

// ---- starting a level -----------------------------------------------------------------------

bool UIManager::CanLoadGameplay() {
    // Each Play method asks this before it pays or uses up anything, so no gold or zone entry goes
    // on a level that cannot load.
    if (loadingScrn) return true;
    log().error("UIManager: no loading overlay; the level cannot start");
    return false;
}

bool UIManager::ModeOpen(const std::string& availKey, const std::string& countKey, int stagesNeeded, int goldNeeded) {
    using Keys = GameConfiguration;
    // Two gates in order: the stored flag must be 1, then the gold must reach `goldNeeded`. The
    // first to fail supplies the message, and an empty text means the mode is open. Nothing is
    // spent here.
    std::string refusal;
    // The floor of 1 keeps the message sensible when the count has reached the goal but the flag
    // is not set: of 5 stages, 2 done asks for 3 more, and 5 or 6 done still asks for 1.
    if (Keys::GetIntegerGameKeyValue(availKey) != 1)
        refusal = "Complete " + std::to_string(std::max(1, stagesNeeded - Keys::GetIntegerGameKeyValue(countKey))) +
                  " More Stage Levels To Unlock.";
    else if (!Wallet::CanAfford({{Keys::gameGoldKey, goldNeeded}}))
        refusal = "You Need " + std::to_string(goldNeeded) + " Coins To Unlock.";
    if (refusal.empty()) return true;
    Refuse("Mission Locked", refusal);
    return false;
}

void UIManager::Refuse(const std::string& title, const std::string& text) {
    ShowPopup(UIPopupType::OneButtonPopup, title, text, {{"Ok", [this] { DismissPopup(); }}});
}

void UIManager::PlayStageLevel() {
    using Keys = GameConfiguration;
    Keys::PlayButtonSound();
    if (!CanLoadGameplay()) return;
    const NewLevelController* map = world().FindObjectOfType<NewLevelController>(true);
    // The map supplies the zone, its level requirement and its entry state, so without it none of
    // the checks below can be made.
    if (!map) {
        log().error("UIManager: no zone map; a stage level cannot start");
        return;
    }
    const int zone = map->StoredZone();
    // The level lock is tested before the payment, so a zone that is both locked and unpaid is
    // reported as locked.
    if (!map->IsOpen(zone)) {
        return Refuse("Zone Locked", "Player level " + std::to_string(map->levelList[zone].player_Level_Needed) +
                                         " required to unlock this zone.");
    }
    if (!map->CanStart(zone)) {
        return Refuse("Entry Not Paid", "Pay this zone's entry on the map before you play.");
    }
    // The zone checked is the zone played, even when the stored one was out of range.
    Keys::SetIntegerGameKeyValue(Keys::currentZone, zone);
    // Comes after the last check that can refuse, so a refused start leaves the paid entry unused.
    ZoneEntryPass::Use(zone);
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowInterstitial("", false);
    Achievements::SetVariableIntegerGameKeyValue(Achievements::simpleLevelCountKey, 1);
    SendEvent("play_stage_level_num_" + std::to_string(Keys::GetIntegerGameKeyValue(Keys::gamePlayerLevelKey)));
    BeginLevel(kStageLevel);
}

void UIManager::PlaySurvivalLevel() {
    using Keys = GameConfiguration;
    Keys::PlayButtonSound();
    if (!CanLoadGameplay()) return;
    if (!ModeOpen(Keys::surviavlcAvailKey, Keys::survivalLevelsKey, kSurvivalUnlockStages, kSurvivalGoldNeeded)) return;
    // The gold needed and the gold taken are separate constants: ModeOpen tests the balance
    // against the first, and this spends the second. If the spending fails, no level starts.
    if (!Wallet::Spend({{Keys::gameGoldKey, kSurvivalGoldTaken}})) return;
    BeginLevel(kSurvivalLevel);
}

void UIManager::PlayBonusLevel() {
    using Keys = GameConfiguration;
    if (!CanLoadGameplay()) return;
    if (!ModeOpen(Keys::bonusAvailKey, Keys::bonusLevelsKey, kBonusUnlockStages, kBonusGoldNeeded)) return;
    // The achievement count and the flag change are handed to Purchase so that they go with the
    // payment. The flag drops to 0, which closes the mode until something stores 1 again.
    if (!Wallet::Purchase({{Keys::gameGoldKey, kBonusGoldTaken}}, [] {
            Achievements::SetVariableIntegerGameKeyValue(Achievements::bonusRoundKey, 1);
            Keys::SetIntegerGameKeyValue(Keys::bonusAvailKey, 0);
        }))
        return;
    // Heard only once the purchase has gone through, while the stage and survival starts sound at
    // the press, before their checks.
    Keys::PlayButtonSound();
    BeginLevel(kBonusLevel);
}

void UIManager::LevelSelect() { WeaponUpgradeClick(); }

// ---- settings -------------------------------------------------------------------------------

void UIManager::setUpSound() {
    // The key stores the mute state: 0 means sound on, and any other value means off.
    const bool muted = GameConfiguration::GetIntegerGameKeyValue(kSoundKey) != 0;
    if (soundsImg) soundsImg->sprite = muted ? soundOff : soundOn;
    world().system<engine::AudioSystem>().setMasterVolume(muted ? 0.0f : 1.0f);
}

void UIManager::soundsBtnOnClick() {
    // The click is played only when sound is being turned back on. Both branches just store the
    // flag; setUpSound then derives the icon and the volume from it, so the two agree.
    if (GameConfiguration::GetIntegerGameKeyValue(kSoundKey) != 0) {
        GameConfiguration::PlayButtonSound();
        GameConfiguration::SetIntegerGameKeyValue(kSoundKey, 0);
    } else {
        GameConfiguration::SetIntegerGameKeyValue(kSoundKey, 1);
    }
    setUpSound();
}

void UIManager::OnSensitivityValueChanged() {
    if (!sensitivitySlider) return;
    // Clamped before it is stored, so the saved value stays within the limits, and the label shows
    // exactly what was saved.
    const float value = LookSensitivity::Clamp(sensitivitySlider->value());
    GameConfiguration::SetFloatGameKeyValue(LookSensitivity::kKey, value);
    SetText(sensitivityText, engine::Format::Float(value));
}

// ---- money ----------------------------------------------------------------------------------

void UIManager::LoadProfile() {
    using Keys = GameConfiguration;
    // Read ahead of the test branch, so test mode keeps the player's stored XP and replaces only
    // the balances.
    playerProf.currentXP = static_cast<float>(Keys::GetIntegerGameKeyValue(Keys::gamePlayerXPKey));
    // Test balances live in memory only. The early return skips the stored ones, so each refresh
    // puts the same figures back whatever was spent in the store.
    if (testMode) {
        playerProf.currentShards = 2000;
        playerProf.currentFragments = 5000;
        playerProf.currentBlueprints = 1000;
        playerProf.currentTravelPoints = 500;
        playerProf.currentGold = 200;
        playerProf.currentCash = 10000;
        // Computed on a temporary copy, so the test XP leaves no trace in `playerProf`; only the
        // resulting level is stored.
        Keys::SetIntegerGameKeyValue("p_level", PlayerProfile(playerProf).ComputeLevel(kTestModeXP));
        return;
    }
    playerProf.currentShards = Keys::GetIntegerGameKeyValue(Keys::playerShards);
    playerProf.currentFragments = Keys::GetIntegerGameKeyValue(Keys::playerFragments);
    playerProf.currentBlueprints = Keys::GetIntegerGameKeyValue(Keys::playerBlueprints);
    playerProf.currentTravelPoints = Keys::GetIntegerGameKeyValue(Keys::playerTravelPoints);
    playerProf.ComputeLevel(playerProf.currentXP);
    playerProf.currentCash = Keys::GetIntegerGameKeyValue(Keys::gameCashKey);
    playerProf.currentGold = Keys::GetIntegerGameKeyValue(Keys::gameGoldKey);
}

// Prints `playerProf` as it stands. After a change in the store, LoadProfile has to run first, as
// RefreshFromStore does.
void UIManager::UpdateTopBarValues() {
    SetText(cashTxt, std::to_string(playerProf.currentCash));
    SetText(goldTxt, std::to_string(playerProf.currentGold));
    SetText(BluePrints, std::to_string(playerProf.currentBlueprints));
    SetText(TravelPointsText, std::to_string(playerProf.currentTravelPoints));
    SetText(ShardsText, std::to_string(playerProf.currentShards));
    SetText(Fragments, std::to_string(playerProf.currentFragments));
}

void UIManager::ShowRankAndMission() {
    using Keys = GameConfiguration;
    // The stored rank counts from 0 and the label from 1, so a stored 0 shows as "1".
    SetText(rank_num_txt, std::to_string(Keys::GetIntegerGameKeyValue(Keys::gameRankNumKey) + 1));
    // Set without notifying, because this runs at each refresh and must not look like the player
    // moving the slider.
    if (rankSlider)
        rankSlider->SetValueWithoutNotify(static_cast<float>(Keys::GetIntegerGameKeyValue(Keys::gameRankValueKey)));
    SetText(missionNum, std::to_string(Keys::GetIntegerGameKeyValue(Keys::gamePlayerLevelKey)));
}

// Called from Start and not from RefreshFromStore, so a flag that changes while the menu is open
// does not alter these locks until the menu starts again.
void UIManager::ShowModeButtons() {
    using Keys = GameConfiguration;
    // The lock is the object directly above the text. With no text or no parent the result is
    // null, and the code below skips that lock.
    const auto lockOf = [](const engine::Handle<engine::Text>& text) {
        engine::Transform* parent = text ? text->transform().parent() : nullptr;
        return parent ? &parent->gameObject() : nullptr;
    };
    const bool survivalOpen = Keys::GetIntegerGameKeyValue(Keys::surviavlcAvailKey) == 1;
    if (engine::GameObject* lock = lockOf(survivalText); lock && survivalOpen) lock->SetActive(false);
    if (survivalText && survivalOpen) survivalText->gameObject().SetActive(false);
    // Shown only while the mode is locked: two finished stages read "2 / 5".
    if (!survivalOpen)
        SetText(survivalText, std::to_string(Keys::GetIntegerGameKeyValue(Keys::survivalLevelsKey)) + " / 5");
    if (engine::GameObject* lock = lockOf(bonusText); lock && Keys::GetIntegerGameKeyValue(Keys::bonusAvailKey) == 1)
        lock->SetActive(false);
    SetText(bonusText, std::to_string(Keys::GetIntegerGameKeyValue(Keys::bonusLevelsKey)) + " / 8");
}

void UIManager::RefreshFromStore() {
    LoadProfile();
    UpdateTopBarValues();
    ShowRankAndMission();
}

void UIManager::LateUpdate() {
    // After the frame's own changes, so a payout or an outside write shows the frame it lands.
    const uint64_t revision = store().revision();
    // Any store write moves the revision, not only one to a money key, so the refresh rereads all
    // the displayed figures. A frame without a write costs just this comparison.
    if (revision == seenRevision_) return;
    seenRevision_ = revision;
    RefreshFromStore();
}

void UIManager::SendEvent(const std::string& name) {
    // Events are optional: with no ads manager the call does nothing, and navigation carries on.
    if (AdsManager* ads = AdsManager::Instance.get()) ads->SetEvent(name);
}

// ---- inspection -----------------------------------------------------------------------------

void UIManager::Fields(engine::FieldVisitor& v) {
    v.field("screenRefs", screenRefs);
    v.field("popup", popup);
    v.field("activeScreen", activeScreen);
    v.field("historyStack", historyStack);
    v.field("fade", fade);
    v.field("pnl_Top", pnl_Top);
    v.field("pnl_UserProfile", pnl_UserProfile);
    v.field("pnlStatus", pnlStatus);
    v.field("storeCategory", storeCategory);
    v.field("loadingScrn", loadingScrn);
    v.field("soundsImg", soundsImg);
    v.field("sensitivitySlider", sensitivitySlider);
    v.field("sensitivityText", sensitivityText);
    v.field("Zombies", Zombies);
    v.field("testMode", testMode);
    v.field("cashTxt", cashTxt);
    v.field("goldTxt", goldTxt);
    v.field("BluePrints", BluePrints);
    v.field("TravelPointsText", TravelPointsText);
    v.field("ShardsText", ShardsText);
    v.field("Fragments", Fragments);
    v.field("rank_num_txt", rank_num_txt);
    v.field("missionNum", missionNum);
    v.field("rankSlider", rankSlider);
    v.field("survivalText", survivalText);
    v.field("bonusText", bonusText);
    // Each string is the outside name of an operation, so keep it when its method is renamed
    // unless the users of that name change too.
    v.op("GoToScreen", this, &UIManager::GoToScreen);
    v.op("GoBack", this, &UIManager::GoBack);
    v.op("ShowScreen", this, &UIManager::ShowScreen);
    v.op("HideScreen", this, &UIManager::HideScreen);
    v.op("DismissPopup", this, &UIManager::DismissPopup);
    v.op("settingsOnClick", this, &UIManager::settingsOnClick);
    v.op("backFromSetting", this, &UIManager::backFromSetting);
    v.op("WeaponUpgradeClick", this, &UIManager::WeaponUpgradeClick);
    v.op("BackFromWeaponUpgrade", this, &UIManager::BackFromWeaponUpgrade);
    v.op("ZombieUpgradeClick", this, &UIManager::ZombieUpgradeClick);
    v.op("BackFromZombieUpgrade", this, &UIManager::BackFromZombieUpgrade);
    v.op("OnButtonClick", this, &UIManager::OnButtonClick);
    v.op("DailyRewards", this, &UIManager::DailyRewards);
    v.op("ZombieSelection", this, &UIManager::ZombieSelection);
    v.op("PlayStageLevel", this, &UIManager::PlayStageLevel);
    v.op("PlaySurvivalLevel", this, &UIManager::PlaySurvivalLevel);
    v.op("PlayBonusLevel", this, &UIManager::PlayBonusLevel);
    v.op("LevelSelect", this, &UIManager::LevelSelect);
    v.op("soundsBtnOnClick", this, &UIManager::soundsBtnOnClick);
    v.op("setUpSound", this, &UIManager::setUpSound);
    v.op("OnSensitivityValueChanged", this, &UIManager::OnSensitivityValueChanged);
    v.op("UpdateTopBarValues", this, &UIManager::UpdateTopBarValues);
    // The same name is passed to Invoke and CancelInvoke in ShowScreen; keep all three alike.
    v.op("Delay", this, &UIManager::Delay);
}

}  // namespace game
