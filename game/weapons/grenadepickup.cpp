/*
 * Leaves finding the selector and handling the trigger to the shared pickup helpers, and supplies
 * only its own effect, one more grenade, as a callback that receives the selector.
 */
#include "game/weapons/grenadepickup.h"

#include "game/weapons/parts/PickupTrigger.h"
#include "game/weapons/weaponselector.h"

namespace game {

void grenadepickup::Start() { inventory = pickup::FindSelector(*this, player); }

void grenadepickup::OnTriggerEnter(engine::Collider& other) {
    pickup::Take(*this, other, inventory, taken_, [](weaponselector& s) { s.grenade += 1; });
}

void grenadepickup::Fields(engine::FieldVisitor& v) {
    v.field("inventory", inventory);
    v.field("player", player);
}

}  // namespace game
