#pragma once
// What the desktop front end does when its window loses focus, beyond releasing the input:
// a level being played pauses, as if the player had pressed pause.
namespace engine {
class World;
}

namespace app {

/// Calls the HUD's ZombieUIManager operation "Pause" when the "Gameplay" scene is up with its HUD, the
/// game is not paused already (time scale above 0) and no result shows (a result panel, the
/// level-up screen or the loot box). Anything else is left as it is. Runs the game's code
/// under a frame's rules, so it may be called between frames (from WindowLoopOptions'
/// onFocusLost). Returns whether the HUD took the call.
bool PauseRunningLevel(engine::World& world);

}  // namespace app
