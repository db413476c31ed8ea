/*
 * Makes one picture of the profile row selectable. A click, or a match with the stored choice in
 * Start, hands the icon's sprite and index to the owning UIProfile. The icon does not tick itself
 * on a click; ShowTick has to be called for that.
 */
#include "game/menu/ItemProfileIcon.h"

#include "engine/ui/Image.h"
#include "game/core/GameConfiguration.h"
#include "game/menu/UIProfile.h"

namespace game {

void ItemProfileIcon::Awake() {
    btnIcon = GetComponent<engine::Button>();
    if (transform().childCount() > 0) tick = &transform().children().front()->gameObject();
    if (btnIcon) btnIcon->onClick.AddListener([this] { OnIcon(); });
}

// The owner is stored before enabling because Start needs it to compare the stored icon with this
// index.
void ItemProfileIcon::SetReady(UIProfile* owner) {
    uiProfile = owner;
    setEnabled(true);
}

void ItemProfileIcon::Start() {
    if (uiProfile && uiProfile->StoredIcon() == index) uiProfile->ChangeIcon(picture(), index);
}

void ItemProfileIcon::OnIcon() {
    GameConfiguration::PlayButtonSound();
    if (uiProfile) uiProfile->ChangeIcon(picture(), index);
}

// Without an Image component the result is an empty sprite, which ChangeIcon then receives.
engine::Sprite ItemProfileIcon::picture() const {
    if (auto* image = GetComponent<engine::Image>()) return image->sprite;
    return {};
}

void ItemProfileIcon::ShowTick(bool shown) {
    if (tick) tick->SetActive(shown);
}

void ItemProfileIcon::Fields(engine::FieldVisitor& v) {
    v.field("index", index);
    v.field("btnIcon", btnIcon);
    v.field("tick", tick);
    v.field("uiProfile", uiProfile);
    v.op("OnIcon", this, &ItemProfileIcon::OnIcon);
}

}  // namespace game
