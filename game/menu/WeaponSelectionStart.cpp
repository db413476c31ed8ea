/*
 * Each time it is enabled, loads the start profile's stored stats and then selects that weapon in
 * the panel; without a panel only the loading happens.
 */
#include "game/menu/WeaponSelectionStart.h"

#include "game/economy/WeaponProfile.h"
#include "game/menu/NewWeaponSelection.h"
#include "game/weapons/parts/WeaponProfileField.h"

namespace game {

void WeaponSelectionStart::OnEnable() {
    if (!startProfile) return;
    startProfile->LoadStatValues();
    if (NewWeaponSelection* panel = NewWeaponSelection::instance.get()) panel->SelectWeapon(startProfile);
}

void WeaponSelectionStart::Fields(engine::FieldVisitor& v) { v.field("startProfile", startProfile); }

}  // namespace game
