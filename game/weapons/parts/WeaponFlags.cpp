/*
 * Passes the weapon's state flags to a field visitor, each paired with its listed name.
 */
#include "game/weapons/parts/WeaponFlags.h"

namespace game {

void WeaponFlags::Fields(engine::FieldVisitor& v) {
    v.field("canaim", canaim);
    v.field("canfire", canfire);
    v.field("canreload", canreload);
    v.field("retract", retract);
    v.field("isreloading", isreloading);
}

}  // namespace game
