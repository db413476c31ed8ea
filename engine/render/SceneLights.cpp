/*
 * Builds a frame's lighting by copying the defaults and overwriting what the world provides:
 * settings first, then lights, then zones. Point and spot lights may land in two lists, one for
 * those shining now and one for the Mixed ones whether lit or not. Points are not capped here,
 * while directional lights are.
 */
#include "engine/render/SceneLights.h"

#include <cmath>

#include "engine/core/FoundComponents.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/fx/Light.h"
#include "engine/fx/LightingZone.h"

namespace engine {

namespace {

RegionLighting RegionOf(const LightingZone& zone) {
    RegionLighting r;
    // The box is centred on the zone's position and stays axis-aligned, as the zone's rotation is
    // not read: size 4 at x = 10 spans 8 to 12.
    const Vector3 centre = zone.transform().position(), half = zone.size * 0.5f;
    r.min = centre - half;
    r.max = centre + half;
    r.ambientSky = zone.ambientLight * kSkyAmbient;
    r.ambientGround = zone.ambientLight * kGroundAmbient;
    r.directional.push_back(
        {(Quaternion::Euler(zone.sunAngles) * Vector3::forward()).normalized(), zone.sunColor * zone.sunIntensity});
    r.fog = {zone.fog, zone.fogMode, zone.fogColor, zone.fogDensity, zone.fogStartDistance, zone.fogEndDistance};
    r.sky = {zone.skyZenith, zone.skyHorizon, zone.skyGround};
    return r;
}

}  // namespace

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
    lighting.mixed.clear();
    for (Light* light : world.system<FoundComponents>().of<Light>()) {
        const Transform& t = light->transform();
        // A disabled light turns black instead of being skipped, because a Mixed one must still be
        // listed below.
        const Color color = light->enabled() ? light->color * light->intensity : Color::black();
        if (light->type == LightType::Directional) {
            if (!light->enabled()) continue;
            // The first enabled directional light throws out the defaults, and later ones add to
            // it. With none enabled, the defaults stay.
            if (!sceneDirectional) lighting.directional.clear();
            sceneDirectional = true;
            lighting.directional.push_back({t.forward().normalized(), color});
            continue;
        }
        PointLightData point{t.position(), light->range, color};
        if (light->type == LightType::Spot) {
            point.spotDirection = t.forward().normalized();
            // The full cone angle is halved before the cosine: a 60 degree spot stores cos 30,
            // about 0.866.
            point.spotCosine = std::cos(light->spotAngle * 0.5f * Mathf::Deg2Rad);
        }
        point.mixed = light->mode == LightMode::Mixed;
        // Added before the enabled check, so switching a lamp off does not shift the positions of
        // the others in this list.
        if (point.mixed) lighting.mixed.push_back(point);
        if (light->enabled()) lighting.points.push_back(point);
    }
    lighting.regions.clear();
    for (LightingZone* zone : world.system<FoundComponents>().of<LightingZone>())
        if (zone->enabled()) lighting.regions.push_back(RegionOf(*zone));
    // Keeps the first lights found, not the brightest.
    if (static_cast<int>(lighting.directional.size()) > SceneLighting::kMaxDirectional)
        lighting.directional.resize(SceneLighting::kMaxDirectional);
    return lighting;
}

}  // namespace engine
