/*
 * Keeps meshes in GL buffers and feeds them per-instance data from one shared buffer. get finds a
 * key's mesh, or builds, indexes and uploads it on first use. uploadInstances must fill the shared
 * buffer before bindInstances aims a mesh's attributes at part of it. A vertex array remembers its
 * own mesh's buffers, while its instance pointers are set again at every bind.
 */
#include "engine/render/GpuMeshCache.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/render/IndexedMesh.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

namespace {
// Attribute locations shared with the mesh shader.
constexpr GLuint kPosition = 0, kNormal = 1, kModel = 2, kColor = 6, kEmission = 7, kLights = 8;
}  // namespace

GpuMeshCache::GpuMeshCache() { glGenBuffers(1, &instanceBuffer_); }

GpuMeshCache::~GpuMeshCache() {
    for (auto& detail : primitives_)
        for (auto& row : detail)
            for (GpuMesh& m : row) release(m);
    for (CustomEntry& e : custom_) release(e.mesh);
    glDeleteBuffers(1, &instanceBuffer_);
}

GpuMesh GpuMeshCache::upload(const MeshGeometry& geometry) const {
    const IndexedMesh indexed = IndexCorners(geometry.vertices);
    GpuMesh m;
    m.indexCount = static_cast<int>(indexed.indices.size());
    glGenVertexArrays(1, &m.vertexArray);
    glGenBuffers(1, &m.vertexBuffer);
    glGenBuffers(1, &m.indexBuffer);
    glBindVertexArray(m.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexed.vertices.size() * sizeof(MeshVertex)),
                 indexed.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);  // kept by the vertex array
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexed.indices.size() * sizeof(std::uint32_t)),
                 indexed.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    // Covers locations 2 to 8, the matrix taking four of them. Only the switch and the
    // once-per-instance step are set here; the pointers come from bindInstances, which must run
    // before the mesh is drawn.
    for (GLuint i = kModel; i <= kLights; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    // Unbound so that a later index buffer binding does not replace the one this vertex array
    // recorded.
    glBindVertexArray(0);
    return m;
}

void GpuMeshCache::release(GpuMesh& mesh) const {
    if (mesh.vertexArray) glDeleteVertexArrays(1, &mesh.vertexArray);
    if (mesh.vertexBuffer) glDeleteBuffers(1, &mesh.vertexBuffer);
    if (mesh.indexBuffer) glDeleteBuffers(1, &mesh.indexBuffer);
    // Zeroed names make a second release do nothing, just as for an entry that was never uploaded.
    mesh = {};
}

const GpuMesh* GpuMeshCache::get(const MeshKey& key, const std::shared_ptr<const MeshData>& customData, Log& log) {
    if (key.shape != PrimitiveShape::Custom) {
        GpuMesh& m = primitives_[static_cast<int>(key.detail)][key.smooth ? 1 : 0][static_cast<int>(key.shape)];
        // A zero vertex array marks a primitive not built yet.
        if (!m.vertexArray) m = upload(BuildPrimitiveMesh(key.shape, key.smooth, key.detail));
        return &m;
    }
    if (!customData) return nullptr;
    // Smooth and flat versions of the same data are separate entries. An expired entry locks to
    // null, so it cannot match new data at a reused address.
    for (CustomEntry& e : custom_)
        if (e.smooth == key.smooth && e.data.lock() == customData) return e.bad ? nullptr : &e.mesh;
    CustomEntry entry{customData, key.smooth, {}, false};
    auto geometry = BuildCustomMesh(*customData, key.smooth);
    if (geometry) entry.mesh = upload(*geometry);
    else {
        // The bad entry is stored too, so later calls return null without building or logging
        // again.
        entry.bad = true;
        log.error("MeshRenderer: " + geometry.error() + "; it is not drawn");
    }
    // GpuMesh is plain names with no destructor, so the copy takes them over and the local entry
    // deletes nothing. The pointer returned must be to the stored copy.
    custom_.push_back(entry);
    return entry.bad ? nullptr : &custom_.back().mesh;
}

void GpuMeshCache::prune() {
    // Erasing can shift the remaining entries, so a pointer from get must not be kept across this
    // call, even for a mesh that stays.
    std::erase_if(custom_, [this](CustomEntry& e) {
        if (!e.data.expired()) return false;
        release(e.mesh);
        return true;
    });
}

void GpuMeshCache::uploadInstances(const std::vector<float>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    std::size_t bytes = instances.size() * sizeof(float);
    // Counted in bytes and never shrunk: needing 1000 with room for 800 raises it to 2000.
    if (bytes > instanceCapacity_) instanceCapacity_ = bytes * 2;
    // Fresh storage each time: writing into the storage the frame's earlier draws still read
    // would make a software driver finish drawing them first.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void GpuMeshCache::bindInstances(const GpuMesh& mesh, int first) const {
    glBindVertexArray(mesh.vertexArray);
    // glVertexAttribPointer records the buffer bound at the time of the call, so this must come
    // before the pointers.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    // The starting instance goes into the pointers themselves: at 112 bytes each, instance 10
    // starts at byte 1120.
    const std::size_t base = static_cast<std::size_t>(first) * stride;
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(kModel + i, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + std::size_t{i} * 4 * sizeof(float)));
    // Colour, emission and lights follow the matrix's 16 floats at 16, 20 and 24, filling the 28
    // of kInstanceFloats. The data uploaded must keep this order.
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + 16 * sizeof(float)));
    glVertexAttribPointer(kEmission, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + 20 * sizeof(float)));
    glVertexAttribPointer(kLights, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + 24 * sizeof(float)));
}

}  // namespace engine
