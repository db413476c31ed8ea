/*
 * Shows the player's name, picture, level and balances from the key store, and opens the store or
 * profile from its buttons. Start runs Init for the first time; after that LateUpdate runs it
 * again whenever the store's revision differs from the one last seen. Init hands new balances to
 * the two count animations, which Update advances each frame. shown_ separates the first fill,
 * which counts from zero, from later refreshes, which count on from the figure already there.
 */
#include "game/menu/UITopBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/PlatformService.h"
#include "engine/store/KeyStore.h"
#include "game/core/DevelopmentControls.h"
#include "game/core/GameConfiguration.h"
#include "game/economy/Wallet.h"
#include "game/menu/LevelProgress.h"
#include "game/menu/PlayerName.h"
#include "game/menu/UIManager.h"
#include "game/menu/UIProfile.h"
#include "game/menu/UIStore.h"

namespace game {

namespace {
using Keys = GameConfiguration;

constexpr int kDevelopmentCountFrom = 300;

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

void UITopBar::Awake() {
    // 1 and 2 are the cash and gold positions in the store's catalogue, as UIStore::GotoCategory
    // takes them.
    if (btn_Cash) btn_Cash->onClick.AddListener([this] { OnStore(1); });
    if (btn_Gold) btn_Gold->onClick.AddListener([this] { OnStore(2); });
    if (btn_UserProfile) btn_UserProfile->onClick.AddListener([this] { OnProfile(); });
}

void UITopBar::Start() {
    // The first bar to start keeps the place; a later one takes it only if the handle has become
    // empty.
    if (!Instance) Instance = this;
    Init();
}

void UITopBar::Init() {
    SetText(txt_UserName, PlayerName::Stored());
    InitProfilePic();
    ShowLevel();
    ShowBalance(cashCount, txt_UserCashInHand, Wallet::Balance(Keys::gameCashKey));
    ShowBalance(goldCount, txt_UserGoldInHand, Wallet::Balance(Keys::gameGoldKey));
    SetText(txt_Blueprints, std::to_string(Wallet::Balance(Keys::playerBlueprints)));
    SetText(txt_Fragments, std::to_string(Wallet::Balance(Keys::playerFragments)));
    x = Wallet::Balance(Keys::gameGoldKey);
    log().info("cash= " + std::to_string(Wallet::Balance(Keys::gameCashKey)));
    // Read after everything above, so a store write made during Init does not by itself cause
    // another Init in LateUpdate.
    seenRevision_ = store().revision();
    // Set last, because ShowBalance above must still see false on the first run to count from
    // zero.
    shown_ = true;
}

// Restarts a count only when the target or the text changes, so refreshes caused by other keys
// leave a running count alone. If a count from 100 to 200 has tempValue 150 when the balance
// becomes 300, the new one runs from 150 to 300; had it finished, it would start from 200.
void UITopBar::ShowBalance(CountAnimation& count, const engine::Handle<engine::Text>& text, int balance) {
    // Already there, or counting there.
    if (shown_ && count.targetValue == balance && count.txtComponent == text) return;
    // The first figure of a visit counts up from nothing.
    const int from = !shown_ ? 0 : count.isAnimating ? count.tempValue : count.targetValue;
    count.Start(from, balance, text);
}

void UITopBar::ShowLevel() {
    const float xp = static_cast<float>(Keys::GetIntegerGameKeyValue(Keys::gamePlayerXPKey));
    const LevelProgress progress = LevelProgress::Of(profile, xp);
    SetText(txt_UserLevelValue, "Level " + std::to_string(progress.level));
    if (img_LevelBar) img_LevelBar->setFillAmount(progress.fill);
    levelMaxValue = static_cast<float>(progress.nextLevelXP);
    // XP below the level's own threshold is raised to it, so the slider's value does not fall
    // under its minimum. With levelXP 100, nextLevelXP 250 and 175 XP, the range is 100 to 250 and
    // the value 175. At the last level, with nextLevelXP 250, the range is 249 to 250 and the
    // value 250.
    levelCurrentValue = progress.maxLevel ? levelMaxValue : std::max(xp, static_cast<float>(progress.levelXP));
    if (scroll_bar) {
        // At the last level the bar stays full: its range ends at the XP it shows.
        const float low = progress.maxLevel ? levelMaxValue - 1 : static_cast<float>(progress.levelXP);
        // The range is set before the value, so the new value is not held against the previous
        // level's limits.
        scroll_bar->setMinValue(low);
        scroll_bar->setMaxValue(levelMaxValue);
        scroll_bar->SetValueWithoutNotify(levelCurrentValue);
    }
    SetText(txt_maxXP, progress.maxLevel ? std::string("/MAX") : "/" + std::to_string(progress.nextLevelXP) + "XP");
    // The cast drops the decimals that std::to_string would print for a float.
    SetText(txt_currentXP, std::to_string(static_cast<long long>(xp)));
}

void UITopBar::UpdateValue(int curVal, int tarVal, engine::Handle<engine::Text> txtCom) {
    // Any text other than the gold one runs on cashCount and replaces the cash count in progress.
    // The comparison has to come before the handle is moved away.
    CountAnimation& count = txtCom == txt_UserGoldInHand ? goldCount : cashCount;
    count.Start(curVal, tarVal, std::move(txtCom));
}

bool UITopBar::IsApproximately(int a, int b, float tolerance) {
    // Subtracting as double avoids integer overflow for values far apart. The comparison is
    // strict, so a tolerance of 0 gives false even for equal numbers.
    return std::abs(static_cast<double>(a) - b) < tolerance;
}

void UITopBar::Update() {
    if (DevelopmentControls::Enabled() && input().GetKeyDown(engine::KeyCode::X)) GrantDevelopmentExperience();
    // Unscaled time keeps the figures counting while game time is slowed or stopped.
    cashCount.Step(time().unscaledDeltaTime, offset);
    goldCount.Step(time().unscaledDeltaTime, offset);
}

void UITopBar::GrantDevelopmentExperience() {
    Keys::SetVariableIntegerGameKeyValue(Keys::gamePlayerXPKey, random().range(3, 13));
    // Started before Init on purpose: ShowBalance then finds this target and text already set and
    // leaves the count from 300 running.
    cashCount.Start(kDevelopmentCountFrom, Wallet::Balance(Keys::gameCashKey), txt_UserCashInHand);
    Init();
}

void UITopBar::LateUpdate() {
    // Checking once at the end of the frame turns several store writes into a single refresh.
    // Before Start has filled the bar, changes are left for that first Init.
    if (shown_ && store().revision() != seenRevision_) Init();
}

void UITopBar::OnStore(int index) {
    Keys::PlayButtonSound();
    if (!UIManager::HasInstance()) return;
    UIManager* manager = UIManager::Instance();
    // Stored before the screen changes, so the manager already holds the requested category during
    // the switch.
    manager->storeCategory = index;
    if (manager->GetActiveScreenType() != UIScreenType::Store) manager->GoToScreen(UIScreenType::Store);
    // Called even when the store is already open, so the gold button can switch it from cash to
    // gold. GotoCategory builds the store itself if its Start has not run yet.
    if (auto* store = world().FindObjectOfType<UIStore>(true)) store->GotoCategory(index);
}

void UITopBar::OnProfile() {
    Keys::PlayButtonSound();
    // Refreshes the profile screen's contents before it is brought up.
    if (auto* screen = world().FindObjectOfType<UIProfile>()) screen->Init();
    if (UIManager::HasInstance()) UIManager::Instance()->GoToScreen(UIScreenType::UserProfile);
}

void UITopBar::OnBack() {
    if (!UIManager::HasInstance()) return;
    UIManager* manager = UIManager::Instance();
    if (manager->GetActiveScreenType() != UIScreenType::Main) {
        manager->GoBack();
        return;
    }
    // The callback captures the world and not the bar, so quitting does not depend on this
    // component still existing when "Yes" is pressed. The world itself must outlive the popup.
    engine::World* w = &world();
    manager->ShowPopup(UIPopupType::TwoButtonPopup, "Message", "Are you sure! \n You want to quit from game?",
                       {{"Yes",
                         [w] {
                             if (UIManager::HasInstance()) UIManager::Instance()->DismissPopup();
                             w->system<engine::PlatformService>().Quit();
                         }},
                        {"No", [] {
                             if (UIManager::HasInstance()) UIManager::Instance()->DismissPopup();
                         }}});
}

engine::Sprite UITopBar::GetProfilePic(int index) const {
    // Must come before the clamp, whose upper bound would be -1 for an empty list, and std::clamp
    // requires the low bound not to exceed the high one. With 5 pictures, index 9 gives picture 4
    // and -2 gives picture 0.
    if (profilePics.empty()) return {};
    return profilePics[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(profilePics.size()) - 1))];
}

