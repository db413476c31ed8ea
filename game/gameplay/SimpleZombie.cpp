/*
 * Turns an attack's hit event into damage on the player, with the amount read from the zombie's
 * own DamageManager.
 */
#include "game/gameplay/SimpleZombie.h"

#include "engine/core/World.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/ZombieAttackSound.h"
#include "game/gameplay/playercontroller.h"

namespace game {

void SimpleZombie::Start() { dm = GetComponent<DamageManager>(); }

void SimpleZombie::PlayerDamage() {
    // Without a player or damage component the blow does nothing, yet the sound still plays.
    if (playercontroller* player = playercontroller::instance.get(); player && dm)
        player->ApplyDamage1(dm->damage, false);
    PlayZombieAttackSound(*this);
}

void SimpleZombie::Fields(engine::FieldVisitor& v) {
    v.field("dm", dm);
    v.op("PlayerDamage", this, &SimpleZombie::PlayerDamage);
}

}  // namespace game
