#pragma once
// The five state flags every weapon controller keeps (see the controllers' headers for who
// sets them when). Listed in a controller's field table under their own names.
#include "engine/core/FieldVisitor.h"

namespace game {

struct WeaponFlags {
    /// Aiming allowed.
    bool canaim = true;
    /// Firing allowed; the pose step clears it while running or lowered.
    bool canfire = true;
    /// Reloading allowed; cleared while an empty weapon clicks.
    bool canreload = true;
    /// True exactly while a grenade or melee routine runs.
    bool retract = false;
    /// True exactly while a reload routine runs.
    bool isreloading = false;

    void Fields(engine::FieldVisitor& v);
};

}  // namespace game
