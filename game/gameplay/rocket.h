#pragma once
// A self-propelled projectile with a rigid body: pushed forward along its own axis every
// frame, it explodes on its first collision with anything (a wall included), throwing the
// rigid bodies in reach and dealing 1000 to the zombie parts in reach (Blast.h, upward
// modifier 0.5), then is destroyed. One that touches nothing removes itself `waitTime`
// seconds (scaled) after its first frame, without a blast. No achievement counts it.
// A rocket fired by an enemy soldier has `playerDamage` set: its blast hurts the player and the
// allies and spares the enemy soldiers (Blast.h).
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace game {

class rocket : public engine::Component {
    ZED_COMPONENT(rocket)
public:
    /// Forward force added every frame, in the rocket's own axes.
    float speed = 100;
    engine::Prefab explosion;
    float waitTime = 5;
    float radius = 10;
    float power = 50;
    /// What the blast's centre does to the player (0: the player is not hurt).
    float playerDamage = 0;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    bool exploded_ = false;
};

}  // namespace game
