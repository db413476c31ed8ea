#pragma once
// The components of one type on active objects of a world, as World::FindObjectsOfType finds
// them, kept until the world's hierarchy changes (World::hierarchyVersion): code that looks
// every frame (the renderer's passes, the menu's key focus) then does not test every component
// of every object each time. A system of the world, so what it keeps goes with the world.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class FoundComponents : public WorldSystem {
public:
    explicit FoundComponents(World& world) : world_(world) {}

    /// Valid until the world's hierarchy next changes.
    template <class T>
    const std::vector<T*>& of() {
        std::unique_ptr<AnyFound>& slot = found_[typeid(T)];
        if (!slot) slot = std::make_unique<Found<T>>();
        auto& found = static_cast<Found<T>&>(*slot);
        if (!found.filled || found.version != world_.hierarchyVersion()) {
            found.items = world_.FindObjectsOfType<T>();
            found.version = world_.hierarchyVersion();
            found.filled = true;
        }
        return found.items;
    }

private:
    struct AnyFound {
        virtual ~AnyFound() = default;
    };
    template <class T>
    struct Found : AnyFound {
        std::vector<T*> items;
        std::uint64_t version = 0;
        bool filled = false;
    };
    World& world_;
    std::unordered_map<std::type_index, std::unique_ptr<AnyFound>> found_;
};

}  // namespace engine
