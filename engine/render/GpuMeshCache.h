#pragma once
// The triangle lists on the GPU, indexed (IndexedMesh.h): one vertex and index buffer and vertex
// array per mesh key, built on first use and kept (primitives for the window's life, custom meshes while their data lives).
// Needs the window's GL context current for every call and for its destruction.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Log;

struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    /// The triangles' corners as indices into the distinct vertices (32-bit).
    unsigned indexBuffer = 0;
    int indexCount = 0;
};

class GpuMeshCache {
public:
    /// Floats per instance in the instance buffer: model matrix, colour, emission, and the
    /// indices of the point lights that reach it.
    static constexpr int kInstanceFloats = 28;

    GpuMeshCache();
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    /// The mesh for `key`; none for a custom mesh whose data is bad (reported to `log` once).
    /// The pointer stays valid until prune().
    const GpuMesh* get(const MeshKey& key, const std::shared_ptr<const MeshData>& customData, Log& log);

    /// Replaces the instance buffer's contents with `instances` (kInstanceFloats each).
    void uploadInstances(const std::vector<float>& instances);
    /// Points `mesh`'s per-instance attributes at instance `first` of the uploaded data.
    void bindInstances(const GpuMesh& mesh, int first) const;
    /// Drops custom meshes whose data is gone.
    void prune();

private:
    GpuMesh upload(const struct MeshGeometry& geometry) const;
    void release(GpuMesh& mesh) const;

    struct CustomEntry {
        std::weak_ptr<const MeshData> data;
        bool smooth;
        GpuMesh mesh;
        bool bad = false;
    };
    GpuMesh primitives_[2][2][8] = {};  // [detail][smooth][shape]
    std::deque<CustomEntry> custom_;    // a deque keeps returned pointers valid as it grows
    unsigned instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
};

}  // namespace engine
