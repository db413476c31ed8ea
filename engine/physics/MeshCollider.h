#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A triangle mesh in its object's local space (scaled with it). Front faces wind so that
/// Cross(b - a, c - a) points out of the surface; rays pass through back faces.
///
/// The triangles are read when the collider enters the simulation: to change them, disable and
/// enable it. Bad data (an index out of range, fewer than one triangle) leaves the collider
/// out of the simulation with one logged error. On a rigid body a mesh collider moves with the
/// body as a kinematic shape: it pushes other bodies but adds nothing to its own body's
/// collisions (a triangle mesh has no volume to simulate).
class MeshCollider : public Collider {
    ZED_COMPONENT(MeshCollider)
public:
    std::vector<Vector3> vertices;
    /// Three per triangle.
    std::vector<int> indices;

    MeshCollider() : Collider(ColliderKind::Mesh) {}
};

}  // namespace engine
