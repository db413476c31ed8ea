#pragma once
#include "engine/physics/Joint.h"

namespace engine {

/// A ball joint with a cone of swing and limited twist, the usual ragdoll limb joint. Limits in
/// degrees; the twist range is made symmetric, the wider of its two limits.
class CharacterJoint : public Joint {
    ZED_COMPONENT(CharacterJoint)
public:
    /// Second axis in this object's local space; swing1 turns about it, swing2 about
    /// Cross(axis, swingAxis).
    Vector3 swingAxis = Vector3::up();
    float lowTwistLimit = -20.0f;
    float highTwistLimit = 70.0f;
    float swing1Limit = 40.0f;
    float swing2Limit = 40.0f;

    CharacterJoint() : Joint(JointKind::Character) {}
    void Fields(FieldVisitor& v) override {
        Joint::Fields(v);
        v.field("swingAxis", swingAxis);
        v.field("lowTwistLimit", lowTwistLimit);
        v.field("highTwistLimit", highTwistLimit);
        v.field("swing1Limit", swing1Limit);
        v.field("swing2Limit", swing2Limit);
    }
};

}  // namespace engine
