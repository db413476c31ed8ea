/*
 * Runs a grenade throw or melee swing as one timed routine that differs only in the arm and the
 * message. The routine lowers the weapon through the shared flags, shows the arm, waits for its
 * clip and then restores the flags. PutAway does the clearing for a routine that was stopped
 * during the wait.
 */
#include "game/weapons/parts/WeaponArms.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/GameObject.h"
#include "game/weapons/parts/WeaponFlags.h"

namespace game {

engine::Routine WeaponArms::ThrowGrenade(WeaponFlags& ioFlags) const {
    return UseArm(grenadethrower, "throwstuff", ioFlags);
}

engine::Routine WeaponArms::Swing(WeaponFlags& ioFlags) const { return UseArm(meleeweapon, "melee", ioFlags); }

engine::Routine WeaponArms::UseArm(engine::Handle<engine::GameObject> arm, const char* message,
                                   WeaponFlags& ioFlags) const {
    engine::GameObject* go = arm.get();
    // One action per arm at a time: an arm still out is busy.
    if (go && go->activeInHierarchy()) co_return;
    ioFlags.retract = true;
    ioFlags.canfire = false;
    // Stays 0 without an arm, animation or clip, so the flags are still restored after a zero
    // wait.
    float length = 0;
    if (go) {
        go->SetActive(true);
        go->BroadcastMessage(message);
        if (auto* animation = go->GetComponent<engine::LegacyAnimation>(); animation && animation->clip)
            length = animation->clip->length;
    }
    co_await engine::Wait::Seconds(length);
    ioFlags.retract = false;
    ioFlags.canaim = true;
    ioFlags.canfire = true;
    // The handle is resolved again because the arm may have been destroyed during the wait.
    if (engine::GameObject* after = arm.get()) after->SetActive(false);
}

void WeaponArms::PutAway(WeaponFlags& ioFlags) const {
    // With no action cut off the arms are left alone; canfire is not restored here but by
    // FinishWeaponDraw.
    if (!ioFlags.retract) return;
    ioFlags.retract = false;
    if (grenadethrower) grenadethrower->SetActive(false);
    if (meleeweapon) meleeweapon->SetActive(false);
}

}  // namespace game
