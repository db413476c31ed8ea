#pragma once
// The ids the automation server has handed out (GameObject::instanceId), each with a weak
// handle, so a request can tell an object that never existed (not_found) from one that existed
// and is gone (stale_object). An object counts as gone from the moment World::Destroy marks it.
#include <cstdint>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class World;
}

namespace app {

class ObjectRegistry {
public:
    explicit ObjectRegistry(engine::World& world) : world_(world) {}

    /// Remembers the object and returns its id for replies.
    uint64_t remember(engine::GameObject& object);

    enum class Lookup { Live, Gone, Unknown };
    /// Live: `outObject` is set. An id not handed out yet but naming a live object of the world
    /// is Live too (and remembered from then on).
    Lookup lookup(uint64_t id, engine::GameObject*& outObject);

private:
    engine::World& world_;
    std::unordered_map<uint64_t, engine::Handle<engine::GameObject>> known_;
};

}  // namespace app
