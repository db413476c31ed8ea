// Bullet shapes from collider settings, and where they sit.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine::detail {

namespace {

// Bullet misbehaves with degenerate shapes; a collider never gets smaller than this.
constexpr float kMinExtent = 1e-4f;

Vector3 absolute(const Vector3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
float largest(const Vector3& v) { return std::max({v.x, v.y, v.z}); }

// Takes height as the full length, caps included, while Bullet wants only the cylinder between
// them: radius 0.5 and height 2 give a cylinder of 1. A height under twice the radius gives 0,
// which is a sphere.
std::unique_ptr<btCollisionShape> capsuleAlong(int axis, float radius, float height) {
    radius = std::max(radius, kMinExtent);
    const float cylinder = std::max(height - 2.0f * radius, 0.0f);
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default: return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

}  // namespace

// Records the raw settings, before clamping and absolute values. buildShape compares the result
// with the slot's key to decide whether the shape can stay.
ShapeKey PhysicsScene::shapeKeyOf(const Collider& c, const Vector3& scale) const {
    ShapeKey key;
    key.kind = c.kind();
    key.scale = scale;
    switch (c.kind()) {
        case ColliderKind::Box: key.dims = static_cast<const BoxCollider&>(c).size; break;
        case ColliderKind::Sphere: key.dims = {static_cast<const SphereCollider&>(c).radius, 0, 0}; break;
        case ColliderKind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            key.dims = {cap.radius, cap.height, static_cast<float>(cap.direction)};
            break;
        }
        case ColliderKind::Mesh: {
            const auto& mesh = static_cast<const MeshCollider&>(c);
            key.dims = {static_cast<float>(mesh.vertices.size()), static_cast<float>(mesh.indices.size()), 0};
            break;
        }
        case ColliderKind::Character: {
            const auto& cc = static_cast<const CharacterController&>(c);
            key.dims = {cc.radius, cc.height, 0};
            // Controllers ignore their object's scale, so a scale change must not alter the key
            // and force a rebuild.
            key.scale = Vector3::one();
            break;
        }
    }
    return key;
}

// Leaves the current shape alone when its key still matches. Otherwise it drops the shape and
// builds a new one; on bad mesh data the slot is left with no shape.
bool PhysicsScene::buildShape(ColliderSlot& c) {
    const Collider& col = *c.collider;
    const Vector3 scale = col.kind() == ColliderKind::Character ? Vector3::one() : col.transform().lossyScale();
    const ShapeKey key = shapeKeyOf(col, scale);
    if (c.shape && key == c.key) return true;
    // Set before building because scaledCenter reads the scale from the key: the centre then uses
    // the same scale as the shape.
    c.key = key;
    // The shape goes before the mesh data because it holds a pointer into it.
    c.shape.reset();
    c.mesh.reset();
    const Vector3 s = absolute(scale);
    switch (col.kind()) {
        case ColliderKind::Box: {
            // Bullet takes half extents. Size (2, 1, -4) at scale (1, 2, 1) gives (1, 1, 2); a
            // flat side is then raised to kMinExtent.
            Vector3 half = absolute(Vector3::Scale(static_cast<const BoxCollider&>(col).size, s)) * 0.5f;
            half = Vector3::Max(half, {kMinExtent, kMinExtent, kMinExtent});
            c.shape = std::make_unique<btBoxShape>(toBt(half));
            break;
        }
        case ColliderKind::Sphere: {
            // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, -3,
            // 2) becomes 1.5.
            const float radius = std::abs(static_cast<const SphereCollider&>(col).radius) * largest(s);
            c.shape = std::make_unique<btSphereShape>(std::max(radius, kMinExtent));
            break;
        }
        case ColliderKind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(col);
            const int axis = std::clamp(cap.direction, 0, 2);
            const float axisScale = s[axis];
            // The two axes across the capsule share one radius, so the larger scale is used. Along
            // y at scale (2, 3, 1), radius 0.5 and height 2 become radius 1 and height 6, which
            // leaves a cylinder of 4.
            const float radialScale = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            c.shape = capsuleAlong(axis, std::abs(cap.radius) * radialScale, std::abs(cap.height) * axisScale);
            break;
        }
        case ColliderKind::Character: {
            const auto& cc = static_cast<const CharacterController&>(col);
            c.shape = capsuleAlong(1, cc.radius, cc.height);
            break;
        }
        case ColliderKind::Mesh: {
            const auto& mc = static_cast<const MeshCollider&>(col);
            const std::string who = "MeshCollider on \"" + col.gameObject().name() + "\": ";
            // An empty index list is refused here too.
            if (mc.indices.size() < 3 || mc.indices.size() % 3 != 0) {
                world_.log().error(who + std::to_string(mc.indices.size()) +
                                   " indices do not make whole triangles; the collider is left out");
                return false;
            }
            for (std::size_t i = 0; i < mc.indices.size(); ++i)
                if (mc.indices[i] < 0 || static_cast<std::size_t>(mc.indices[i]) >= mc.vertices.size()) {
                    world_.log().error(who + "index " + std::to_string(mc.indices[i]) + " at " + std::to_string(i) +
                                       " is outside its " + std::to_string(mc.vertices.size()) +
                                       " vertices; the collider is left out");
                    return false;
                }
            auto mesh = std::make_unique<MeshData>();
            mesh->vertices.reserve(mc.vertices.size() * 3);
            for (const Vector3& v : mc.vertices) {
                // Uses the signed scale, unlike the other shapes, so a negative axis mirrors the
                // vertices. The scale is baked in here and the Bullet shape needs none.
                const Vector3 scaled = Vector3::Scale(v, scale);
                mesh->vertices.insert(mesh->vertices.end(), {scaled.x, scaled.y, scaled.z});
            }
            mesh->indices = mc.indices;
            // Bullet keeps these pointers instead of copying the data, so neither vector may grow
            // or be replaced while the shape lives.
            mesh->array = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(mesh->indices.size() / 3), mesh->indices.data(), 3 * static_cast<int>(sizeof(int)),
                static_cast<int>(mc.vertices.size()), mesh->vertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
            c.shape = std::make_unique<btBvhTriangleMeshShape>(mesh->array.get(), true);
            // Only the owning pointer moves; the MeshData stays where it is on the heap, so the
            // pointer the shape took remains valid.
            c.mesh = std::move(mesh);
            break;
        }
    }
    return true;
}

Vector3 PhysicsScene::scaledCenter(const ColliderSlot& c) const {
    if (c.collider->kind() == ColliderKind::Character) return c.placedCenter;
    // The scale keeps its sign: a centre of (1, 0, 0) at scale (-2, 1, 1) moves to (-2, 0, 0), on
    // the mirrored side.
    return Vector3::Scale(c.placedCenter, c.key.scale);
}

// Works from the pose and centre stored in the slot, not from the live transform, so these must be
// up to date first. The centre is turned with the object and then added: position (5, 0, 0) with
// centre (0, 1, 0) and no rotation gives (5, 1, 0).
btTransform PhysicsScene::shapePose(const ColliderSlot& c) const {
    const Vector3 origin = c.placedPosition + c.placedRotation * scaledCenter(c);
    // A character stays upright whatever its object's rotation.
    const Quaternion rotation = c.collider->kind() == ColliderKind::Character ? Quaternion::identity()
                                                                              : c.placedRotation.normalized();
    return toBt(origin, rotation);
}

}  // namespace engine::detail
