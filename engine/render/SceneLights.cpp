#include "engine/render/SceneLights.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/fx/Light.h"

namespace engine {

SceneLighting GatherSceneLighting(World& world, const SceneLighting& defaults) {
    SceneLighting lighting = defaults;
    if (const LightingSettings* settings = world.FindSystem<LightingSettings>()) {
        lighting.ambientSky = settings->ambientLight * kSkyAmbient;
        lighting.ambientGround = settings->ambientLight * kGroundAmbient;
        lighting.fog.enabled = settings->fog;
        lighting.fog.mode = settings->fogMode;
        lighting.fog.color = settings->fogColor;
        lighting.fog.density = settings->fogDensity;
        lighting.fog.start = settings->fogStartDistance;
        lighting.fog.end = settings->fogEndDistance;
    }
    bool sceneDirectional = false;
    lighting.points.clear();
    for (Light* light : world.FindObjectsOfType<Light>()) {
        if (!light->enabled()) continue;
        const Transform& t = light->transform();
        Color color = light->color * light->intensity;
        switch (light->type) {
            case LightType::Directional:
                if (!sceneDirectional) lighting.directional.clear();
                sceneDirectional = true;
                lighting.directional.push_back({t.forward().normalized(), color});
                break;
            case LightType::Point: lighting.points.push_back({t.position(), light->range, color}); break;
            case LightType::Spot:
                lighting.points.push_back({t.position(), light->range, color, t.forward().normalized(),
                                           std::cos(light->spotAngle * 0.5f * Mathf::Deg2Rad)});
                break;
        }
    }
    if (static_cast<int>(lighting.directional.size()) > SceneLighting::kMaxDirectional)
        lighting.directional.resize(SceneLighting::kMaxDirectional);
    return lighting;
}

}  // namespace engine
