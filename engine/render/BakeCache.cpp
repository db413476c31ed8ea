/*
 * Looks bakes up by their input's hash and moves each hit to the back, so the front entry is the
 * one to evict.
 */
#include "engine/render/BakeCache.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const BakedScene> BakeCache::get(const LightBakeInput& input) {
    const std::uint64_t hash = input.hash();
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.hash == hash; });
    if (it != entries_.end()) {
        Entry entry = std::move(*it);
        entries_.erase(it);
        entries_.push_back(std::move(entry));
        return entries_.back().scene;
    }
    ++bakes_;
    // Eviction drops only the cache's reference; a caller still holding the scene keeps it alive.
    if (entries_.size() >= kCapacity) entries_.erase(entries_.begin());
    entries_.push_back({hash, BakeStaticLighting(input)});
    return entries_.back().scene;
}

}  // namespace engine
