#pragma once
// A weapon's cartridge counts: the magazine and the reserve outside it.
#include "engine/core/FieldVisitor.h"

namespace game {

struct Magazine {
    /// Reserve cartridges (outside the magazine).
    int ammo = 200;
    /// Cartridges in the magazine.
    int currentammo = 20;
    /// Magazine size, set from `currentammo` at the weapon's first frame.
    int clipSize = 20;

    /// A full magazine from the reserve, or whatever is left of it: `currentammo` becomes
    /// min(`clipSize`, `ammo`) and the reserve loses that many. Cartridges still in the
    /// magazine are discarded. A negative reserve counts as empty and is left as it is.
    void Refill();
    /// One shell from the reserve into the magazine (the shotgun's loading step).
    void LoadOne();
    /// Also true past the size, so loading one at a time always ends.
    bool Full() const { return currentammo >= clipSize; }

    void Fields(engine::FieldVisitor& v);
};

}  // namespace game
