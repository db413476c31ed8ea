/*
 * Finds a mesh by hash in a small vector ordered by last use, or builds and stores it, with one
 * mutex held throughout.
 */
#include "engine/nav/NavMeshCache.h"

#include <algorithm>

namespace engine {

NavMeshCache& NavMeshCache::shared() {
    static NavMeshCache cache;
    return cache;
}

NavMeshBuildResult NavMeshCache::Get(const NavMeshGeometry& geometry, const NavMeshSettings& settings, bool* outBuilt) {
    const uint64_t hash = geometry.hash(settings);
    std::lock_guard lock(mutex_);
    if (outBuilt) *outBuilt = false;
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.hash == hash; });
    if (it != entries_.end()) {
        // Moving the hit to the back keeps the least recently used entry in front, where a full
        // cache erases.
        std::rotate(it, it + 1, entries_.end());
        return {entries_.back().mesh, {}};
    }
    NavMeshBuildResult built = NavMeshBuilder::Build(geometry, settings);
    if (outBuilt) *outBuilt = true;
    // A failure is not stored, so the same input is built again at the next request.
    if (!built) return built;
    if (entries_.size() == kCapacity) entries_.erase(entries_.begin());
    entries_.push_back({hash, built.mesh});
    return built;
}

void NavMeshCache::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
