/*
 * Ties a delayed hide to the object's visibility: showing it schedules `off`, and hiding it by
 * whatever route cancels the call.
 */
#include "game/gameplay/DisableObject.h"

#include "game/core/SoundManager.h"

namespace game {

void DisableObject::OnEnable() {
    // A badge shown again before it hid restarts its delay.
    CancelInvoke("off");
    Invoke("off", time);
}

void DisableObject::OnDisable() { CancelInvoke("off"); }

void DisableObject::off() {
    // Only the delayed hide stops the sound; InstantOff leaves it playing.
    if (auto* sound = SoundManager::instance.get()) sound->StopSound();
    gameObject().SetActive(false);
}

void DisableObject::InstantOff() { gameObject().SetActive(false); }

void DisableObject::Fields(engine::FieldVisitor& v) {
    v.field("time", time);
    v.op("off", this, &DisableObject::off);
    v.op("InstantOff", this, &DisableObject::InstantOff);
}

}  // namespace game
