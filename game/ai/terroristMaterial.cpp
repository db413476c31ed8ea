/*
 * Writes one colour to the listed renderers, skipping empty handles, and offers both the list and
 * the operation to a field visitor.
 */
#include "game/ai/terroristMaterial.h"

#include "engine/core/MeshRenderer.h"

namespace game {

void terroristMaterial::MaterialChange(engine::Color material) {
    for (const auto& renderer : AllMat)
        if (renderer) renderer->color = material;
}

void terroristMaterial::Fields(engine::FieldVisitor& v) {
    v.field("AllMat", AllMat);
    v.op("MaterialChange", this, &terroristMaterial::MaterialChange);
}

}  // namespace game
