#pragma once
// Ends a zombie's hit reaction: an animation event at the end of the hit animation.
#include "engine/core/Component.h"

namespace game {

class HitOff : public engine::Component {
    ZED_COMPONENT(HitOff)
public:
    /// "Hit" back to false on the animator of this object (or its first child that has one),
    /// then "HitReactionOver" to the zombie above, which takes up its chase again.
    void HitBoolOff();

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
