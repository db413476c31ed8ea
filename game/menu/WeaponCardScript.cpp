/*
 * Shows one weapon profile on a card and passes it to the selection panel on a tap. Name, picture
 * and number are written once in Start, while the locked and equipped marks are set again each
 * frame, so a change to the profile's flags shows without a call to the card.
 */
#include "game/menu/WeaponCardScript.h"

#include <string>

#include "game/core/GameConfiguration.h"
#include "game/economy/WeaponProfile.h"
#include "game/menu/NewWeaponSelection.h"
#include "game/weapons/parts/WeaponProfileField.h"

namespace game {

void WeaponCardScript::Awake() {
    if (!cardButton) cardButton = GetComponent<engine::Button>();
    if (cardButton) cardButton->onClick.AddListener([this] { OnClickCard(); });
}

void WeaponCardScript::Start() {
    if (!profile) return;
    profile->LoadStatValues();
    if (weaponName) weaponName->text = profile->weaponName;
    // A profile without a picture leaves the image's present sprite in place.
    if (weaponImage && profile->weaponImage) weaponImage->sprite = profile->weaponImage;
    // Indices start at 0, so the first weapon reads "1".
    if (weaponNumber) weaponNumber->text = std::to_string(profile->weaponIndex + 1);
}

void WeaponCardScript::Update() {
    if (!profile) return;
    if (lockedMark) lockedMark->SetActive(!profile->isUnlocked);
    // An equipped flag on a locked weapon shows no mark, so the two marks never appear together.
    if (equippedMark) equippedMark->SetActive(profile->isUnlocked && profile->isEquipped);
}

void WeaponCardScript::OnClickCard() {
    GameConfiguration::PlayButtonSound();
    // Without a panel the tap only plays its sound.
    if (NewWeaponSelection* panel = NewWeaponSelection::instance.get()) panel->SelectWeapon(profile);
}

void WeaponCardScript::Fields(engine::FieldVisitor& v) {
    v.field("profile", profile);
    v.field("weaponName", weaponName);
    v.field("weaponImage", weaponImage);
    v.field("weaponNumber", weaponNumber);
    v.field("cardButton", cardButton);
    v.field("lockedMark", lockedMark);
    v.field("equippedMark", equippedMark);
    v.op("OnClickCard", this, &WeaponCardScript::OnClickCard);
}

}  // namespace game
