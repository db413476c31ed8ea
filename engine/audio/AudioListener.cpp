/*
 * Forwards master volume and pause to the AudioSystem, so the component keeps no copy of either.
 * The static helpers go through World::require(), whereas enabling and disabling register and
 * clear this listener in the component's own world.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

float AudioListener::volume() { return World::require().system<AudioSystem>().masterVolume(); }
void AudioListener::setVolume(float volume) { World::require().system<AudioSystem>().setMasterVolume(volume); }
bool AudioListener::pause() { return World::require().system<AudioSystem>().paused(); }
void AudioListener::setPause(bool paused) { World::require().system<AudioSystem>().setPaused(paused); }

void AudioListener::OnEnable() { world().system<AudioSystem>().setListener(this); }

void AudioListener::OnDisable() {
    if (AudioSystem* audio = world().FindSystem<AudioSystem>()) audio->clearListener(this);
}

}  // namespace engine
