#pragma once
// Scenes by build index and name. A scene is a builder function; loading one destroys every
// object of the loaded scene (not those marked to survive scene changes) and runs the builder
// inside one build, so all of its Awakes run before any Start.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

/// The persistent scene of objects that survive scene changes.
inline constexpr int kPersistentScene = -1;

struct SceneInfo {
    int index = -1;
    std::string name;
    std::function<void(World&)> build;
};

/// A background load: progress rises to 0.9 over a few frames and waits there until
/// allowSceneActivation is set; the scene is then activated at the end of that frame.
/// An immediate load requested meanwhile ends it: it is done, superseded, and its scene is
/// never activated (whoever was to allow the activation may be gone with the old scene).
struct AsyncOperation {
    int sceneIndex = -1;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    bool superseded = false;
};

}  // namespace engine
