#pragma once
// Built meshes by the hash of what they were built from, so loading the same level again
// reuses its mesh instead of building it anew.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/nav/NavMeshBuilder.h"

namespace engine {

class NavMeshCache {
public:
    /// Meshes kept; the least recently used goes first.
    static constexpr std::size_t kCapacity = 8;

    /// The mesh for this geometry and these settings, built only when not cached.
    NavMeshBuildResult get(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
    /// How many meshes Recast actually built.
    int builds() const { return builds_; }

private:
    struct Entry {
        uint64_t hash;
        std::shared_ptr<NavMesh> mesh;
    };
    std::vector<Entry> entries_;  // most recently used last
    int builds_ = 0;
};

}  // namespace engine
