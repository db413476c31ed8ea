/*
 * Moves cartridges from the reserve into the magazine, as a whole refill or singly.
 */
#include "game/weapons/parts/Magazine.h"

#include <algorithm>

namespace game {

void Magazine::Refill() {
    // With clipSize 20 and ammo 7 this gives 7; with ammo -3 the outer max gives 0.
    const int taken = std::max(0, std::min(clipSize, ammo));
    currentammo = taken;
    ammo -= taken;
}

void Magazine::LoadOne() {
    // Neither count is checked here, so the caller makes sure a cartridge is left.
    ammo -= 1;
    currentammo += 1;
}

void Magazine::Fields(engine::FieldVisitor& v) {
    v.field("ammo", ammo);
    v.field("currentammo", currentammo);
    v.field("clipSize", clipSize);
}

}  // namespace game
