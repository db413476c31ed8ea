#pragma once
// A stain that the renderer lays on the ground under its object (blood where a body falls): it
// spreads over `spreadSeconds` from when the object first shows, follows the object while it
// lives and stays where it was last seen once the object is gone, until another level loads
// (the renderer keeps the newest few dozen). Headless it does nothing; it has no hooks.
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace engine {

class FloorStain : public Component {
    ZED_COMPONENT(FloorStain)
public:
    Color color = Color(0.32f, 0.02f, 0.02f, 0.85f);
    /// Metres across the stain's middle once it has spread.
    float radius = 0.9f;
    float spreadSeconds = 2.5f;

    void Fields(FieldVisitor& v) override {
        v.field("color", color);
        v.field("radius", radius);
        v.field("spreadSeconds", spreadSeconds);
    }
};

}  // namespace engine
