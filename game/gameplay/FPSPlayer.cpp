/*
 * Passes damage on to the playercontroller on the same object; without one the damage is dropped.
 */
#include "game/gameplay/FPSPlayer.h"

#include "game/gameplay/playercontroller.h"

namespace game {

void FPSPlayer::ApplyDamage(float damage, engine::Transform*, bool) {
    if (auto* body = GetComponent<playercontroller>()) body->ApplyDamage1(damage, false);
}

}  // namespace game
