/*
 * Plays a weapon's handling and shot sounds and settles what an empty weapon may do. The handling
 * source is shared, and whether it is still playing decides if the empty click may start.
 */
#include "game/weapons/parts/WeaponSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/weapons/parts/WeaponFlags.h"

namespace game {

void WeaponSounds::Stop() const {
    if (myAudioSource) myAudioSource->Stop();
}

void WeaponSounds::PlayHandling(const engine::ClipRef& clip) const {
    engine::AudioSource* source = myAudioSource.get();
    if (!source) return;
    source->clip = clip;
    source->loop = false;
    source->volume = 1;
    source->Play();
}

void WeaponSounds::EmptyWeapon(WeaponFlags& ioFlags, bool fireHeld, bool holdBlocksReload) const {
    ioFlags.canfire = false;
    ioFlags.canreload = false;
    engine::AudioSource* source = myAudioSource.get();
    // Without a source this is false, so the code skips the click and goes on to the reload rule
    // below.
    const bool silent = source && !source->isPlaying();
    if (fireHeld && silent) {
        if (emptySound) source->PlayOneShot(emptySound);
        // Returning here leaves canreload false for this call, even with holdBlocksReload off.
        return;
    }
    if (!fireHeld || !holdBlocksReload) ioFlags.canreload = true;
}

void WeaponSounds::Fields(engine::FieldVisitor& v) {
    v.field("myAudioSource", myAudioSource);
    v.field("emptySound", emptySound);
    v.field("fireSound", fireSound);
    v.field("readySound", readySound);
}

void PlayShot(engine::AudioSource* source, const engine::ClipRef& clip, engine::Random& random, float basePitch,
              float pitchRange) {
    if (!source) return;
    source->clip = clip;
    // With basePitch 0.9 and pitchRange 0.2 the pitch falls between 0.9 and 1.1.
    source->pitch = basePitch + pitchRange * random.value();
    source->Play();
}

}  // namespace game
