/*
 * Both lookups are made before anything is changed, so a missing source or sound manager leaves
 * the clip already on that source untouched.
 */
#include "game/gameplay/ZombieAttackSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/core/SoundManager.h"

namespace game {

void PlayZombieAttackSound(engine::Component& zombie) {
    engine::AudioSource* source = zombie.GetComponentInParent<engine::AudioSource>();
    SoundManager* sound = SoundManager::instance.get();
    if (!source || !sound) return;
    source->clip = sound->zombieAttack;
    source->loop = false;
    source->Play();
}

}  // namespace game
