#pragma once
// The ears of the world, usually on the main camera: 3D sources are heard from its position
// and orientation. The most recently enabled listener is the one used; with none, every source
// plays as plain 2D sound. The master volume and the pause of all audio are the world's audio
// system settings; the static helpers reach them in the current world (World::current()).
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
    ZED_COMPONENT(AudioListener)
public:
    /// Master volume in [0, 1] applied to everything the world plays.
    static float volume();
    static void setVolume(float volume);
    /// While paused every source holds its position (and stays "playing").
    static bool pause();
    static void setPause(bool paused);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
