/*
 * Connects the main screen's buttons to their handlers and picks a greeting when the menu starts.
 * Awake wires the clicks; Start runs PopUps, which reads stored flags to choose between consent,
 * rating, daily bonus and starter pack. Handlers look the UIManager up at each press and leave
 * their menu step out when there is none. Popup answers arrive later through callbacks, which hold
 * a handle to this component and test it before use.
 */
#include "game/menu/UIMain.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/PlatformService.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/Wallet.h"
#include "game/menu/UIManager.h"
#include "game/services/AdsManager.h"

namespace game {

namespace {
const std::string kFeedBack = "Feed Back";
const std::string kRateText = "Your feedback is valuable to us. Would you like to rate this game?";
}  // namespace

void UIMain::Report(const std::string& event) {
    // Without an ads manager the event is dropped, so callers need no check of their own.
    if (AdsManager* ads = AdsManager::Instance.get()) ads->SetEvent(event);
}

// ---- creation -----------------------------------------------------------------------------

void UIMain::Wire(engine::Handle<engine::Button>& button, void (UIMain::*handler)()) {
    if (!button) return;
    // The click comes long after this call, so the listener holds a handle and tests it then,
    // instead of relying on `this` still being alive.
    engine::Handle<UIMain> self(this);
    button->onClick.AddListener([self, handler] {
        if (self) (self.get()->*handler)();
    });
}

void UIMain::Awake() {
    input().cursorLocked = false;
    Wire(btn_PrivacyPolicy, &UIMain::OnPrivacyPolicy);
    Wire(btn_MoreGames, &UIMain::OnMoreGame);
    Wire(btn_RateUs, &UIMain::OnRateUs);
    Wire(btn_Setting, &UIMain::OnSetting);
    Wire(btn_DailyBonus, &UIMain::OnDailyBonus);
    Wire(btn_Exit, &UIMain::OnExit);
    Wire(btn_Arsenal, &UIMain::OnArsenal);
    Wire(btn_Achievements, &UIMain::OnAchievements);
    // These two go straight to the UIManager and capture nothing. It is looked up at the click, so
    // it need not exist yet when Awake runs.
    if (btn_ZombieUpgrade)
        btn_ZombieUpgrade->onClick.AddListener([] {
            if (UIManager* menu = UIManager::ExistingInstance()) menu->ZombieUpgradeClick();
        });
    if (btn_WeaponSelection)
        btn_WeaponSelection->onClick.AddListener([] {
            if (UIManager* menu = UIManager::ExistingInstance()) menu->WeaponUpgradeClick();
        });
}

// Left to Start because the greeting may need the UIManager's popup and screens, which that class
// gathers in its own Awake.
void UIMain::Start() { PopUps(); }

// ---- the greeting -------------------------------------------------------------------------

void UIMain::PopUps() {
    AdsManager* ads = AdsManager::Instance.get();
    // Any stored text other than "true" asks again. The return keeps this pass from putting a
    // second offer on top of the consent question.
    if (ads && GameConfiguration::GetStringGameKeyValue(AdsManager::ConsentReceivedKey) != "true") {
        ads->AskConsent();
        return;
    }
    // Of the ten draws 0 to 9, the five from 5 up ask for a rating: a 7 asks, a 4 goes on to the
    // bonus. A player who has rated goes on with either draw.
    const int draw = world().presentationRandom().range(0, 10);
    const bool rated = GameConfiguration::GetStringGameKeyValue(AdsManager::RateUsClickedKey) == "true";
    if (draw >= 5 && !rated) {
        StartRateUs();
        return;
    }
    // One offer per pass. When the bonus is chosen, `fromMainMenuKey` is left as it stands, so a
    // starter pack that was due stays due for a later pass.
    if (GameConfiguration::GetIntegerGameKeyValue(dailyShownKey) == 0) {
        ShowDailyBonus();
        GameConfiguration::SetIntegerGameKeyValue(dailyShownKey, 1);
    } else if (GameConfiguration::GetIntegerGameKeyValue(fromMainMenuKey) == 1) {
        ShowStarterPack();
        // Cleared once shown: the pack is not greeted with again until the flag is set back to 1.
        GameConfiguration::SetIntegerGameKeyValue(fromMainMenuKey, 0);
    }
}

void UIMain::StartRateUs() { AskForRating(true); }

// The greeting and the rate-us button share this popup; `fromGreeting` alone decides whether an
// answer goes on to the daily bonus.
void UIMain::AskForRating(bool fromGreeting) {
    UIManager* menu = UIManager::ExistingInstance();
    if (!menu) return;
    engine::Handle<UIMain> self(this);
    menu->ShowPopup(PopupInEffects::Right, UIPopupType::TwoButtonPopup, kFeedBack, kRateText,
                    {{"Yes",
                      [self, fromGreeting] {
                          if (!self) return;
                          if (AdsManager* ads = AdsManager::Instance.get()) ads->OpenStorePage();
                          // The press itself is what counts: the flag is stored without asking
                          // whether a rating was left.
                          GameConfiguration::SetStringGameKeyValue(AdsManager::RateUsClickedKey, "true");
                          self->OnNo();
                          if (fromGreeting) self->ShowDailyBonus();
                      }},
                     {"Later", [self, fromGreeting] {
                          if (!self) return;
                          self->OnNo();
                          // The first "Later" finds 0, opens the bonus and stores 1. A "Later" at
                          // another opening finds 1 and just closes the popup.
                          if (fromGreeting && GameConfiguration::GetIntegerGameKeyValue(dailyShownKey) == 0) {
                              self->ShowDailyBonus();
                              GameConfiguration::SetIntegerGameKeyValue(dailyShownKey, 1);
                          }
                      }}});
}

// Invoke takes the method by name, so renaming OnDailyBonus means changing this string as well.
// The one-second wait gives a popup that is being dismissed time to go first.
void UIMain::ShowDailyBonus() { Invoke("OnDailyBonus", kDailyBonusDelay); }

void UIMain::ShowStarterPack() {
    if (starter_pack) starter_pack->SetActive(true);
}

// ---- buttons ------------------------------------------------------------------------------

void UIMain::OnDailyBonus() {
    // Reached from the button and from the timer in ShowDailyBonus alike, so the click sound is
    // heard in both cases.
    GameConfiguration::PlayButtonSound();
    if (UIManager* menu = UIManager::ExistingInstance()) menu->DailyRewards(true);
}

void UIMain::OnclickStarterPack() {
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) return;
    // The cash and gold are credited only in this branch. With no video ready nothing is paid, the
    // pack stays on screen and the player gets a notice instead.
    if (ads->HasRewardedVideo()) {
        Wallet::Credit(GameConfiguration::gameCashKey, kStarterPackCash);
        Wallet::Credit(GameConfiguration::gameGoldKey, kStarterPackGold);
        ads->SetEvent("starter_pack_availed");
        ads->ShowRewardedAd();
        // Ends this offer; PopUps brings the pack back when its flag is next 1.
        if (starter_pack) starter_pack->SetActive(false);
        return;
    }
    UIManager* menu = UIManager::ExistingInstance();
    if (!menu) return;
    engine::Handle<UIMain> self(this);
    menu->ShowPopup(PopupInEffects::Right, UIPopupType::OneButtonPopup, "Not Availvable",
                    "Sorry, AD is not available at the moment, please try later.", {{"OK", [self] {
                                                                                         if (self) self->OnNo();
                                                                                     }}});
}

