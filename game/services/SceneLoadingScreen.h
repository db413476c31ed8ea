#pragma once
// What the facade needs from the component on its `Loading` template: a loading screen that
// loads a scene by name or build index and shows the progress (the menu's `Loading` derives
// from this beside engine::Component). The facade finds it on the placed template by type.
#include <string>

#include "engine/core/Value.h"

namespace game {

class SceneLoadingScreen {
public:
    virtual ~SceneLoadingScreen() = default;
    virtual void LoadScene(std::string SceneName) = 0;
    virtual void LoadScene(int SceneIndex) = 0;
};

/// Reads the argument of a "LoadScene" operation, a scene name or a build index, and calls
/// `byName(std::string)` or `byIndex(int)`; false when it is neither (nothing is called).
template <class ByName, class ByIndex>
bool ForSceneNameOrIndex(const engine::Value& scene, ByName&& byName, ByIndex&& byIndex) {
    int index = 0;
    if (auto name = scene.as<std::string>()) {
        byName(*name);
        return true;
    }
    if (!scene.toInt(index)) return false;
    byIndex(index);
    return true;
}

}  // namespace game
