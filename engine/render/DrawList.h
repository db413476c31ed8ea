#pragma once
// What a camera sees this frame, gathered on the CPU: the visible mesh renderers as instances
// grouped by mesh (one instanced draw per group), and the cameras in drawing order. Building
// it needs no GL context, so tests check culling and ordering directly.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/render/LightBake.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

class World;

/// Which triangle list an instance uses: a primitive at a level of detail, or a custom mesh
/// (by its data).
struct MeshKey {
    PrimitiveShape shape = PrimitiveShape::Box;
    bool smooth = false;
    MeshDetail detail = MeshDetail::Full;
    const MeshData* custom = nullptr;
    bool operator==(const MeshKey&) const = default;
};

struct MeshInstance {
    MeshKey mesh;
    /// Keeps a custom mesh's data alive while the frame is drawn; none for primitives.
    std::shared_ptr<const MeshData> customData;
    Matrix4x4 model;
    Color color;
    Color emission;
    /// Bounding sphere in world space.
    Vector3 centre;
    float radius = 0;
    /// Distance from the camera along its view axis, for sorting.
    float viewDepth = 0;
};

/// A camera's matrices and settings for one frame, for a target of the given aspect.
struct CameraView {
    /// Primitives whose bounding sphere spans fewer pixels across its radius than this on the
    /// window draw coarse.
    static constexpr float kCoarseBelowPixels = 24;

    Matrix4x4 view;
    Matrix4x4 projection;
    Matrix4x4 viewProjection;
    Vector3 position;
    float farClipPlane = 1000;
    int cullingMask = ~0;
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor;
    /// Window pixels a unit length spans at unit distance straight ahead.
    float pixelsPerUnit = 1;
    /// The six planes of the view volume, pointing inwards (a x + b y + c z + d >= 0 inside),
    /// in world units.
    std::array<std::array<float, 4>, 6> frustum{};

    /// Whether any of the sphere is inside the view volume.
    bool sees(const Vector3& centre, float radius) const;

    /// For a window `pixelHeight` pixels tall with the given aspect (width / height).
    static CameraView Of(const Camera& camera, float aspect, int pixelHeight);
};

/// Every enabled camera on an active object, by ascending depth (ties keep creation order).
std::vector<Camera*> CamerasInDrawOrder(World& world);

struct CameraDrawList {
    /// Opaque instances, grouped by mesh and front to back within a group.
    std::vector<MeshInstance> opaque;
    /// Instances with colour alpha below 1, back to front.
    std::vector<MeshInstance> transparent;
};

class DrawListBuilder {
public:
    /// Reads every enabled mesh renderer of an active object once per frame. Opaque static
    /// geometry without emission goes to the bake's surfaces instead of the instances.
    void gather(World& world);
    /// The static surfaces of the last gather, in the world's order.
    const std::vector<StaticSurface>& staticSurfaces() const { return statics_; }
    /// Changes exactly when a gather finds static surfaces different from the gather before.
    std::uint64_t staticsVersion() const { return staticsVersion_; }
    /// The gathered instances a camera sees: layer in its culling mask, bounding sphere inside
    /// its view frustum, coarse when small on screen. Custom meshes whose data is missing are
    /// skipped.
    void build(const CameraView& camera, CameraDrawList& out) const;
    int gatheredCount() const { return static_cast<int>(instances_.size()); }

private:
    struct Gathered {
        MeshInstance instance;
        int layer;
    };
    float customRadius(const std::shared_ptr<const MeshData>& mesh);

    std::vector<Gathered> instances_;
    std::vector<StaticSurface> statics_;
    std::vector<StaticSurface> previousStatics_;
    std::uint64_t staticsVersion_ = 0;
    /// A renderer's model matrix as last computed, by its place in the world's renderers.
    struct KeptModel {
        const MeshRenderer* renderer = nullptr;
        /// The largest Transform::changeStamp on the way to the root then.
        std::uint64_t stamp = 0;
        Vector3 offset, size;
        Matrix4x4 model;
    };
    const Matrix4x4& modelOf(const MeshRenderer& renderer, std::size_t place);
    std::vector<KeptModel> models_;
    /// The world and hierarchy version models_ were kept for.
    const World* modelsWorld_ = nullptr;
    std::uint64_t modelsHierarchy_ = 0;
    std::unordered_map<const MeshData*, std::pair<std::weak_ptr<const MeshData>, float>> customRadii_;
};

}  // namespace engine
