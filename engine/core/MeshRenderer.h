#pragma once
// What an object looks like: a low-poly primitive (or a small custom mesh) in a flat colour.
// Primitives are unit-sized and take their size from the transform's scale:
//   Box      1 x 1 x 1, centred          Sphere    diameter 1
//   Capsule  height 2, radius 0.5, along y   Cylinder  height 2, radius 0.5, along y
//   Plane    1 x 1 in x-z, facing +y     Quad      1 x 1 in x-y, facing -z
//   Cone     height 1, base radius 0.5, apex up
// The renderer draws every enabled renderer of an active object; headless nothing draws, but
// the same components describe the scene for tests and screenshots.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace engine {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Quad, Cone, Custom };

/// The surface pattern drawn over a renderer's colour (static geometry only; moving things
/// stay plain).
enum class SurfaceMaterial { Plain, Asphalt, Concrete, Brick, Grass, Metal, Wood };
inline constexpr int kSurfaceMaterials = 7;

struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<int> indices;  // triangles, clockwise seen from outside (left-handed)
};

class MeshRenderer : public Component {
    ZED_COMPONENT(MeshRenderer)
public:
    PrimitiveShape shape = PrimitiveShape::Box;
    Color color = Color::white();
    /// Added light that ignores the scene's lights (muzzle flashes, screens, lamps).
    Color emission = Color::black();
    /// Smooth normals instead of faceted ones (spheres and capsules look rounder).
    bool smooth = false;
    bool castShadows = true;
    /// Never moves, changes or goes away while its scene is loaded (floors, walls, props of an
    /// arena): the renderer bakes its lighting, occlusion and shadows once and draws it from
    /// the bake. Changing such a renderer anyway costs a new bake, never a wrong picture.
    bool staticGeometry = false;
    SurfaceMaterial material = SurfaceMaterial::Plain;
    /// Offset and scale of the primitive inside the object's frame.
    Vector3 offset;
    Vector3 size = Vector3::one();
    std::shared_ptr<const MeshData> mesh;  // for PrimitiveShape::Custom

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
