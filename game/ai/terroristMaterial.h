#pragma once
// On a soldier's ragdoll: the renderers of its uniform, which take the look of the soldier it
// replaces (an enemy's and an ally's ragdoll come from one template).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class terroristMaterial : public engine::Component {
    ZED_COMPONENT(terroristMaterial)
public:
    std::vector<engine::Handle<engine::MeshRenderer>> AllMat;

    /// Every renderer of `AllMat` takes `material` (the flat colour that is a material here).
    void MaterialChange(engine::Color material);

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
