/*
 * Leads the player from a zone on the map to the start of its next level, using positions in
 * levelList as zone numbers. OpenSidePanel sets `current`, and OpenLevelPanel, PurchaseTime and
 * SelectLevel then act on that zone, so a zone has to be tapped before they can get anywhere.
 * IsOpen tests the player's level and CanStart adds the entry terms; the steps ask these again
 * instead of relying on what the panels show. Progress comes from stored keys, and payment goes
 * through Wallet, whose grant records the entry pass.
 */
#include "game/menu/NewLevelController.h"

#include <algorithm>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/Wallet.h"
#include "game/menu/UIManager.h"
#include "game/menu/ZoneEntryPass.h"
#include "game/services/AdsManager.h"

namespace game {

namespace {

using Keys = GameConfiguration;

void Report(const std::string& event) {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->SetEvent(event);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

// ---- what the table and the store say -------------------------------------------------------

int NewLevelController::PlayerLevel() const {
    // Without a UIManager the player counts as level 1, so zones that need no more than that still
    // open.
    return UIManager::HasInstance() ? UIManager::Instance()->playerProf.currentLevel : 1;
}

// The existence test must come first, since it guards the index into levelList. A player exactly
// at the needed level is let in.
bool NewLevelController::IsOpen(int zone) const {
    return Exists(zone) && PlayerLevel() >= levelList[zone].player_Level_Needed;
}

bool NewLevelController::CanStart(int zone) const {
    return IsOpen(zone) && (levelList[zone].permaUnlocked || ZoneEntryPass::Held(zone));
}

int NewLevelController::StoredZone() const {
    // The inner max keeps the upper bound at 0 for an empty list, so the clamp stays valid. The
    // result is then 0, which is not a zone that exists.
    const int last = std::max(static_cast<int>(levelList.size()) - 1, 0);
    return std::clamp(Keys::GetIntegerGameKeyValue(Keys::currentZone), 0, last);
}

// The stored level counts from 0 and is held to the last one: with max_Levels at 5, a stored 5
// gives 4, which the side panel shows as "Level 5 of 5".
int NewLevelController::NextLevelOf(int zone) const {
    return std::clamp(Keys::GetIntegerGameKeyValue("zone" + std::to_string(zone)), 0, std::max(max_Levels - 1, 0));
}

int NewLevelController::CompletedLevels(int zone) const {
    int count = 0;
    // Each level has its own key, so levels finished out of order or with gaps are counted
    // correctly. Only the exact value 1 counts as done.
    for (int level = 0; level < max_Levels; ++level)
        if (Keys::GetIntegerGameKeyValue(std::to_string(zone) + Keys::currentLevel + std::to_string(level)) == 1)
            ++count;
    return count;
}

std::string NewLevelController::CompletionText(int zone) const {
    const int done = CompletedLevels(zone);
    // Returning here for max_Levels of 0 or less also protects the division below.
    if (max_Levels <= 0 || done >= max_Levels) return "Zone Completed";
    // Multiplying before dividing keeps the integer result useful: 2 of 5 gives 200 / 5 = 40, and
    // 1 of 3 gives 33, rounded down.
    return std::to_string(done * 100 / max_Levels) + "% Zone Completion";
}

std::string NewLevelController::EntryText(const Zones_Levels& zone) const {
    if (zone.permaUnlocked) return "Free entry";
    // The pass is looked up by zone_Index, while CanStart uses the position in levelList, so the
    // two must be equal for this text to agree with what a start allows.
    if (ZoneEntryPass::Held(zone.zone_Index)) return "Entry paid";
    return "Entry: " + std::to_string(zone.cash_Needed) + " cash + " + std::to_string(zone.travelpoints_Needed) +
           " travel points\nor " + std::to_string(zone.gold_Needed) + " gold";
}

std::string NewLevelController::ButtonProgressText(const Zones_Levels& zone) const {
    // Reads the flag that Start sets, so Start has to assign isUnlocked before it asks for this
    // text.
    if (!zone.isUnlocked) return "Needs level " + std::to_string(zone.player_Level_Needed);
    const int done = CompletedLevels(zone.zone_Index);
    if (done >= max_Levels) return "Zone Completed";
    return std::to_string(done) + " / " + std::to_string(max_Levels);
}

// ---- the map --------------------------------------------------------------------------------

void NewLevelController::Start() {
    for (int z = 0; z < static_cast<int>(levelList.size()); ++z) {
        Zones_Levels& zone = levelList[z];
        // This flag is a snapshot for the button's look and text; opening the panel, paying and
        // starting call IsOpen afresh.
        zone.isUnlocked = IsOpen(z);
        if (!zone.zone_Button) continue;
        // isLocked has to be set before Refresh is called, so that the button is refreshed with
        // the new state.
        zone.zone_Button->isLocked = !zone.isUnlocked;
        zone.zone_Button->Refresh();
        SetText(zone.zone_Button->progressTxt, ButtonProgressText(zone));
    }
    if (sidePanel) sidePanel->gameObject().SetActive(false);
    if (pricePanel) pricePanel->SetActive(false);
    // The holder takes no taps until OpenSidePanel turns them on.
    SetSidePanelClickable(false);
}

void NewLevelController::SetSidePanelClickable(bool clickable) {
    if (!sidePanelHolder) return;
    sidePanelHolder->raycastTarget = clickable;
    // The image's raycastTarget covers only the holder itself; the canvas group extends the block
    // to the controls inside it.
    if (auto* group = sidePanelHolder->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = clickable;
}

void NewLevelController::ScaleButton(int zone, engine::Vector3 scale) {
    if (Exists(zone) && levelList[zone].zone_Button) levelList[zone].zone_Button->transform().setLocalScale(scale);
}

// Scale and animation change together. An index outside the list is ignored, which lets
// OpenSidePanel unmark `current` while it is still -1.
void NewLevelController::MarkButton(int zone, bool selected) {
    if (!Exists(zone) || !levelList[zone].zone_Button) return;
    ZoneButtons& button = *levelList[zone].zone_Button;
    ScaleButton(zone, selected ? selectedButtonScale : unselectedButtonScale);
    if (!button.anim) return;
    if (selected) button.anim->Play("upDown");
    else button.anim->Stop("upDown");
}

void NewLevelController::OpenSidePanel(int index) {
    GameConfiguration::PlayButtonSound();
    Report("Zone_" + std::to_string(index) + "_Selected");
    if (!Exists(index)) {
        log().warning("NewLevelController: there is no zone " + std::to_string(index));
        return;
    }
    // Only a different zone's button is unmarked; tapping the same zone again just marks it once
    // more.
    if (current != index) MarkButton(current, false);
    current = index;
    const Zones_Levels& zone = levelList[index];
    SetText(sidePanelTxt, zone.zone_Name);
    SetText(warningTxt, "");
    // The price panel may still show the previous zone's prices, so it is closed until
    // OpenLevelPanel fills it for this one.
    if (pricePanel) pricePanel->SetActive(false);
    if (IsOpen(index)) {
        if (lockedSidePanel) lockedSidePanel->SetActive(false);
        const int done = CompletedLevels(index);
        // Two of five levels fill 0.4 of the bar; the casts to float keep the division from giving
        // 0. With no levels at all the bar is full, in line with the "Zone Completed" text.
        if (sidePanelCompletionFill)
            sidePanelCompletionFill->setFillAmount(max_Levels > 0 ? std::min(1.0f, float(done) / float(max_Levels))
                                                                  : 1);
        SetText(sidePanelCompletionText, CompletionText(index));
        SetText(nextLevelTxt, "Level " + std::to_string(NextLevelOf(index) + 1) + " of " + std::to_string(max_Levels));
        SetText(entryTxt, EntryText(zone));
    } else {
        if (lockedSidePanel) lockedSidePanel->SetActive(true);
        SetText(levelRequirement,
                "Player level " + std::to_string(zone.player_Level_Needed) + " required to unlock this zone.");
    }
    SetSidePanelClickable(true);
    MarkButton(index, true);
    if (sidePanel) {
        sidePanel->gameObject().SetActive(true);
        sidePanel->Play("PanelIn");
    }
}

// Taps are switched off before the slide starts, so the pay and play controls cannot be pressed on
// the way out. `current` keeps its value; only the button's mark is dropped.
void NewLevelController::CloseSidePanel() {
    GameConfiguration::PlayButtonSound();
    SetSidePanelClickable(false);
    MarkButton(current, false);
    // The price panel stays as it was while the side panel slides away, which then hides it.
    if (sidePanel && sidePanel->gameObject().activeSelf()) sidePanel->Play("PanelOut");
}

// ---- entry ----------------------------------------------------------------------------------

void NewLevelController::ShowWarning(const std::string& text) {
    if (!warningTxt) return;
    warningTxt->text = text;
    warningTxt->color = shortColor;
}

void NewLevelController::ShowPrice(const engine::Handle<engine::Text>& text, const std::string& label, int price,
                                   const std::string& balanceKey) {
    if (!text) return;
    text->text = std::to_string(price) + " " + label;
    // A balance equal to the price is enough: 50 against 50 shows affordableColor, 49 shows
    // shortColor.
    text->color = Wallet::Balance(balanceKey) < price ? shortColor : affordableColor;
}

// Three outcomes are tested in order: a locked zone gets a warning, a settled one goes straight to
// SelectLevel, and only an open, unpaid zone shows prices.
void NewLevelController::OpenLevelPanel() {
    GameConfiguration::PlayButtonSound();
    if (!Exists(current)) return;
    if (!IsOpen(current)) {
        ShowWarning("This Zone Is Locked");
        return;
    }
    if (CanStart(current)) {
        SelectLevel();
        return;
    }
    const Zones_Levels& zone = levelList[current];
    // The prices and their colours are worked out at each opening, so they follow the balances of
    // that moment.
    ShowPrice(cashTxt, "cash", zone.cash_Needed, Keys::gameCashKey);
    ShowPrice(travelpointTxt, "travel points", zone.travelpoints_Needed, Keys::playerTravelPoints);
    ShowPrice(goldTxt, "gold", zone.gold_Needed, Keys::gameGoldKey);
    // Clears a warning left by an earlier refused payment.
    SetText(warningTxt, "");
    if (pricePanel) pricePanel->SetActive(true);
}

void NewLevelController::PurchaseTime(bool isGold) {
    GameConfiguration::PlayButtonSound();
    if (!Exists(current)) return;
    // A locked zone is refused before any price is looked at; a settled one is never paid twice.
    if (!IsOpen(current)) return ShowWarning("This Zone Is Locked");
    if (CanStart(current)) return SelectLevel();
    const Zones_Levels& zone = levelList[current];
    // The zone number is copied and captured by value, so the grant goes to the zone that was
    // priced and does not depend on `current`.
    const int paidZone = current;
    const auto grant = [paidZone] { ZoneEntryPass::Grant(paidZone); };
    if (isGold) {
        if (!Wallet::Purchase({{Keys::gameGoldKey, zone.gold_Needed}}, grant)) return ShowWarning("Not Enough Gold");
    } else {
        // These two checks exist to name the balance that is short, with cash reported first.
        // Purchase still decides, and its own refusal stops the start as well.
        if (Wallet::Balance(Keys::gameCashKey) < zone.cash_Needed) return ShowWarning("Not Enough Cash");
        if (Wallet::Balance(Keys::playerTravelPoints) < zone.travelpoints_Needed)
            return ShowWarning("Not Enough Travel Points");
        // Both costs go into one Purchase call with a single grant, so the entry is bought as one
        // deal and not as two separate payments.
        if (!Wallet::Purchase(
                {{Keys::gameCashKey, zone.cash_Needed}, {Keys::playerTravelPoints, zone.travelpoints_Needed}}, grant))
            return ShowWarning("Not Enough Cash");
    }
    SelectLevel();
}

void NewLevelController::SelectLevel() {
    // Checked again because this method can also be called directly as an op, without passing
    // through OpenLevelPanel or PurchaseTime. It also rejects a `current` of -1.
    if (!CanStart(current)) {
        log().warning("NewLevelController: zone " + std::to_string(current) + " is not open to a start");
        return;
    }
    // The zone is stored before LevelSelect is called, so the screen change happens with
    // current_zone already set.
    Keys::SetIntegerGameKeyValue(Keys::currentZone, current);
    Report("Level_" + std::to_string(NextLevelOf(current)));
    if (pricePanel) pricePanel->SetActive(false);
    if (UIManager::HasInstance()) UIManager::Instance()->LevelSelect();
}

void NewLevelController::Fields(engine::FieldVisitor& v) {
    v.field("max_Levels", max_Levels);
    v.field("current", current);
    v.field("unselectedButtonScale", unselectedButtonScale);
    v.field("selectedButtonScale", selectedButtonScale);
    v.field("sidePanel", sidePanel);
    v.field("sidePanelTxt", sidePanelTxt);
    v.field("sidePanelHolder", sidePanelHolder);
    v.field("sidePanelCompletionText", sidePanelCompletionText);
    v.field("sidePanelCompletionFill", sidePanelCompletionFill);
    v.field("nextLevelTxt", nextLevelTxt);
    v.field("entryTxt", entryTxt);
    v.field("lockedSidePanel", lockedSidePanel);
    v.field("levelRequirement", levelRequirement);
    v.field("pricePanel", pricePanel);
    v.field("goldTxt", goldTxt);
    v.field("cashTxt", cashTxt);
    v.field("travelpointTxt", travelpointTxt);
    v.field("warningTxt", warningTxt);
    v.field("affordableColor", affordableColor);
    v.field("shortColor", shortColor);
    // These ops bind the panel's actions by name, so renaming a string here breaks whatever refers
    // to it.
    v.op("OpenSidePanel", this, &NewLevelController::OpenSidePanel);
    v.op("CloseSidePanel", this, &NewLevelController::CloseSidePanel);
    v.op("OpenLevelPanel", this, &NewLevelController::OpenLevelPanel);
    v.op("PurchaseTime", this, &NewLevelController::PurchaseTime);
    v.op("SelectLevel", this, &NewLevelController::SelectLevel);
}

}  // namespace game
