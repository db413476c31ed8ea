#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule around `center` along one local axis; `height` includes both end caps and is
/// never less than twice the radius.
class CapsuleCollider : public Collider {
    ZED_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2.0f;
    /// 0 = x, 1 = y, 2 = z.
    int direction = 1;

    CapsuleCollider() : Collider(ColliderKind::Capsule) {}
    void Fields(FieldVisitor& v) override {
        Collider::Fields(v);
        v.field("radius", radius);
        v.field("height", height);
        v.field("direction", direction);
    }
};

}  // namespace engine
