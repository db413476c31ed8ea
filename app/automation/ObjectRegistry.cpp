/*
 * Resolves ids to objects, asking the record of known ids first and the world second.
 */
#include "app/automation/ObjectRegistry.h"

#include "engine/core/World.h"

namespace app {

uint64_t ObjectRegistry::remember(engine::GameObject& object) {
    uint64_t id = object.instanceId();
    // try_emplace keeps an existing entry, so remembering an object again is harmless.
    known_.try_emplace(id, &object);
    return id;
}

ObjectRegistry::Lookup ObjectRegistry::lookup(uint64_t id, engine::GameObject*& outObject) {
    outObject = nullptr;
    if (auto it = known_.find(id); it != known_.end()) {
        engine::GameObject* object = it->second.get();
        // A known id answers here and does not fall through to the world lookup.
        if (!object || object->isDestroyed()) return Lookup::Gone;
        outObject = object;
        return Lookup::Live;
    }
    if (engine::GameObject* object = world_.FindById(id)) {
        remember(*object);
        outObject = object;
        return Lookup::Live;
    }
    return Lookup::Unknown;
}

}  // namespace app
