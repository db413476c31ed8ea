#pragma once
// Reads the lights of a world into the frame's lighting.
#include "engine/render/SceneLighting.h"

namespace engine {

class World;

/// `defaults` with what the world sets: every enabled Light of an active object (colour
/// times intensity; a directional light shines along its object's forward axis, a spot light
/// along it too), and the ambient and fog of its LightingSettings when the world has them.
/// The scene's directional lights replace the default ones when it has any. Ambient becomes
/// a hemisphere: kSkyAmbient times the ambient colour from above, kGroundAmbient from below.
/// Every enabled LightingZone of an active object becomes one of its regions.
SceneLighting GatherSceneLighting(World& world, const SceneLighting& defaults);

inline constexpr float kSkyAmbient = 1.2f;
inline constexpr float kGroundAmbient = 0.55f;

}  // namespace engine
