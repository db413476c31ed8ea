#include "engine/nav/NavMeshCache.h"

#include <algorithm>

namespace engine {

NavMeshBuildResult NavMeshCache::get(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    const uint64_t hash = geometry.hash(settings);
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.hash == hash; });
    if (it != entries_.end()) {
        std::rotate(it, it + 1, entries_.end());
        return {entries_.back().mesh, {}};
    }
    NavMeshBuildResult built = NavMeshBuilder::Build(geometry, settings);
    ++builds_;
    if (!built) return built;
    if (entries_.size() == kCapacity) entries_.erase(entries_.begin());
    entries_.push_back({hash, built.mesh});
    return built;
}

}  // namespace engine
