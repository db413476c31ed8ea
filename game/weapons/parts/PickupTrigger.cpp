/*
 * Lets a pickup find the player's weapon selector and then hand over its content a single time;
 * the player handle, the selector handle and the taken flag all live in the calling component.
 */
#include "game/weapons/parts/PickupTrigger.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/weapons/weaponselector.h"

namespace game::pickup {

engine::Handle<weaponselector> FindSelector(engine::Component& self, engine::Handle<engine::GameObject>& player) {
    // The object found is stored in the caller's handle, so later calls skip the search by name
    // while it stays valid.
    if (!player) player = self.world().Find("playerController");
    return player ? player->GetComponent<weaponselector>() : nullptr;
}

void Take(engine::Component& self, engine::Collider& other, const engine::Handle<weaponselector>& inventory,
          bool& taken, const std::function<void(weaponselector&)>& give) {
    if (taken || !inventory || !other.gameObject().CompareTag("Player")) return;
    // Set before the callback runs, so a contact raised from within it is already refused.
    taken = true;
    give(*inventory);
    inventory->playSwithSound();
    self.world().Destroy(&self.gameObject());
}

}  // namespace game::pickup
