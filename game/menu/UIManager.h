#pragma once
// The menu's screen and popup manager, on the root of the menu canvas. It keeps one screen
// shown at a time with a history for the back button, cross-fades screens (the next fades in
// once the current has faded out), shows and dismisses the one shared popup over its dimmer,
// and carries the menu's "Sound" and "Sensitivity" settings and the balances it shows.
//
//   navigation  GoToScreen / GoBack / ShowScreen / HideScreen. Going to a screen the scene
//               lacks is logged and changes nothing; going to Main clears the history, and the
//               history never holds more than kMaxHistory entries.
//   popup       ShowPopup (grow or slide in) / DismissPopup; the popup never closes itself.
//   money       the player profile is read from the key store at creation and again after
//               every frame in which the store changed (KeyStore::revision), so every balance
//               shown is the stored one, whoever changed it. Spending goes through Wallet.
//   settings    "Sound" (0 on, else muted: the master volume) and "Sensitivity" (one range,
//               LookSensitivity.h).
//
// It derives from the generic singleton but belongs to the menu scene: leaving the menu ends
// it and coming back brings a fresh one (a manager kept alive would hold a gone canvas).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/menu/FadeInOut.h"
#include "game/menu/PlayerProfile.h"
#include "game/menu/UILoading.h"
#include "game/menu/UIPopup.h"
#include "game/menu/UIPopupType.h"
#include "game/menu/UIScreen.h"
#include "game/menu/UIScreenType.h"

namespace game {

class UIManager : public Singleton<UIManager> {
    ZED_COMPONENT(UIManager)
public:
    static constexpr int kMaxHistory = 16;
    static constexpr float kTopPanelDelay = 0.25f;
    static constexpr float kDimmerFade = 0.15f;
    /// Gold a survival / bonus start needs and the gold it takes.
    static constexpr int kSurvivalGoldNeeded = 50, kSurvivalGoldTaken = 30;
    static constexpr int kBonusGoldNeeded = 70, kBonusGoldTaken = 50;

    /// Indexed by UIScreenType; an empty entry for a screen the scene lacks.
    std::vector<engine::Handle<UIScreen>> screenRefs;
    engine::Handle<UIPopup> popup;
    engine::Handle<UIScreen> activeScreen;
    std::vector<UIScreenType> historyStack;
    engine::Handle<FadeInOut> fade;

    engine::Handle<engine::GameObject> pnl_Top, pnl_UserProfile;
    /// The top panel's pending state, applied by Delay.
    bool pnlStatus = false;
    /// The store category the Store screen opens on (set by the top bar's balance buttons).
    int storeCategory = 1;
    /// The loading overlay of the Loading screen.
    engine::Handle<UILoading> loadingScrn;

    engine::Handle<engine::Image> soundsImg;
    engine::Sprite soundOn, soundOff;
    engine::Handle<engine::Slider> sensitivitySlider;
    engine::Handle<engine::Text> sensitivityText;

    /// Zombie previews, one shown at a time.
    std::vector<engine::Handle<engine::GameObject>> Zombies;

    PlayerProfile playerProf;
    bool testMode = false;
    engine::Handle<engine::Text> cashTxt, goldTxt, BluePrints, TravelPointsText, ShardsText, Fragments;
    engine::Handle<engine::Text> rank_num_txt, missionNum;
    /// The mode buttons' progress texts, each a child of its mode's lock picture.
    engine::Handle<engine::Text> survivalText, bonusText;
    engine::Handle<engine::Slider> rankSlider;

    // ---- navigation -----------------------------------------------------------------------
    void GoToScreen(UIScreenType type);
    void GoBack();
    void ShowScreen(UIScreenType type);
    void HideScreen(UIScreenType type);
    /// Main when no screen is active.
    UIScreenType GetActiveScreenType() const;
    /// The screen of `type` in this scene, or none.
    UIScreen* ScreenOf(UIScreenType type) const;
    /// A screen is fading out before the next one shows.
    bool isChangingScreen() const { return pendingScreen_.has_value(); }

    // ---- popup ----------------------------------------------------------------------------
    void ShowPopup(PopupInEffects effect, UIPopupType type, const std::string& title, const std::string& description,
                   const PopupButtons& buttons);
    void ShowPopup(UIPopupType type, const std::string& title, const std::string& description,
                   const PopupButtons& buttons);
    void DismissPopup();
    bool isPopupShown() const { return popup && popup->isVisible(); }

    // ---- panels once switched by hand, now screens of the stack ----------------------------
    void settingsOnClick();
    void backFromSetting();
    void WeaponUpgradeClick();
    void BackFromWeaponUpgrade();
    void ZombieUpgradeClick();
    void BackFromZombieUpgrade();
    void OnButtonClick(std::string name);
    void DailyRewards(bool isOpen);
    /// Shows preview x and hides the others; x out of range hides them all.
    void ZombieSelection(int x);

    // ---- starting a level -----------------------------------------------------------------
    // Every start ends in one handler that stores "LevelType" and loads the gameplay scene
    // through the loading overlay; a refused start spends nothing and loads nothing.
    /// The stored zone's next level, when the zone is open and its entry settled (perma or
    /// paid on the map); the paid entry is used up by this start.
    void PlayStageLevel();
    /// Needs "survivalAvailLevel" and 50 gold; takes 30.
    void PlaySurvivalLevel();
    /// Needs "bonusAvailLevel" and 70 gold; takes 50 and clears "bonusAvailLevel".
    void PlayBonusLevel();
    /// A zone chosen on the map: on to weapon selection.
    void LevelSelect();

    // ---- settings -------------------------------------------------------------------------
    void soundsBtnOnClick();
    void setUpSound();
    void OnSensitivityValueChanged();

    // ---- money ----------------------------------------------------------------------------
    /// Reads the profile's balances, XP and level from the key store.
    void LoadProfile();
    /// Copies the profile's balances into the manager's texts.
    void UpdateTopBarValues();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    bool survivesSceneChanges() const override { return false; }

private:
    void InitScreens();
    /// Hides the active screen and shows `type` once it has faded out.
    void ChangeTo(UIScreenType type);
    void Delay();
    void ShowRankAndMission();
    void ShowModeButtons();
    void RefreshFromStore();
    bool CanLoadGameplay();
    /// Stores "LevelType" and loads the gameplay scene under the Loading screen; only after
    /// CanLoadGameplay and the start's own checks.
    void BeginLevel(int levelType);
    /// A bonus or survival start's checks: its unlock, then its gold; a refusal shows why.
    bool ModeOpen(const std::string& availKey, const std::string& countKey, int stagesNeeded, int goldNeeded);
    /// A refused start's one-button popup.
    void Refuse(const std::string& title, const std::string& text);
    static void SendEvent(const std::string& name);

    std::optional<UIScreenType> pendingScreen_;
    uint64_t seenRevision_ = 0;
};

}  // namespace game
