#include "game/gameplay/Blast.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/DamageManager.h"

namespace game {

int ApplyBlast(engine::World& world, const engine::Vector3& centre, const BlastSpec& blast) {
    int damaged = 0;
    // A snapshot: kills deactivate zombies and create ragdolls while it is walked.
    const std::vector<engine::Collider*> reached = world.system<engine::PhysicsWorld>().OverlapSphere(centre, blast.radius);
    for (engine::Collider* collider : reached) {
        engine::Rigidbody* body = collider->attachedRigidbody();
        if (!body) continue;
        body->AddExplosionForce(blast.power, centre, blast.radius, blast.upwardsModifier);
        if (auto* damage = collider->gameObject().GetComponentInParent<DamageManager>()) {
            damage->ApplyDamage(blast.damage, engine::Vector3::zero(), true, false);
            ++damaged;
        }
    }
    return damaged;
}

}  // namespace game
