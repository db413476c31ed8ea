#pragma once
#include "engine/physics/Joint.h"

namespace engine {

/// Turns about `axis` only, within [minLimit, maxLimit] degrees when useLimits.
class HingeJoint : public Joint {
    ZED_COMPONENT(HingeJoint)
public:
    bool useLimits = false;
    float minLimit = -90.0f;
    float maxLimit = 90.0f;

    HingeJoint() : Joint(JointKind::Hinge) {}
    void Fields(FieldVisitor& v) override {
        Joint::Fields(v);
        v.field("useLimits", useLimits);
        v.field("minLimit", minLimit);
        v.field("maxLimit", maxLimit);
    }
};

}  // namespace engine