// The "Yes" answers of the link and rating popups end here too, so an "ExitNo" event does not by
// itself mean that an exit was declined.
void UIMain::OnNo() {
    Report("ExitNo");
    GameConfiguration::PlayButtonSound();
    if (UIManager* menu = UIManager::ExistingInstance()) menu->DismissPopup();
}

void UIMain::OnExit() {
    GameConfiguration::PlayButtonSound();
    UIManager* menu = UIManager::ExistingInstance();
    if (!menu) return;
    // The button works as "back" on two screens and asks about quitting elsewhere. From
    // ZombieUpgrade, with each change finished, the first press leads to WeaponSelection, the
    // second to Main, and the third opens the confirmation.
    const UIScreenType active = menu->GetActiveScreenType();
    if (active == UIScreenType::ZombieUpgrade) {
        // Sends its own "WeaponSelection" event, so that one comes before the "Back_From" event
        // below.
        menu->WeaponUpgradeClick();
        Report("Back_From_Zombie_Screen");
        return;
    }
    if (active == UIScreenType::WeaponSelection) {
        menu->BackFromWeaponUpgrade();
        Report("Back_From_Weapon_Screen");
        return;
    }
    Report("ExitScreen");
    engine::Handle<UIMain> self(this);
    menu->ShowPopup(PopupInEffects::Left, UIPopupType::TwoButtonPopup, "Confirmation", "Do you want to exit from game?",
                    {{"Yes",
                      [self] {
                          if (!self) return;
                          Report("ExitYes");
                          GameConfiguration::PlayButtonSound();
                          self->world().system<engine::PlatformService>().Quit();
                      }},
                     {"No", [self] {
                          if (self) self->OnNo();
                      }}});
}

