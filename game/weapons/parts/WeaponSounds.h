#pragma once
// The handling sounds every weapon controller has: the source that plays the draw, reload,
// pump and empty sounds, and the clips all six share. Missing sources are skipped.
#include "engine/audio/AudioClip.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class Random;
}  // namespace engine

namespace game {

struct WeaponFlags;

struct WeaponSounds {
    /// Plays the ready, reload and empty sounds.
    engine::Handle<engine::AudioSource> myAudioSource;
    /// Dry-fire click, shot, weapon drawn.
    engine::ClipRef emptySound;
    engine::ClipRef fireSound;
    engine::ClipRef readySound;

    /// Silences the handling source.
    void Stop() const;
    /// Sets `clip` as the source's clip, no loop, volume 1, and plays it.
    void PlayHandling(const engine::ClipRef& clip) const;
    /// The empty-weapon rule with both counts at 0: firing and reloading are refused; while
    /// fire is held the click plays as a one-shot whenever the source is silent (never over
    /// another of its sounds). Reloading is allowed again once fire is released, and also
    /// while the click sounds unless `holdBlocksReload` (the belt-fed weapon keeps it refused
    /// for as long as fire is held).
    void EmptyWeapon(WeaponFlags& ioFlags, bool fireHeld, bool holdBlocksReload) const;

    void Fields(engine::FieldVisitor& v);
};

/// The shot sound: `clip` becomes `source`'s clip at pitch `basePitch` + `pitchRange` × a
/// uniform value of [0, 1], and plays. No source is skipped (no draw either).
void PlayShot(engine::AudioSource* source, const engine::ClipRef& clip, engine::Random& random, float basePitch,
              float pitchRange);

}  // namespace game
