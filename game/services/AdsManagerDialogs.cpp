// The facade's consent, age, permission and rating dialogs, shown in the menu's shared popup.
#include "engine/core/World.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/PlatformService.h"
#include "game/core/GameConfiguration.h"
#include "game/menu/UIManager.h"
#include "game/services/AdsManager.h"

namespace game {

namespace {
// Each name selects a branch in OnDialogAnswer and also ends the event that ShowPopUp logs, so
// changing one changes the recorded event.
const std::string kRateUsPopUp = "RateUsPopUp";
const std::string kAgePopUp = "AgePopUp";
const std::string kConsent = "Consent";
const std::string kIPPermission = "IPPermission";

}  // namespace

// The comparison is exact: only "True" with a capital T counts, though the other flags here are
// stored as "true". A key never set means no consent.
bool AdsManager::HasConsent() { return GameConfiguration::GetStringGameKeyValue(UserConsentKey) == "True"; }

void AdsManager::SetConsent(bool consent) {
    // Stored before collection starts, so HasConsent already gives the new answer to any event
    // that follows.
    GameConfiguration::SetStringGameKeyValue(UserConsentKey, consent ? "True" : "False");
    GameConfiguration::SetStringGameKeyValue(ConsentReceivedKey, "true");
    log().info("Consent Received");
    if (consent) {
        // Needed for an answer of yes, then no, then yes: StartCollection returns at once the
        // second time and would leave collection off.
        analytics().setCollectionEnabled(true);
        StartCollection();
    } else {
        analytics().setCollectionEnabled(false);
    }
}

void AdsManager::AskConsent() { ShowAgePopUp(); }

// Yes means under 16 here, so OnDialogAnswer records the positive answer as a refusal of consent.
void AdsManager::ShowAgePopUp() { ShowPopUp(kAgePopUp, "Age Verification", "Yes", "No", "Are you under 16?"); }

void AdsManager::ShowConsentPopup() {
    ShowPopUp(kConsent, "Your Data", "Yes", "No",
              "May we record how you play (menus opened, levels played) on this device to improve the game?");
}

void AdsManager::ShowIPPermissionPopUp() {
    // Only a yes is ever stored, so a player who answered no is asked again.
    if (GameConfiguration::GetStringGameKeyValue(IPPermissionKey) == "true") {
        log().info("IPPermission has been set, No need to show this pop up any more");
        return;
    }
    ShowPopUp(kIPPermission, "User Permissions..!", "Yes", "No",
              "We are collecting your ip address for analytics purpose, Do you want us to allow this?");
}

void AdsManager::ShowRateUsPopUp() {
    if (GameConfiguration::GetStringGameKeyValue(RateUsClickedKey) == "true") {
        log().info("User has rated this app, No need to show this pop up any more");
        return;
    }
    ShowPopUp(kRateUsPopUp, "Will you Rate Us?", "Yes", "No",
              "You might have liked our game, tap on YES and give us a review.");
}

void AdsManager::ShowPopUp(std::string popUpName, std::string heading, std::string positiveButtonText,
                           std::string negativeButtonText, std::string instruction) {
    UIManager* menu = UIManager::ExistingInstance();
    if (!menu) return;
    engine::Handle<AdsManager> self(this);
    // Builds one closure per button. Each keeps its own copy of the name and a handle to test,
    // since the click comes long after this call returns.
    auto answer = [self, popUpName](bool positive) {
        return [self, popUpName, positive] {
            if (self) self->OnDialogAnswer(popUpName, positive);
        };
    };
    PopupButtons buttons{{positiveButtonText, answer(true)}};
    if (!negativeButtonText.empty()) buttons.push_back({negativeButtonText, answer(false)});
    menu->ShowPopup(buttons.size() == 1 ? UIPopupType::OneButtonPopup : UIPopupType::TwoButtonPopup, heading,
                    instruction, buttons);
    // Logged as, for example, "DailogBox Consent". SetEvent drops it without consent, so a
    // player's first age question leaves no event.
    SetEventWithParam("DailogBox ", popUpName, 0);
}

void AdsManager::OnDialogAnswer(const std::string& popUpName, bool positive) {
    // Must come before the branches: the age answer may open the consent question in the same
    // shared popup, and a later dismissal would close that one.
    if (UIManager* menu = UIManager::ExistingInstance()) menu->DismissPopup();
    if (popUpName == kRateUsPopUp && positive) {
        OpenStorePage();
        GameConfiguration::SetStringGameKeyValue(RateUsClickedKey, "true");
    } else if (popUpName == kAgePopUp) {
        // Under 16: no consent is asked for and nothing is collected.
        if (positive) SetConsent(false);
        else ShowConsentPopup();
    } else if (popUpName == kConsent) {
        SetConsent(positive);
    } else if (popUpName == kIPPermission && positive) {
        GameConfiguration::SetStringGameKeyValue(IPPermissionKey, "true");
    }
}

void AdsManager::OpenStorePage() { world().system<engine::PlatformService>().OpenURL(StorePage()); }

}  // namespace game
