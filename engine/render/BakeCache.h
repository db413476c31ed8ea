#pragma once
// Baked scenes by the hash of what they were baked from, so loading the same level again (a
// retry, the way back from the menu) reuses its bake instead of baking anew.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/LightBake.h"

namespace engine {

class BakeCache {
public:
    /// Scenes kept; the least recently used goes first.
    static constexpr std::size_t kCapacity = 4;

    /// The bake of `input`, baked only when not cached.
    std::shared_ptr<const BakedScene> get(const LightBakeInput& input);
    /// How many scenes were actually baked.
    int bakes() const { return bakes_; }

private:
    struct Entry {
        std::uint64_t hash;
        std::shared_ptr<const BakedScene> scene;
    };
    std::vector<Entry> entries_;  // most recently used last
    int bakes_ = 0;
};

}  // namespace engine