void UIMain::OpenAddress(const std::string& address) { world().system<engine::PlatformService>().OpenURL(address); }

void UIMain::ConfirmLink(PopupInEffects effect, const std::string& title, const std::string& text,
                         const std::string& address) {
    UIManager* menu = UIManager::ExistingInstance();
    if (!menu) return;
    // The answer comes after this method has returned, so the callback takes its own copy of
    // `address` and does not keep the reference parameter.
    engine::Handle<UIMain> self(this);
    menu->ShowPopup(effect, UIPopupType::TwoButtonPopup, title, text,
                    {{"Yes",
                      [self, address] {
                          if (!self) return;
                          self->OpenAddress(address);
                          self->OnNo();
                      }},
                     {"No", [self] {
                          if (self) self->OnNo();
                      }}});
}

void UIMain::OnPrivacyPolicy() {
    Report("privacy_clicked");
    GameConfiguration::PlayButtonSound();
    ConfirmLink(PopupInEffects::Top, "Confirmation", "Do you want to review our privacy policy?", link_PrivacyPolicy);
}

void UIMain::OnMoreGame() {
    GameConfiguration::PlayButtonSound();
    ConfirmLink(PopupInEffects::Bottom, "Confirmation", "Do you want to play more games from our store?",
                link_MoreGames);
    Report("more_games_clicked");
}

void UIMain::OnRateUs() {
    GameConfiguration::PlayButtonSound();
    AskForRating(false);
    Report("rateus_clicked");
}

void UIMain::OnAchievements() {
    GameConfiguration::PlayButtonSound();
    if (UIManager* menu = UIManager::ExistingInstance()) menu->GoToScreen(UIScreenType::Achievements);
}

void UIMain::OnSetting() {
    GameConfiguration::PlayButtonSound();
    if (UIManager* menu = UIManager::ExistingInstance()) menu->GoToScreen(UIScreenType::Settings);
}

void UIMain::OnArsenal() {
    GameConfiguration::PlayButtonSound();
    UIManager* menu = UIManager::ExistingInstance();
    // This looks at the screen still shown, while GoToScreen looks at a pending target first. A
    // press while Arsenal is fading out toward another screen therefore does nothing.
    if (!menu || menu->GetActiveScreenType() == UIScreenType::Arsenal) return;
    menu->GoToScreen(UIScreenType::Arsenal);
}

void UIMain::OnPlay() {
    // Through the stage start: the panel shown alone would wait for a load nobody began.
    if (UIManager::HasInstance()) UIManager::Instance()->PlayStageLevel();
}

// The strings are the names by which fields and operations are known outside the class. Renaming a
// member does not call for a new string; changing a string affects whoever uses that name.
void UIMain::Fields(engine::FieldVisitor& v) {
    v.field("starter_pack", starter_pack);
    v.field("loadingPnl", loadingPnl);
    v.field("link_PrivacyPolicy", link_PrivacyPolicy);
    v.field("link_MoreGames", link_MoreGames);
    v.op("OnPrivacyPolicy", this, &UIMain::OnPrivacyPolicy);
    v.op("OnMoreGame", this, &UIMain::OnMoreGame);
    v.op("OnRateUs", this, &UIMain::OnRateUs);
    v.op("OnDailyBonus", this, &UIMain::OnDailyBonus);
    v.op("OnExit", this, &UIMain::OnExit);
    v.op("OnArsenal", this, &UIMain::OnArsenal);
    v.op("OnAchievements", this, &UIMain::OnAchievements);
    v.op("OnSetting", this, &UIMain::OnSetting);
    v.op("OnPlay", this, &UIMain::OnPlay);
    v.op("OnclickStarterPack", this, &UIMain::OnclickStarterPack);
    v.op("OnNo", this, &UIMain::OnNo);
    v.op("PopUps", this, &UIMain::PopUps);
    v.op("StartRateUs", this, &UIMain::StartRateUs);
    v.op("ShowDailyBonus", this, &UIMain::ShowDailyBonus);
    v.op("ShowStarterPack", this, &UIMain::ShowStarterPack);
}

}  // namespace game
