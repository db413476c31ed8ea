#pragma once
// A walking capsule moved by code, not by forces: Move() sweeps it through the level, sliding
// along what it touches, climbing steps up to stepOffset and slopes up to slopeLimit. It stays
// upright (its object's rotation turns only `center`) and ignores its object's scale. Gravity
// is the caller's business: add it to the motion.
//
// The capsule keeps skinWidth away from what it touches, so it stands skinWidth above the
// ground. It collides with every non-trigger collider the layer matrix lets its layer meet,
// except those on its own object and descendants; it raises trigger events like a rigid body.
#include "engine/physics/Collider.h"

namespace engine {

/// Which parts of the capsule touched something during a Move; combine with &.
namespace CollisionFlags {
inline constexpr int None = 0;
inline constexpr int Sides = 1;
inline constexpr int Above = 2;
inline constexpr int Below = 4;
}  // namespace CollisionFlags

class CharacterController : public Collider {
    ZED_COMPONENT(CharacterController)
public:
    float radius = 0.5f;
    /// Including both caps; at least twice the radius. Height and centre may change at any
    /// time: the next Move or physics step uses them.
    float height = 2.0f;
    /// Steepest walkable ground, in degrees from horizontal.
    float slopeLimit = 45.0f;
    /// Highest ledge walked up without jumping.
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;

    CharacterController() : Collider(ColliderKind::Character) {}

    /// Moves by `motion` (world metres) at once and returns the CollisionFlags touched. Does
    /// nothing (returns None) while the controller is not in the simulation.
    int Move(const Vector3& motion);
    /// Whether the last Move touched the ground.
    bool isGrounded() const { return (collisionFlags_ & CollisionFlags::Below) != 0; }
    int collisionFlags() const { return collisionFlags_; }
    /// The last Move's actual displacement over that frame's deltaTime.
    Vector3 velocity() const { return velocity_; }

    void Fields(FieldVisitor& v) override;

private:
    int collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_;
};

}  // namespace engine
