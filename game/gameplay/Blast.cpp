/*
 * Applies one explosion in two stages. ApplyBlast first walks the colliders in reach, pushing
 * rigid bodies and damaging whatever has a DamageManager, whichever side set it off. It then picks
 * one side by playerSideDamage: BlastPlayerSide for an enemy's blast, BlastSoldiers for the rest.
 * Pushing comes before the soldiers' deaths, and both stages use the same centre and radius.
 */
#include "game/gameplay/Blast.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/AIController.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/FPSPlayer.h"
#include "game/gameplay/playercontroller.h"

namespace game {

namespace {

// A multiple of the blast radius: a radius of 3 alerts soldiers up to 9 units away.
constexpr float kHeardWithin = 3;
// A body is hurt by the blast's distance to its middle, not to its feet.
const engine::Vector3 kBodyMiddle(0, 1, 0);

// Enemy soldiers reached die (no kill is counted) after the push, so their ragdolls are not
// thrown twice; the others that hear it get the bomb alert. The player's explosives spare the
// allies.
void BlastSoldiers(engine::World& world, const engine::Vector3& centre, const BlastSpec& blast,
                   const std::vector<engine::Collider*>& reached) {
    // A soldier with several colliders in reach is listed once. Handles are kept so that the loop
    // below can test again that each one still exists and is alive when its turn comes.
    std::vector<engine::Handle<AIController>> caught;
    for (engine::Collider* collider : reached)
        if (auto* soldier = collider->gameObject().GetComponentInParent<AIController>();
            soldier && soldier->alive() && soldier->gameObject().CompareTag("NPC"))
            if (std::find(caught.begin(), caught.end(), soldier) == caught.end()) caught.emplace_back(soldier);
    for (const auto& handle : caught)
        if (AIController* soldier = handle.get(); soldier && soldier->alive()) {
            // The blast centre is recorded before the death call, so that the death can use it as
            // the origin of the attack.
            soldier->RecordAttack(centre, engine::Vector3::zero());
            soldier->DeadFromBombBlast();
        }
    // This walks all soldiers in the world, not just `reached`, because the alert carries further
    // than the overlap sphere.
    for (AIController* soldier : world.FindObjectsOfType<AIController>())
        if (soldier->alive() && soldier->gameObject().CompareTag("NPC") &&
            engine::Vector3::Distance(soldier->transform().position(), centre) <= blast.radius * kHeardWithin)
            soldier->MoveTowardsBombPosition();
}

void BlastPlayerSide(engine::World& world, const engine::Vector3& centre, const BlastSpec& blast) {
    // With a radius of 4 and playerSideDamage of 50, a body middle 1 unit from the centre takes
    // 37.5. The distance test comes first, so a radius of 0 gives 0 and never divides.
    auto hurt = [&](const engine::Transform& body) {
        const float distance = engine::Vector3::Distance(body.position() + kBodyMiddle, centre);
        return distance >= blast.radius ? 0.0f : blast.playerSideDamage * (1 - distance / blast.radius);
    };
    if (playercontroller* player = playercontroller::instance.get(); player && player->gameObject().activeInHierarchy())
        if (auto* health = player->GetComponent<FPSPlayer>(); health && hurt(player->transform()) > 0)
            health->ApplyDamage(hurt(player->transform()), nullptr, false);
    for (AIController* soldier : world.FindObjectsOfType<AIController>())
        if (soldier->alive() && soldier->gameObject().CompareTag("PlayerFriend") && hurt(soldier->transform()) > 0)
            soldier->damageHit(hurt(soldier->transform()));
}

}  // namespace

int ApplyBlast(engine::World& world, const engine::Vector3& centre, const BlastSpec& blast) {
    // Counts damage calls per collider, not zombies: one zombie with three colliders on rigid
    // bodies adds three.
    int damaged = 0;
    // A snapshot: kills deactivate zombies and create ragdolls while it is walked.
    const std::vector<engine::Collider*> reached = world.system<engine::PhysicsWorld>().OverlapSphere(centre,
                                                                                                      blast.radius);
    for (engine::Collider* collider : reached) {
        engine::Rigidbody* body = collider->attachedRigidbody();
        if (!body) continue;
        // The push comes before the damage, since a kill can deactivate the zombie that this body
        // belongs to.
        body->AddExplosionForce(blast.power, centre, blast.radius, blast.upwardsModifier);
        if (auto* damage = collider->gameObject().GetComponentInParent<DamageManager>()) {
            damage->ApplyDamage(blast.damage, engine::Vector3::zero(), true, false);
            ++damaged;
        }
    }
    if (blast.playerSideDamage > 0) BlastPlayerSide(world, centre, blast);
    else BlastSoldiers(world, centre, blast, reached);
    return damaged;
}

}  // namespace game
