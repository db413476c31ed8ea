#pragma once
// A background scene load: progress rises to 0.9 over a few frames and waits there until
// allowSceneActivation is set; the scene is then activated at the end of that frame.
// An immediate load requested meanwhile ends it: it is done, superseded, and its scene is
// never activated (whoever was to allow the activation may be gone with the old scene).

namespace engine {

struct AsyncOperation {
    int sceneIndex = -1;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    bool superseded = false;
};

}  // namespace engine
