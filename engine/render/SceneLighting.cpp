/*
 * Narrows a frame's lighting to one eye position: the surrounding region's light replaces the
 * scene's, and surplus point lights are dropped.
 */
#include "engine/render/SceneLighting.h"

#include <algorithm>

namespace engine {

const RegionLighting* FindRegion(const std::vector<RegionLighting>& regions, const Vector3& p) {
    for (const RegionLighting& r : regions)
        if (r.contains(p)) return &r;
    // Where boxes overlap, the earliest in the list wins.
    return nullptr;
}

void SceneLighting::enterRegionAt(const Vector3& eye) {
    const RegionLighting* region = FindRegion(regions, eye);
    if (!region) return;
    ambientSky = region->ambientSky;
    ambientGround = region->ambientGround;
    directional = region->directional;
    fog = region->fog;
    sky = region->sky;
}

void SceneLighting::keepStrongestPoints(const Vector3& eye) {
    if (static_cast<int>(points.size()) <= kMaxPoint) return;
    auto weight = [&](const PointLightData& p) {
        float brightness = std::max({p.color.r, p.color.g, p.color.b});
        // Distance counts only beyond the light's range: brightness 1 and range 10 weigh 100 from
        // inside, but 100 / (1 + 9) = 10 from 13 units away.
        float d = std::max(Vector3::Distance(eye, p.position) - p.range, 0.0f);
        return brightness * p.range * p.range / (1 + d * d);
    };
    std::stable_sort(points.begin(), points.end(),
                     [&](const PointLightData& a, const PointLightData& b) { return weight(a) > weight(b); });
    points.resize(kMaxPoint);
}

}  // namespace engine
