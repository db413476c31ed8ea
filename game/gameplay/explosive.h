#pragma once
// An explosive barrel. Shooting it ("Damage") until its health is gone blows it up in the
// next frame that finds it at 0 or below: the optional wreck and the explosion effect appear,
// every rigid body in reach is thrown and every zombie part in reach takes 1000 (Blast.h),
// achievement counter "barrelCount" grows and the barrel is destroyed.
//
// The zone's own barrel becomes the grenade barrel in a stage level (the wave system sets
// `grenadeBarrel`): it is never destroyed, is ready again with 50 health at once, counts
// "grenadeee", and the grenade control (key K, held) detonates it for one stored "grenade",
// at most once every 3 s (the lock is lifted by `WaitOver`, scheduled by name in scaled
// time). Shooting it to 0 also sets it off, without spending a grenade.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace game {

class explosive : public engine::Component {
    ZED_COMPONENT(explosive)
public:
    /// The grenade control may be used.
    bool waitOver = true;
    bool grenadeBarrel = false;
    float hitpoints = 50;
    /// Optional wreck placed at the barrel's pose when it explodes.
    engine::Prefab spawnobject;
    /// Placed at the barrel's position, unrotated.
    engine::Prefab explosion;
    float radius = 3;
    float power = 100;

    void Damage(float damage);
    void WaitOver();

    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Explode();
    void GrenadeControl();
};

}  // namespace game
