#pragma once
// Triangle lists of the mesh renderer's primitives, built on the CPU once and uploaded by the
// mesh cache. Every primitive has the unit size documented in MeshRenderer.h and is centred on
// its origin (the cone too: base at y = -0.5, apex at y = 0.5). Triangles are clockwise seen
// from outside, as the engine's custom meshes are, so the cross product of (b - a) and (c - a)
// points outwards in the left-handed world.
//
// Counts are kept low on purpose (the software rasteriser pays for every triangle):
//   full     Box 12, Sphere 80, Capsule 64, Cylinder 48, Plane 2, Quad 2, Cone 24
//   coarse   Sphere 20, Capsule 32, Cylinder 32, Cone 16 (the rest as full), for instances
//            that cover only a few pixels; inside the full shape's bounds.
#include <string>
#include <vector>

#include "engine/core/MeshRenderer.h"
#include "engine/core/Result.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
};

/// A non-indexed triangle list: vertices 3i, 3i+1, 3i+2 form triangle i.
struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    /// Radius of a sphere about the origin holding every vertex.
    float boundingRadius = 0;
    int triangleCount() const { return static_cast<int>(vertices.size() / 3); }
};

enum class MeshDetail { Full, Coarse };

/// `smooth` interpolates normals across curved surfaces; flat gives each triangle its own
/// normal (the faceted look). Boxes, planes and quads keep hard edges either way, and the caps
/// of cylinders and cones stay flat. Custom is not a primitive: use BuildCustomMesh.
MeshGeometry BuildPrimitiveMesh(PrimitiveShape shape, bool smooth, MeshDetail detail = MeshDetail::Full);

/// A custom mesh's triangles; an index outside the vertex list or a count that is not a
/// multiple of three is an error naming the problem.
Result<MeshGeometry> BuildCustomMesh(const MeshData& data, bool smooth);

}  // namespace engine
