#pragma once
// A light the renderer reads each frame. It shines while the component is enabled and its object
// active (setEnabled switches it, as the flicker effects do).
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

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

    void Fields(FieldVisitor& v) override {
        v.field("type", type);
        v.field("color", color);
        v.field("intensity", intensity);
        v.field("range", range);
        v.field("spotAngle", spotAngle);
    }
};

}  // namespace engine
