#pragma once
// A simulated body. The colliders on its object and on descendants without a nearer body make
// up its shape. A dynamic body writes its pose back to its transform after every physics step;
// a kinematic one follows its transform (or MovePosition / MoveRotation) and pushes dynamic
// bodies without being pushed. Moving a dynamic body's transform teleports it.
//
// The centre of mass is the object's origin. Settings (the public fields) are read at every
// physics step. Forces, impulses and velocity writes are collected and applied at the next
// step (forces on a kinematic body, or one not in the simulation, are ignored); velocity()
// reads the body's velocity as of the last step (or the last write).
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/ForceMode.h"

namespace engine {

namespace detail {
struct BodySlot;
class PhysicsScene;
}  // namespace detail

/// Axes a body may not move or turn about (world axes); combine with |.
namespace RigidbodyConstraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 2;
inline constexpr int FreezePositionY = 4;
inline constexpr int FreezePositionZ = 8;
inline constexpr int FreezeRotationX = 16;
inline constexpr int FreezeRotationY = 32;
inline constexpr int FreezeRotationZ = 64;
inline constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
inline constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
inline constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

enum class CollisionDetectionMode {
    Discrete,
    /// Sweeps fast bodies against static geometry so they cannot pass through thin walls.
    Continuous,
};

class Rigidbody : public Component {
    ZED_COMPONENT(Rigidbody)
public:
    /// Kilograms; values below 1e-4 are raised to it.
    float mass = 1.0f;
    /// Linear damping: the velocity is divided by (1 + drag * dt) every step.
    float drag = 0.0f;
    /// The same for the angular velocity.
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    /// RigidbodyConstraints flags.
    int constraints = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    /// Radians per second; the angular speed is clamped to it every step.
    float maxAngularVelocity = 7.0f;

    Vector3 velocity() const { return velocity_; }
    void setVelocity(const Vector3& v);
    /// Radians per second about each world axis.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(const Vector3& w);
    /// The body's pose: its transform's.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 worldCenterOfMass() const { return position(); }

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// `force` in the body's own axes.
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// A force through a world point: also turns the body when the point is off its centre.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// A blast at `explosionPosition` reaching `explosionRadius` (0: unlimited). The body is
    /// pushed through the point of its colliders' bounds nearest to the blast, by
    /// explosionForce * (1 - distance / radius) (nothing at or beyond the radius), away from
    /// the blast's apparent centre: the real one lowered by `upwardsModifier`, which lifts what
    /// it pushes. A blast inside the bounds pushes from the centre of mass.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    /// Moves the body to the pose during the next step: a kinematic body sweeps there (pushing
    /// what is in the way), a dynamic one teleports. The transform follows after that step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void WakeUp();
    void Sleep();
    /// True while the simulation has put the body to rest.
    bool IsSleeping() const { return sleeping_; }

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsScene;
    void addLinear(const Vector3& amount, ForceMode mode);
    void addAngular(const Vector3& amount, ForceMode mode);

    detail::BodySlot* slot_ = nullptr;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    bool velocityWritten_ = false;
    bool angularVelocityWritten_ = false;
    // Collected for the next step, one pair per force mode.
    Vector3 force_, torque_;
    Vector3 acceleration_, angularAcceleration_;
    Vector3 impulse_, angularImpulse_;
    Vector3 velocityChange_, angularVelocityChange_;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    bool sleeping_ = false;
    bool wakeRequest_ = false;
    bool sleepRequest_ = false;
};

}  // namespace engine
