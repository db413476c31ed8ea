#include "engine/render/SceneLights.h"

#include "engine/core/World.h"

namespace engine {

SceneLighting GatherSceneLighting(World& world, const SceneLighting& defaults) {
    SceneLighting lighting = defaults;
    return lighting;
}

}  // namespace engine
