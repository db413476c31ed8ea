#pragma once
// A light the renderer reads each frame. It shines while the component is enabled and its object
// active (setEnabled switches it, as the flicker effects do).
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

/// Realtime lights are computed every frame on everything. A Mixed light never moves while
/// its scene is loaded: its light on static geometry is baked (with occlusion and shadows) and
/// scaled by its current colour and intensity each frame, so flickering and dimming still show;
/// moving objects take it every frame like a realtime light.
enum class LightMode { Realtime, Mixed };

class Light : public Component {
    ZED_COMPONENT(Light)
public:
    LightType type = LightType::Point;
    /// Linear colour; not clamped, so effects may push it past [0, 1].
    Color color = Color::white();
    float intensity = 1;
    /// Metres reached by point and spot lights.
    float range = 10;
    /// Full cone angle of a spot light, degrees.
    float spotAngle = 30;
    LightMode mode = LightMode::Realtime;

    void Fields(FieldVisitor& v) override {
        v.field("type", type);
        v.field("color", color);
        v.field("intensity", intensity);
        v.field("range", range);
        v.field("spotAngle", spotAngle);
        v.field("mode", mode);
    }
};

}  // namespace engine
