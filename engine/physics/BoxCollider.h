#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` around `center`, scaled and rotated with its object.
class BoxCollider : public Collider {
    ZED_COMPONENT(BoxCollider)
public:
    Vector3 size = Vector3::one();

    BoxCollider() : Collider(ColliderKind::Box) {}
    void Fields(FieldVisitor& v) override {
        Collider::Fields(v);
        v.field("size", size);
    }
};

}  // namespace engine
