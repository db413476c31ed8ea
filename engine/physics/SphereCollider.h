#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere around `center`; its radius scales with the largest axis of its object's scale.
class SphereCollider : public Collider {
    ZED_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;

    SphereCollider() : Collider(ColliderKind::Sphere) {}
    void Fields(FieldVisitor& v) override {
        Collider::Fields(v);
        v.field("radius", radius);
    }
};

}  // namespace engine
