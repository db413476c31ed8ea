/*
 * Spends a grenade at once and releases it after a delay, in a routine started by throwstuff().
 * The player and its selector are looked up when a throw first needs them and then kept; the
 * grenade count lives in the selector.
 */
#include "game/weapons/throwgrenade.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/parts/WeaponSounds.h"
#include "game/weapons/weaponselector.h"

namespace game {

void throwgrenade::Awake() { myanimation = GetComponent<engine::LegacyAnimation>(); }

void throwgrenade::throwstuff() {
    if (!player) player = world().Find("playerController");
    if (!inventory && player) inventory = player->GetComponent<weaponselector>();
    // Without an animation component, nothing but the grenade count limits how fast throws follow
    // each other.
    if ((myanimation && myanimation->isPlaying()) || !inventory || inventory->grenade < 1) return;
    inventory->grenade -= 1;
    StartCoroutine(Throw(ejectdelay));
    PlayShot(myAudioSource.get(), throwSound, random(), 0.9f, 0.1f);
    if (myanimation) myanimation->Play("throwAnim");
}

engine::Routine throwgrenade::Throw(float waitTime) {
    co_await engine::Wait::Seconds(waitTime);
    if (!projectile) co_return;
    // Position and rotation are read after the wait, so the grenade leaves from where the arm is
    // at release.
    engine::GameObject* thrown = world().Instantiate(projectile, transform().position(), transform().rotation());
    // The force is in the grenade's own axes; the default 200 gives (0, 50, 200), about 14 degrees
    // above forward.
    if (auto* body = thrown ? thrown->GetComponent<engine::Rigidbody>() : nullptr)
        body->AddRelativeForce(engine::Vector3(0, throwforce * 0.25f, throwforce));
}

void throwgrenade::Fields(engine::FieldVisitor& v) {
    v.field("throwforce", throwforce);
    v.field("ejectdelay", ejectdelay);
    v.field("lastLaunch", lastLaunch);
    v.field("projectile", projectile);
    v.field("throwSound", throwSound);
    v.field("myAudioSource", myAudioSource);
    v.field("player", player);
    v.field("inventory", inventory);
    v.field("myanimation", myanimation);
    v.op("throwstuff", this, &throwgrenade::throwstuff);
}

}  // namespace game
