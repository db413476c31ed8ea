#include "engine/render/IndexedMesh.h"

#include <map>
#include <tuple>

namespace engine {

IndexedMesh IndexCorners(const std::vector<MeshVertex>& corners) {
    IndexedMesh out;
    out.indices.reserve(corners.size());
    // Exact equality: the corners a builder emits for one shared vertex are bit-identical.
    using Key = std::tuple<float, float, float, float, float, float>;
    std::map<Key, std::uint32_t> seen;
    for (const MeshVertex& v : corners) {
        const Key key{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z};
        auto [it, added] = seen.try_emplace(key, static_cast<std::uint32_t>(out.vertices.size()));
        if (added) out.vertices.push_back(v);
        out.indices.push_back(it->second);
    }
    return out;
}

}  // namespace engine
