/*
 * Lets the player change the stored name and icon, and has the top bar refreshed after each
 * change. Awake connects the controls, and Start hands this screen to the icons before Init fills
 * in the texts. The key store holds the state: OnNameChanged and ChangeIcon write to it first and
 * refresh the displays afterwards.
 */
#include "game/menu/UIProfile.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "game/core/GameConfiguration.h"
#include "game/menu/ItemProfileIcon.h"
#include "game/menu/LevelProgress.h"
#include "game/menu/PlayerName.h"
#include "game/menu/UIManager.h"
#include "game/menu/UITopBar.h"

namespace game {

namespace {
using Keys = GameConfiguration;

// The action of the message's OK button; the popup stays open unless its action closes it.
void DismissPopup() {
    Keys::PlayButtonSound();
    if (UIManager::HasInstance()) UIManager::Instance()->DismissPopup();
}

void RefreshTopBar() {
    if (UITopBar* bar = UITopBar::Instance.get()) bar->Init();
}
}  // namespace

void UIProfile::Awake() {
    if (btn_Back) btn_Back->onClick.AddListener([this] { OnBack(); });
    if (input_PlayerName) {
        input_PlayerName->characterLimit = static_cast<int>(PlayerName::kMaxLength);
        input_PlayerName->onEndEdit.AddListener([this](const std::string&) { OnNameChanged(); });
    }
}

void UIProfile::Start() {
    for (const engine::Handle<ItemProfileIcon>& icon : itemProfile)
        if (icon) icon->SetReady(this);
    Init();
}

void UIProfile::Init() {
    // The stored name goes into the placeholder, not the text, so it shows while the field is
    // empty; OnNameChanged empties the field for that reason.
    if (input_PlayerName && input_PlayerName->placeholder)
        if (auto* text = input_PlayerName->placeholder->gameObject().GetComponent<engine::Text>())
            text->text = PlayerName::Stored();
    if (txt_userRank) {
        // Without a manager the level is worked out from a default profile; the XP comes from the
        // key store in both cases.
        const PlayerProfile profile = UIManager::HasInstance() ? UIManager::Instance()->playerProf : PlayerProfile{};
        const float xp = static_cast<float>(Keys::GetIntegerGameKeyValue(Keys::gamePlayerXPKey));
        txt_userRank->text = "Level " + std::to_string(LevelProgress::Of(profile, xp).level);
    }
}

void UIProfile::OnNameChanged() {
    if (!input_PlayerName) return;
    const std::string name = PlayerName::Clean(input_PlayerName->text());
    if (name.empty()) {
        if (UIManager::HasInstance())
            UIManager::Instance()->ShowPopup(UIPopupType::OneButtonPopup, "Message",
                                             "User Name can't be empty! Please enter your user name.",
                                             {{"OK", &DismissPopup}});
        // Cleared without notifying, so emptying the field does not set off its listeners.
        input_PlayerName->SetTextWithoutNotify("");
        return;
    }
    // Must come before Init, which reads the stored name back into the placeholder.
    Keys::SetStringGameKeyValue(Keys::gamePlayerNameKey, name);
    input_PlayerName->SetTextWithoutNotify("");
    Init();
    RefreshTopBar();
}

void UIProfile::OnBack() {
    Keys::PlayButtonSound();
    RefreshTopBar();
    if (UIManager::HasInstance()) UIManager::Instance()->GoToScreen(UIScreenType::Main);
}

int UIProfile::StoredIcon() const {
    // With no icons the upper bound would be -1, below the lower bound 0, which std::clamp does
    // not allow. With five icons a stored 9 gives 4 and a stored -3 gives 0.
    if (itemProfile.empty()) return 0;
    return std::clamp(Keys::GetIntegerGameKeyValue(Keys::userProfileIcon), 0, static_cast<int>(itemProfile.size()) - 1);
}

void UIProfile::ChangeIcon(engine::Sprite picture, int index) {
    if (itemProfile.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(itemProfile.size()) - 1);
    if (img_UserProfile) img_UserProfile->sprite = std::move(picture);
    Keys::SetIntegerGameKeyValue(Keys::userProfileIcon, index);
    // All ticks go off before one goes on, so the icon chosen earlier does not keep its tick.
    // Entries may be empty handles, hence the checks.
    for (const engine::Handle<ItemProfileIcon>& icon : itemProfile)
        if (icon) icon->ShowTick(false);
    if (itemProfile[index]) itemProfile[index]->ShowTick(true);
    RefreshTopBar();
}

engine::Sprite UIProfile::GetProfileIcon(int index) const {
    if (itemProfile.empty()) return {};
    // The index is clamped just as in ChangeIcon, so an index outside the row leads both to the
    // same icon.
    const auto& icon =
        itemProfile[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(itemProfile.size()) - 1))];
    return icon ? icon->picture() : engine::Sprite{};
}

void UIProfile::Fields(engine::FieldVisitor& v) {
    v.field("input_PlayerName", input_PlayerName);
    v.field("img_UserProfile", img_UserProfile);
    v.field("btn_Back", btn_Back);
    v.field("txt_userRank", txt_userRank);
    v.field("itemProfile", itemProfile);
    v.op("Init", this, &UIProfile::Init);
    v.op("OnNameChanged", this, &UIProfile::OnNameChanged);
    v.op("OnBack", this, &UIProfile::OnBack);
}

}  // namespace game
