#pragma once
// The soldiers' travelling bullet: a light rigid body launched along its forward axis at its
// first frame, removed `LifeTime` seconds later or at the end of its first collision. On that
// collision it damages what it hit if that belongs to the side it is meant for:
//
//   enemyBullet   the player (FPSPlayer, `Damage` exactly) and the body parts ("Legs", "Body",
//                 "Head") of soldiers whose root is tagged "PlayerFriend"
//   friendBullet  the body parts of soldiers whose root is tagged "NPC"
//
// Body parts take trunc(`Damage`) through their RFPS_DamageManager. The object hit is the one
// of the touched collider's rigid body, else the collider's own. Contacts with the colliders of
// the soldier that fired it (`shooter`'s hierarchy) are no hits. The template's rigid body
// should use continuous collision detection: at 200 units/s a bullet moves 4 units in a step.
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Rigidbody;
}

namespace game {

class bulletNormal : public engine::Component {
    ZED_COMPONENT(bulletNormal)
public:
    enum class BulletType : int32_t { enemyBullet = 0, friendBullet = 1 };

    engine::Vector3 initialVelocity;
    float MuzzleVelocity = 200;
    float LifeTime = 2;
    /// Set by the shooter to its attack damage.
    float Damage = 5;
    engine::Handle<engine::Rigidbody> rig;
    BulletType bulletType = BulletType::enemyBullet;
    /// The soldier that fired it.
    engine::Handle<engine::GameObject> shooter;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    bool spent_ = false;
};

}  // namespace game
