#pragma once
// The grenade and melee arms of a weapon: children that are inactive while idle and switched on
// for one throw or swing. A missing arm is skipped (the action then ends at once).
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

struct WeaponFlags;

struct WeaponArms {
    engine::Handle<engine::GameObject> grenadethrower;
    engine::Handle<engine::GameObject> meleeweapon;

    /// The grenade throw: lowered, the grenade arm on with "throwstuff" broadcast to it, for
    /// the length of the arm's default clip; then raised and the arm off.
    engine::Routine ThrowGrenade(WeaponFlags& ioFlags) const;
    /// The melee swing, the same way with the melee arm and "melee". Either ends at once while
    /// its arm is already active (one action per arm at a time).
    engine::Routine Swing(WeaponFlags& ioFlags) const;
    /// A grenade or melee routine stopped by holstering the weapon would leave it lowered for
    /// good (`retract` set, no routine left to clear it): the draw clears it and puts both
    /// arms away.
    void PutAway(WeaponFlags& ioFlags) const;

private:
    engine::Routine UseArm(engine::Handle<engine::GameObject> arm, const char* message, WeaponFlags& ioFlags) const;
};

}  // namespace game
