#pragma once
// What the facade needs from the component on its `Loading` template: a loading screen that
// loads a scene by name or build index and shows the progress (the menu's `Loading` derives
// from this beside engine::Component). The facade finds it on the placed template by type.
#include <string>

namespace game {

class SceneLoadingScreen {
public:
    virtual ~SceneLoadingScreen() = default;
    virtual void LoadScene(std::string SceneName) = 0;
    virtual void LoadScene(int SceneIndex) = 0;
};

}  // namespace game
