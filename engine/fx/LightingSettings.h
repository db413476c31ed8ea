#pragma once
// The scene-wide lighting the renderer reads: ambient light and fog. One per world, reached as
// world.system<LightingSettings>(); a scene builder sets it when it builds the scene.
#include "engine/core/WorldSystem.h"
#include "engine/core/math/Color.h"

namespace engine {

class World;

enum class FogMode { Linear, Exponential, ExponentialSquared };

class LightingSettings : public WorldSystem {
public:
    explicit LightingSettings(World&) {}

    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::Linear;
    /// Used by the exponential modes.
    float fogDensity = 0.01f;
    /// Used by the linear mode: no fog before the start, full fog from the end on.
    float fogStartDistance = 0;
    float fogEndDistance = 300;

    /// How much of a surface's own colour survives the fog at `distance` metres: 1 without fog,
    /// falling towards 0 (all fog colour) with distance.
    float FogFactor(float distance) const;
};

}  // namespace engine
