#pragma once
// A part of the world with a light of its own, such as an arena. While the eye a frame is drawn
// from is inside its box, that frame takes this ambient light, fog, sky and sun instead of the
// scene's (LightingSettings and the scene's directional lights); static geometry inside the box
// is always baked with this ambient light and sun, wherever the eye is, so moving between zones
// never re-bakes. The box is axis-aligned, `size` across, centred on the object; where boxes
// overlap, the first zone found wins.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/fx/LightingSettings.h"

namespace engine {

class LightingZone : public Component {
    ZED_COMPONENT(LightingZone)
public:
    Vector3 size{40, 20, 40};
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    bool fog = true;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    /// As LightingSettings' fog fields.
    float fogDensity = 0.01f;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    /// The sky straight up, at the horizon (where fog is on, the fog colour takes its place) and
    /// below it.
    Color skyZenith{0.30f, 0.44f, 0.62f, 1};
    Color skyHorizon{0.62f, 0.68f, 0.72f, 1};
    Color skyGround{0.26f, 0.25f, 0.24f, 1};
    /// The sun (or moon) shines the way these Euler angles, in degrees, turn the forward axis.
    Vector3 sunAngles{50, -30, 0};
    Color sunColor = Color::white();
    float sunIntensity = 0.5f;

    bool Contains(const Vector3& worldPoint) const {
        const Vector3 d = worldPoint - transform().position();
        return std::abs(d.x) <= size.x * 0.5f && std::abs(d.y) <= size.y * 0.5f && std::abs(d.z) <= size.z * 0.5f;
    }

    void Fields(FieldVisitor& v) override {
        v.field("size", size);
        v.field("ambientLight", ambientLight);
        v.field("fog", fog);
        v.field("fogMode", fogMode);
        v.field("fogColor", fogColor);
        v.field("fogDensity", fogDensity);
        v.field("fogStartDistance", fogStartDistance);
        v.field("fogEndDistance", fogEndDistance);
        v.field("skyZenith", skyZenith);
        v.field("skyHorizon", skyHorizon);
        v.field("skyGround", skyGround);
        v.field("sunAngles", sunAngles);
        v.field("sunColor", sunColor);
        v.field("sunIntensity", sunIntensity);
    }
};

}  // namespace engine
