#pragma once
// The main screen's buttons: the greeting popup when the menu opens (the consent questions
// first, then rate-us, the daily bonus or the starter pack), the exit confirmation, the
// outbound links, the starter pack for a rewarded video, and the buttons that open screens.
// Every popup goes through UIManager, every ad and event through AdsManager; money through
// Wallet.
//
// Kept on purpose: the starter pack is granted at the press whenever a rewarded video is
// available, whatever the video's outcome, each time it is offered. A player who agreed to
// rate ("RateUsClicked") is not asked again by the greeting.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/menu/UIPopupType.h"

namespace game {

class UIMain : public engine::Component {
    ZED_COMPONENT(UIMain)
public:
    static inline const std::string dailyShownKey = "dailyShown";
    static inline const std::string fromMainMenuKey = "fromMainMenu";
    static constexpr int kStarterPackCash = 5000;
    static constexpr int kStarterPackGold = 25;
    static constexpr float kDailyBonusDelay = 1.0f;

    engine::Handle<engine::GameObject> starter_pack;
    engine::Handle<engine::GameObject> loadingPnl;
    engine::Handle<engine::Button> btn_PrivacyPolicy, btn_MoreGames, btn_RateUs, btn_Setting, btn_DailyBonus, btn_Exit,
        btn_Arsenal, btn_Achievements, btn_ZombieUpgrade, btn_WeaponSelection;
    /// The addresses the privacy-policy and more-games confirmations open; nothing else is.
    std::string link_PrivacyPolicy = "https://zedline.example/privacy";
    std::string link_MoreGames = "https://zedline.example/games";

    // ---- buttons ----------------------------------------------------------------------------
    void OnPrivacyPolicy();
    void OnMoreGame();
    void OnRateUs();
    void OnDailyBonus();
    void OnExit();
    void OnArsenal();
    void OnAchievements();
    void OnSetting();
    void OnPlay();
    void OnclickStarterPack();
    /// Reports "ExitNo" and closes the popup; every popup of the main screen closes through it.
    void OnNo();

    // ---- the greeting -----------------------------------------------------------------------
    /// Consent first when it was never given; otherwise half the openings ask for a rating
    /// (unless the player rated), then the daily bonus once per installation, then the
    /// starter pack after a level.
    void PopUps();
    void StartRateUs();
    void ShowDailyBonus();
    void ShowStarterPack();

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Wire(engine::Handle<engine::Button>& button, void (UIMain::*handler)());
    /// A two-button confirmation: "Yes" opens `address` then OnNo; "No" is OnNo.
    void ConfirmLink(PopupInEffects effect, const std::string& title, const std::string& text,
                     const std::string& address);
    /// The rate-us question. From the greeting, "Yes" and a first "Later" open the daily bonus.
    void AskForRating(bool fromGreeting);
    void OpenAddress(const std::string& address);
    static void Report(const std::string& event);
};

}  // namespace game
