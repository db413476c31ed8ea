/*
 * Turns the world's cameras and mesh renderers into sorted draw lists. A frame's gather must come
 * before its builds: it splits the renderers into instances and static surfaces, reusing model
 * matrices and custom mesh radii kept from earlier frames. CameraView::Of derives a camera's
 * matrices and frustum planes, and build passes the gathered instances through such a view to cull
 * them, pick their detail and sort them. Since build changes nothing in the builder, several
 * cameras can share one gather.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/FoundComponents.h"
#include "engine/core/World.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

namespace {

float primitiveRadius(PrimitiveShape shape) {
    // Built once, on the first call. The loop stops at Custom, so the built-in shapes must be
    // numbered below it and fit the eight entries; Custom's own radius comes from customRadius.
    static const auto radii = [] {
        std::array<float, 8> r{};
        for (int i = 0; i < static_cast<int>(PrimitiveShape::Custom); ++i)
            r[i] = BuildPrimitiveMesh(static_cast<PrimitiveShape>(i), false).boundingRadius;
        return r;
    }();
    return radii[static_cast<int>(shape)];
}

/// The largest stretch the matrix applies to any direction (no shear assumed).
float maxScale(const Matrix4x4& m) {
    float best = 0;
    for (int c = 0; c < 3; ++c) {
        // A column is where the matrix sends one axis. Comparing squared lengths leaves a single
        // root for the end: scales 1, 2 and 3 give a best of 9 and a result of 3.
        float len2 = m(0, c) * m(0, c) + m(1, c) * m(1, c) + m(2, c) * m(2, c);
        best = std::max(best, len2);
    }
    return std::sqrt(best);
}

/// The six frustum planes of a view-projection matrix, pointing inwards (a, b, c, d with
/// a x + b y + c z + d >= 0 inside), normalised so distances are in world units.
std::array<std::array<float, 4>, 6> frustumPlanes(const Matrix4x4& m) {
    std::array<std::array<float, 4>, 6> planes{};
    for (int i = 0; i < 3; ++i)
        for (int sign = 0; sign < 2; ++sign) {
            auto& p = planes[i * 2 + sign];
            float s = sign == 0 ? 1.0f : -1.0f;
            // Inside the volume each clip coordinate lies between -w and w, so row 3 plus row i
            // gives the plane x + w >= 0 and row 3 minus row i gives w - x >= 0, likewise for y
            // and z.
            for (int c = 0; c < 4; ++c) p[c] = m(3, c) + s * m(i, c);
            float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            if (len > 0)
                for (float& v : p) v /= len;
        }
    return planes;
}

}  // namespace

CameraView CameraView::Of(const Camera& camera, float aspect, int pixelHeight) {
    CameraView v;
    v.view = camera.worldToCameraMatrix();
    // Authored planes out of order would trip the projection's checks: keep them usable.
    const float nearPlane = std::max(camera.nearClipPlane, 1e-3f);
    // The far plane always ends up beyond the near one: near 0.3 with far 0.1 gives 0.303.
    const float farPlane = std::max(camera.farClipPlane, nearPlane * 1.01f);
    const float fov = std::clamp(camera.fieldOfView, 1.0f, 179.0f);
    v.projection = Matrix4x4::Perspective(fov, aspect > 0 ? aspect : 1, nearPlane, farPlane);
    // projection(1, 1) scales height into the range -1 to 1, which covers the whole window, hence
    // the half: a scale of 1 on 600 pixels gives 300 pixels per unit.
    v.pixelsPerUnit = v.projection(1, 1) * static_cast<float>(pixelHeight) * 0.5f;
    v.viewProjection = v.projection * v.view;
    v.position = camera.transform().position();
    v.farClipPlane = camera.farClipPlane;
    v.cullingMask = camera.cullingMask;
    v.clearFlags = camera.clearFlags;
    v.backgroundColor = camera.backgroundColor;
    v.frustum = frustumPlanes(v.viewProjection);
    return v;
}

// Rejects a sphere only when it lies wholly behind one plane. One just outside a corner of the
// volume can still pass, which costs a needless draw but never loses a visible object.
bool CameraView::sees(const Vector3& centre, float radius) const {
    for (const auto& p : frustum)
        if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius) return false;
    return true;
}

std::vector<Camera*> CamerasInDrawOrder(World& world) {
    std::vector<Camera*> cameras;
    for (Camera* c : world.system<FoundComponents>().of<Camera>())
        if (c->enabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

float DrawListBuilder::customRadius(const std::shared_ptr<const MeshData>& mesh) {
    auto it = customRadii_.find(mesh.get());
    // The map is keyed by address, which a new mesh can reuse after the old one is freed.
    // Comparing the locked pointer catches that, and the radius is then measured again.
    if (it != customRadii_.end() && it->second.first.lock() == mesh) return it->second.second;
    float r2 = 0;
    for (const Vector3& v : mesh->vertices) r2 = std::max(r2, v.sqrMagnitude());
    customRadii_[mesh.get()] = {mesh, std::sqrt(r2)};
    return std::sqrt(r2);
}

const Matrix4x4& DrawListBuilder::modelOf(const MeshRenderer& renderer, std::size_t place) {
    std::uint64_t stamp = 0;
    // Moving any ancestor moves the renderer, so the largest stamp up to the root stands for the
    // whole chain. This relies on a later change always getting a larger stamp.
    for (const Transform* t = &renderer.transform(); t; t = t->parent()) stamp = std::max(stamp, t->changeStamp());
    KeptModel& kept = models_[place];
    // Offset and size belong to the renderer, not to a Transform, so the stamp does not cover them
    // and they are compared themselves.
    if (kept.renderer != &renderer || kept.stamp != stamp || kept.offset != renderer.offset ||
        kept.size != renderer.size)
        kept = {&renderer, stamp, renderer.offset, renderer.size,
                renderer.transform().localToWorldMatrix() *
                    Matrix4x4::TRS(renderer.offset, Quaternion::identity(), renderer.size)};
    return kept.model;
}

void DrawListBuilder::gather(World& world) {
    instances_.clear();
    // Keeps the last gather's surfaces for the comparison at the end and reuses the older list's
    // storage.
    std::swap(statics_, previousStatics_);
    statics_.clear();
    std::erase_if(customRadii_, [](const auto& entry) { return entry.second.first.expired(); });
    const std::vector<MeshRenderer*>& renderers = world.system<FoundComponents>().of<MeshRenderer>();
    // A renderer destroyed since may have left its memory to a new one: start again then.
    if (&world != modelsWorld_ || world.hierarchyVersion() != modelsHierarchy_) {
        // Empty entries hold a null renderer, so the first modelOf for each place computes its
        // matrix. This also gives models_ the size that modelOf indexes without a check.
        models_.assign(renderers.size(), {});
        modelsWorld_ = &world;
        modelsHierarchy_ = world.hierarchyVersion();
    }
    for (std::size_t place = 0; place < renderers.size(); ++place) {
        MeshRenderer* r = renderers[place];
        if (!r->enabled()) continue;
        Gathered g;
        g.instance.mesh = {r->shape, r->smooth, MeshDetail::Full, nullptr};
        float radius;
        if (r->shape == PrimitiveShape::Custom) {
            if (!r->mesh) continue;
            g.instance.mesh.custom = r->mesh.get();
            g.instance.customData = r->mesh;
            radius = customRadius(r->mesh);
        } else {
            radius = primitiveRadius(r->shape);
        }
        g.instance.model = modelOf(*r, place);
        // Custom, translucent and glowing renderers stay instances even when marked static. The
        // alpha limit is the one build uses to tell opaque from transparent.
        if (r->staticGeometry && r->shape != PrimitiveShape::Custom && r->color.a >= 0.999f && r->emission.r <= 0 &&
            r->emission.g <= 0 && r->emission.b <= 0) {
            statics_.push_back({r->shape, r->smooth, g.instance.model, r->color, r->material, r->castShadows,
                                r->gameObject().layer()});
            continue;
        }
        g.instance.color = r->color;
        g.instance.emission = r->emission;
        g.layer = r->gameObject().layer();
        g.instance.centre = g.instance.model.position();
        // The largest stretch keeps the whole mesh inside the sphere under uneven scale: radius
        // 0.5 scaled by (1, 4, 1) gives 2.
        g.instance.radius = radius * maxScale(g.instance.model);
        instances_.push_back(std::move(g));
    }
    // The comparison goes place by place, so a mere change of order also counts as a change.
    if (statics_ != previousStatics_) ++staticsVersion_;
}

void DrawListBuilder::build(const CameraView& camera, CameraDrawList& out) const {
    out.opaque.clear();
    out.transparent.clear();
    for (const Gathered& g : instances_) {
        // The range test must come first, as shifting a 32-bit mask by a negative count or by more
        // than 31 is undefined.
        if (g.layer < 0 || g.layer > 31 || ((camera.cullingMask >> g.layer) & 1) == 0) continue;
        if (!camera.sees(g.instance.centre, g.instance.radius)) continue;
        MeshInstance instance = g.instance;
        instance.viewDepth = camera.view.MultiplyPoint3x4(instance.centre).z;
        // Coarse only when the centre is further ahead than the radius, so a primitive around the
        // camera stays full. Multiplying out the depth avoids a division: radius 0.5 at 600 pixels
        // per unit turns coarse beyond depth 12.5.
        if (!instance.mesh.custom && instance.viewDepth > instance.radius &&
            instance.radius * camera.pixelsPerUnit < CameraView::kCoarseBelowPixels * instance.viewDepth)
            instance.mesh.detail = MeshDetail::Coarse;
        (instance.color.a < 0.999f ? out.transparent : out.opaque).push_back(std::move(instance));
    }
    // Which mesh comes first does not matter, only that equal keys end up side by side. Every
    // field of MeshKey must take part, or different meshes could mix within a group. std::less
    // orders unrelated pointers, which a plain < does not guarantee.
    auto meshOrder = [](const MeshKey& a, const MeshKey& b) {
        if (a.custom != b.custom) return std::less<const MeshData*>()(a.custom, b.custom);
        if (a.shape != b.shape) return a.shape < b.shape;
        if (a.detail != b.detail) return a.detail < b.detail;
        return a.smooth < b.smooth;
    };
    std::sort(out.opaque.begin(), out.opaque.end(), [&](const MeshInstance& a, const MeshInstance& b) {
        if (!(a.mesh == b.mesh)) return meshOrder(a.mesh, b.mesh);
        return a.viewDepth < b.viewDepth;
    });
    // Blending depends on the order of drawing, so depth alone decides here and instances of one
    // mesh may end up apart.
    std::sort(out.transparent.begin(), out.transparent.end(),
              [](const MeshInstance& a, const MeshInstance& b) { return a.viewDepth > b.viewDepth; });
}

}  // namespace engine
