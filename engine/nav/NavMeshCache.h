#pragma once
// Built meshes by the hash of what they were built from, so loading the same level again — in
// this world or any other of the process — reuses its mesh instead of building it anew. A mesh
// does not change once built, so worlds share it; its query keeps scratch state, so the worlds
// sharing one step on one thread at a time (as every world of the game does).
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/nav/NavMeshBuilder.h"

namespace engine {

class NavMeshCache {
public:
    /// Meshes kept; the least recently used goes first.
    static constexpr std::size_t kCapacity = 8;

    /// The process-wide cache every navigation system uses (safe from any thread).
    static NavMeshCache& shared();

    /// The mesh for this geometry and these settings, built only when not cached;
    /// `outBuilt` tells whether Recast ran for it.
    NavMeshBuildResult Get(const NavMeshGeometry& geometry, const NavMeshSettings& settings, bool* outBuilt = nullptr);
    /// Forgets every mesh (worlds keep the ones they hold).
    void Clear();

private:
    struct Entry {
        uint64_t hash;
        std::shared_ptr<NavMesh> mesh;
    };
    std::mutex mutex_;
    std::vector<Entry> entries_;  // most recently used last
};

}  // namespace engine
