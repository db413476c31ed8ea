#pragma once
// The sound of a zombie blow, shared by the ordinary and the boss attack events.

namespace engine {
class Component;
}

namespace game {

/// Plays the sound manager's zombieAttack clip once (no loop) as the main clip of the audio
/// source on the component's object or its nearest ancestor that has one; nothing without a
/// source or a sound manager.
void PlayZombieAttackSound(engine::Component& zombie);

}  // namespace game
