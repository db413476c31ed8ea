#pragma once
// A soft dark disc that the renderer lays on the ground under its object (a figure's feet):
// the cheap stand-in for a real shadow. Headless it does nothing; it has no hooks.
#include "engine/core/Component.h"

namespace engine {

class BlobShadow : public Component {
    ZED_COMPONENT(BlobShadow)
public:
    /// Metres from the centre to where the shadow has faded out.
    float radius = 0.6f;
    /// Opacity at the centre, 0 … 1.
    float darkness = 0.55f;

    void Fields(FieldVisitor& v) override {
        v.field("radius", radius);
        v.field("darkness", darkness);
    }
};

}  // namespace engine
