/*
 * Plays the sound manager's rank-up clip through this object's own audio source when PlayRankSound
 * is called.
 */
#include "game/gameplay/AnimationSounds.h"

#include "engine/audio/AudioSource.h"
#include "game/core/SoundManager.h"

namespace game {

void AnimationSounds::PlayRankSound() {
    SoundManager* sound = SoundManager::instance.get();
    // Looked up on each event, so no reference is kept between calls.
    auto* source = GetComponent<engine::AudioSource>();
    if (sound && source && sound->rankSound) source->PlayOneShot(sound->rankSound);
}

void AnimationSounds::Fields(engine::FieldVisitor& v) { v.op("PlayRankSound", this, &AnimationSounds::PlayRankSound); }

}  // namespace game
