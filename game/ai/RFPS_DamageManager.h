#pragma once
// The damage side of one soldier body part: every hit that reaches the part's collider (an
// enemy bullet, the player's hit scan, a melee swing) is scaled by `damageMultiplier` and
// handed to the soldier above it as one damageHit.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class AIController;

class RFPS_DamageManager : public engine::Component {
    ZED_COMPONENT(RFPS_DamageManager)
public:
    float damageMultiplier = 1;
    float damageForce = 2.75f;
    engine::ClipRef headShot;
    bool headShotState = false;
    engine::Handle<engine::Rigidbody> thisRigidBody;
    /// The soldier of the nearest ancestor, found at the first frame.
    engine::Handle<AIController> damageManager;

    /// A bullet's hit.
    void ApplyDamage(int damage);
    /// A hit from a known attacker: where it came from is kept for the death push.
    void ApplyDamage(float damage, engine::Vector3 attackDir, engine::Vector3 attackerPos, engine::Transform* attacker,
                     bool isPlayer, bool isExplosion);

    void OnEnable() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    AIController* Soldier();
};

}  // namespace game
