#pragma once
// A template: a named factory that builds an object tree with its components and authored
// values. Instantiating one runs the factory inside a build, so every Awake sees the authored
// values. An empty Prefab instantiates nothing.
#include <functional>
#include <string>

namespace engine {

class GameObject;
class World;

struct Prefab {
    std::string name;
    std::function<GameObject&(World&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
