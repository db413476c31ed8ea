#pragma once
// The triangles a navigation mesh is built from, in world space. Floors wind so that
// Cross(b - a, c - a) points up.
#include <cstdint>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/nav/NavMeshSettings.h"

namespace engine {

class GameObject;
class World;

struct NavMeshGeometry {
    /// x, y, z per vertex.
    std::vector<float> vertices;
    /// Three vertex indices per triangle.
    std::vector<int> triangles;

    bool empty() const { return triangles.empty(); }
    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    int addVertex(const Vector3& v);
    void addTriangle(int a, int b, int c);
    /// A box from its eight corners (corner i has +x when bit 0 is set, +y bit 1, +z bit 2),
    /// each face wound outwards.
    void addBox(const Vector3 (&corners)[8]);
    /// Identifies the geometry together with the settings it would be built with.
    uint64_t hash(const NavMeshSettings& settings) const;
};

/// The level geometry of the loaded scenes: every enabled, non-trigger box and mesh collider
/// on an active object in `layerMask` that has no rigid body and is marked navigationStatic.
/// Colliders need not be in the simulation yet (a scene builder may call this). The objects
/// that gave triangles are added to outSources when given.
NavMeshGeometry CollectStaticGeometry(const World& world, int layerMask,
                                      std::vector<GameObject*>* outSources = nullptr);

}  // namespace engine
