#pragma once
// The light a frame is drawn with: ambient, directional and point lights, fog and the sky.
// The renderer fills it from the scene each frame (its Light components and LightingSettings)
// over the defaults of its environment.
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/fx/LightingSettings.h"
#include "engine/render/ScreenTint.h"

namespace engine {

/// The fog formulas are LightingSettings::FogFactor's.
struct FogSettings {
    bool enabled = true;
    FogMode mode = FogMode::ExponentialSquared;
    Color color = Color(0.52f, 0.58f, 0.64f);
    float density = 0.025f;
    float start = 10;
    float end = 120;
};

struct SkyColors {
    Color zenith = Color(0.30f, 0.44f, 0.62f);
    /// Blends into the fog colour when fog is on, so far geometry melts into the horizon.
    Color horizon = Color(0.62f, 0.68f, 0.72f);
    Color ground = Color(0.26f, 0.25f, 0.24f);
};

struct DirectionalLightData {
    /// The way the light travels (from the light into the scene), unit length.
    Vector3 direction;
    /// Colour times intensity.
    Color color;
};

/// A point light, or a spot light when it has a cone.
struct PointLightData {
    Vector3 position;
    float range = 10;
    /// Colour times intensity.
    Color color;
    /// For a spot light: the way it points (unit) and the cosine of half its cone angle;
    /// a point light shines all round (cosine -1).
    Vector3 spotDirection = Vector3::forward();
    float spotCosine = -1;
    /// A Mixed light: static geometry has it baked, so only moving objects take it per frame.
    bool mixed = false;
};

/// A box of the world with a light of its own (a LightingZone).
struct RegionLighting {
    Vector3 min, max;
    Color ambientSky, ambientGround;
    std::vector<DirectionalLightData> directional;
    FogSettings fog;
    SkyColors sky;

    bool contains(const Vector3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
};

/// The first of `regions` containing `p`, or none.
const RegionLighting* FindRegion(const std::vector<RegionLighting>& regions, const Vector3& p);

struct SceneLighting {
    static constexpr int kMaxDirectional = 2;
    static constexpr int kMaxPoint = 8;

    /// Hemisphere ambient: surfaces facing up get `ambientSky`, facing down `ambientGround`.
    Color ambientSky = Color(0.46f, 0.50f, 0.56f);
    Color ambientGround = Color(0.22f, 0.20f, 0.18f);
    std::vector<DirectionalLightData> directional;
    /// The lights that shine this frame.
    std::vector<PointLightData> points;
    /// Every Mixed point and spot light of the scene, in a stable order, shining or not (colour
    /// black while off): what the bake and its lamp slots refer to.
    std::vector<PointLightData> mixed;
    FogSettings fog;
    SkyColors sky;
    /// Laid over everything the frame draws in 3D (the full-screen tints of the UI).
    ScreenTint tint;
    /// The boxes with a light of their own; static geometry inside one is baked with its light.
    std::vector<RegionLighting> regions;

    /// Takes the ambient, sun, fog and sky of the region containing `eye`, when there is one.
    void enterRegionAt(const Vector3& eye);

    /// Keeps the kMaxPoint point lights that matter most seen from `eye` (bright, near, wide).
    void keepStrongestPoints(const Vector3& eye);
};

}  // namespace engine
