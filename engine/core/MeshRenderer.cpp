/*
 * Offers the renderer's settings to a FieldVisitor in a fixed order, each under its own member
 * name; mesh is not among them.
 */
#include "engine/core/MeshRenderer.h"

namespace engine {

void MeshRenderer::Fields(FieldVisitor& v) {
    v.field("shape", shape);
    v.field("color", color);
    v.field("emission", emission);
    v.field("smooth", smooth);
    v.field("castShadows", castShadows);
    v.field("staticGeometry", staticGeometry);
    v.field("material", material);
    v.field("offset", offset);
    v.field("size", size);
}

}  // namespace engine
