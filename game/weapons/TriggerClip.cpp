/*
 * Leaves finding the selector and checking the collider to the shared pickup helpers, and supplies
 * just the effect as a callback.
 */
#include "game/weapons/TriggerClip.h"

#include "game/weapons/parts/PickupTrigger.h"
#include "game/weapons/weaponselector.h"

namespace game {

void TriggerClip::Start() { inventory = pickup::FindSelector(*this, player); }

void TriggerClip::OnTriggerEnter(engine::Collider& other) {
    pickup::Take(*this, other, inventory, taken_, [this](weaponselector& s) { s.PickAmmo(weaponNumber, ammo); });
}

// `taken_` is not listed, so a field visitor cannot see or reset it.
void TriggerClip::Fields(engine::FieldVisitor& v) {
    v.field("weaponNumber", weaponNumber);
    v.field("ammo", ammo);
    v.field("inventory", inventory);
    v.field("player", player);
}

}  // namespace game
