#pragma once
// The player's hit scan: every firearm shot and melee swing is one straight ray from this
// object along its forward axis, resolved at once. The weapon controllers write the five
// tuning fields (on being drawn, and `inaccuracy` every frame) and call fire(); the melee arm
// calls fireMelee().
//
// What a ray does to what it hits (the "hit object" is the object of the rigid body the hit
// collider belongs to, else the collider's own object):
// - a rigid body is pushed along the unspread forward axis at the hit point;
// - "Damage" (float) is sent to the hit object and its ancestors, no receiver required;
// - the hit object's tag picks the effect: a surface impact parented to the hit object, or
//   for "flesh"/"head" a body hit through the DamageManager above it (headshots count double),
//   followed by "hitvector" (the hit point) and a blood effect (a burst when the hit killed);
//   for an enemy soldier's "Legs"/"Body"/"Head" the same damage (melee: 50) through the part's
//   RFPS_DamageManager, with this ray's origin and direction for the death push, and blood
//   (an ally's parts take nothing and show nothing).
// The melee ray never damages zombies: it only pushes, sends "Damage" 50 and places an impact.
//
// Random draws use the world's generator, two per ray (spread) and one per surface impact
// (its yaw). Created effects are never destroyed here; their templates own their lifetimes.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class PhysicsWorld;
}  // namespace engine

namespace game {

/// Rays per shot that a weapon may cast: the shot loops over them within one frame.
inline constexpr engine::FieldRange kProjectileCountRange{1, 64};

class raycastfire : public engine::Component {
    ZED_COMPONENT(raycastfire)
public:
    /// Push on a hit rigid body (firearm rays).
    float force = 500;
    /// Damage per firearm ray.
    float damage = 50;
    /// Firearm ray length, world units.
    float range = 100;
    /// Rays per shot; none below 1.
    int projectilecount = 1;
    /// Half-width of the square spread: each ray turns by up to this much of the up and right
    /// axes, so the spread is square and does not depend on distance.
    float inaccuracy = 0.1f;

    engine::Prefab impactnormal;    // "Untagged"
    engine::Prefab impactconcrete;  // "concrete"
    engine::Prefab impactwood;      // "wood"
    engine::Prefab impactblood;     // a living zombie's "flesh"/"head"; melee on "flesh"
    engine::Prefab impactwater;     // "water"
    engine::Prefab impactmetal;     // "metal"
    engine::Prefab impactglass;     // "glass"
    engine::Prefab impactmelee;     // melee on anything but "flesh"
    engine::Prefab impactnodecal;   // "nodecal"

    /// Casts `projectilecount` firearm rays, each with its own spread.
    void fire();
    /// One firearm ray, `range` long, against the default ray-cast layers.
    void firebullet();
    /// One melee ray, 3 units long, spread 0.1, push 500, "Damage" 50.
    void fireMelee();
    /// Does nothing; the zombie damage side calls it when a hit kills.
    void BloodImpact();

    void Fields(engine::FieldVisitor& v) override;

private:
    struct Aim {
        engine::Vector3 origin;
        /// The unspread forward axis F (the push direction).
        engine::Vector3 forward;
        /// D = F + a·U + b·R normalised, a and b uniform in [-spread, spread], drawn in that order.
        engine::Vector3 direction;
    };
    Aim TakeAim(float spread);
    /// The nearest hit within `length` against the default ray-cast layers, triggers as the
    /// physics default.
    std::optional<engine::RaycastHit> Cast(const Aim& aim, float length);
    /// The impact of `impact` at the hit: up along the normal, a random yaw of -90..89 degrees.
    engine::GameObject* PlaceImpact(const engine::Prefab& impact, const engine::RaycastHit& hit);
    void SurfaceImpact(const engine::Prefab& impact, const engine::RaycastHit& hit);
    void BodyHit(const engine::RaycastHit& hit, int amount, bool headshot);
    void SoldierHit(const engine::RaycastHit& hit, const Aim& aim, float amount);
    /// Push along `forward`, then "Damage" to the hit object and its ancestors.
    void Strike(const engine::RaycastHit& hit, const engine::Vector3& forward, float push, float amount);

    /// The world's physics, which lives as long as the world that owns this component.
    engine::PhysicsWorld* physics_ = nullptr;
};

}  // namespace game
