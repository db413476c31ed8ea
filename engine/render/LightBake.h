#pragma once
// The light bake: static geometry turned into dense, pre-lit triangle lists. Every static
// surface is cut into cells of about kCellMetres (faces looking down stay whole: only the
// ground's ambient reaches them), and each vertex gets, once, what the frame would otherwise
// compute per pixel: the hemisphere ambient darkened by occlusion (corners, the floor under
// props), the directional lights with their shadows, and for each Mixed light one weight (its
// falloff, cone, angle and shadow) that the frame multiplies by the light's current colour, so
// flickering and dimming lamps still show. Blocks of cells whose light turns out even are then
// joined again (BakePatch.h). The result is grouped in chunks of about kChunkMetres across x-z,
// culled whole. CPU only: tests check it without a window.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MeshRenderer.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/StaticOccluders.h"

namespace engine {

/// One static renderer, as the bake sees it.
struct StaticSurface {
    PrimitiveShape shape = PrimitiveShape::Box;
    bool smooth = false;
    Matrix4x4 model;
    Color color;
    SurfaceMaterial material = SurfaceMaterial::Plain;
    bool castShadows = true;
    int layer = 0;
    bool operator==(const StaticSurface&) const = default;
};

struct LightBakeInput {
    std::vector<StaticSurface> surfaces;
    /// The Mixed lights, in the order the chunks' lamp slots refer to.
    std::vector<PointLightData> lights;
    Color ambientSky;
    Color ambientGround;
    std::vector<DirectionalLightData> directional;
    /// Boxes whose geometry takes their own ambient and sun instead (their fog and sky are the
    /// frame's business, not the bake's).
    std::vector<RegionLighting> regions;
    /// How far the light of a point of a flat face may stray from what the corners of a block
    /// of cells around it give it, for the block to be drawn as one quad: in light units (1 =
    /// the albedo as it is) per colour channel, each lamp's weight counted at the lamp's colour
    /// (at least 1). 0 keeps every cell.
    float evenLightTolerance = 0.03f;

    /// Equal inputs bake equal scenes; a different hash means a new bake.
    std::uint64_t hash() const;
};

struct BakedVertex {
    Vector3 position;
    Vector3 normal;
    Vector3 albedo;
    /// Ambient, directional and the lights a chunk has no slot for, already times occlusion.
    Vector3 light;
    /// Per lamp slot of the chunk: the light's share here for a light of colour 1.
    std::array<float, 4> lampWeights{};
    /// Texture coordinates in repeats, and the SurfaceMaterial layer.
    Vector3 uvLayer;
};

struct BakedChunk {
    static constexpr int kLampSlots = 4;
    std::vector<BakedVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, clockwise seen from outside
    Vector3 centre;
    float radius = 0;
    /// The object layer of its surfaces (cameras cull by it).
    int layer = 0;
    /// Indices into LightBakeInput::lights, -1 for an empty slot.
    std::array<int, kLampSlots> lamps{-1, -1, -1, -1};
};

struct BakedScene {
    static constexpr float kCellMetres = 1.0f;
    static constexpr float kChunkMetres = 16.0f;
    std::vector<BakedChunk> chunks;
    /// The static solids, kept for questions about the ground (where a shadow or stain lies).
    StaticOccluders occluders;
    int triangleCount() const;
};

std::shared_ptr<const BakedScene> BakeStaticLighting(const LightBakeInput& input);

}  // namespace engine
