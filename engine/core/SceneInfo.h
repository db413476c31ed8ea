#pragma once
// A scene as the world registers it: build index, name and builder. Loading one destroys every
// object of the loaded scene (not those marked to survive scene changes) and runs the builder
// inside one build, so all of its Awakes run before any Start.
#include <functional>
#include <string>

namespace engine {

class World;

/// The persistent scene of objects that survive scene changes.
inline constexpr int kPersistentScene = -1;

struct SceneInfo {
    int index = -1;
    std::string name;
    std::function<void(World&)> build;
};

}  // namespace engine
