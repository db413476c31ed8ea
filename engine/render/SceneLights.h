#pragma once
// Reads the lights of a world into the frame's lighting.
#include "engine/render/SceneLighting.h"

namespace engine {

class World;

/// `defaults` with the scene's lights: enabled lights of active objects, colour times
/// intensity. The scene's directional lights replace the default ones when it has any.
SceneLighting GatherSceneLighting(World& world, const SceneLighting& defaults);

}  // namespace engine
