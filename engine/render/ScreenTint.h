#pragma once
// A colour laid over the whole frame (a pain flash, a shield glow, an opaque cover), kept as
// the map x -> x * keep + add so tints compose and fold into the passes' last step instead of
// being blended as full-screen layers.
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace engine {

struct ScreenTint {
    float keep = 1;
    Vector3 add;

    /// What blending `colour` (with its alpha) over the frame does.
    static ScreenTint Over(const Color& colour) {
        return {1 - colour.a, Vector3(colour.r, colour.g, colour.b) * colour.a};
    }
    /// This tint, then `later` over it.
    ScreenTint then(const ScreenTint& later) const { return {keep * later.keep, add * later.keep + later.add}; }
    Color apply(const Color& c) const { return Color(c.r * keep + add.x, c.g * keep + add.y, c.b * keep + add.z, c.a); }
    bool none() const { return keep == 1 && add == Vector3::zero(); }
};

}  // namespace engine