void UITopBar::InitProfilePic() {
    // Without any pictures the image keeps the sprite it already has.
    if (img_ProfilePic && !profilePics.empty())
        img_ProfilePic->sprite = GetProfilePic(Keys::GetIntegerGameKeyValue(Keys::userProfileIcon));
}

void UITopBar::Fields(engine::FieldVisitor& v) {
    v.field("btn_UserProfile", btn_UserProfile);
    v.field("btn_Cash", btn_Cash);
    v.field("btn_Gold", btn_Gold);
    v.field("img_LevelBar", img_LevelBar);
    v.field("img_ProfilePic", img_ProfilePic);
    v.field("txt_UserLevelValue", txt_UserLevelValue);
    v.field("txt_UserName", txt_UserName);
    v.field("txt_Fragments", txt_Fragments);
    v.field("txt_Blueprints", txt_Blueprints);
    v.field("txt_UserCashInHand", txt_UserCashInHand);
    v.field("txt_UserGoldInHand", txt_UserGoldInHand);
    v.field("txt_maxXP", txt_maxXP);
    v.field("txt_currentXP", txt_currentXP);
    v.field("scroll_bar", scroll_bar);
    v.field("x", x);
    v.field("offset", offset);
    v.field("levelMaxValue", levelMaxValue);
    v.field("levelCurrentValue", levelCurrentValue);
    v.op("Init", this, &UITopBar::Init);
    v.op("UpdateValue", this, &UITopBar::UpdateValue);
    v.op("OnStore", this, &UITopBar::OnStore);
    v.op("OnProfile", this, &UITopBar::OnProfile);
    v.op("OnBack", this, &UITopBar::OnBack);
    v.op("InitProfilePic", this, &UITopBar::InitProfilePic);
    v.op("GrantDevelopmentExperience", this, &UITopBar::GrantDevelopmentExperience);
}

}  // namespace game
