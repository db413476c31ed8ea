/*
 * Uses the shared pickup helpers for the search and the trigger checks, and passes a callback that
 * sets one ownership flag in the selector found by Start.
 */
#include "game/weapons/TriggerWeapon.h"

#include <string>

#include "engine/core/Log.h"
#include "game/weapons/parts/PickupTrigger.h"
#include "game/weapons/weaponselector.h"

namespace game {

void TriggerWeapon::Start() { inventory = pickup::FindSelector(*this, player); }

void TriggerWeapon::OnTriggerEnter(engine::Collider& other) {
    pickup::Take(*this, other, inventory, taken_, [this](weaponselector& s) {
        // With 5 entries, 0 to 4 are accepted, while -1 or 5 only logs a warning instead of
        // writing out of bounds.
        if (weaponNumber >= 0 && weaponNumber < static_cast<int>(s.HaveWeapons.size()))
            s.HaveWeapons[weaponNumber] = true;
        else log().warning("TriggerWeapon: no weapon " + std::to_string(weaponNumber) + " in the selector");
    });
}

void TriggerWeapon::Fields(engine::FieldVisitor& v) {
    v.field("weaponNumber", weaponNumber);
    v.field("inventory", inventory);
    v.field("player", player);
}

}  // namespace game
