/*
 * Passes hits on one body part up to the AIController above it, multiplied by that part's own
 * factor.
 */
#include "game/ai/RFPS_DamageManager.h"

#include "engine/physics/Rigidbody.h"
#include "game/ai/AIController.h"

namespace game {

void RFPS_DamageManager::OnEnable() {
    headShotState = false;
    thisRigidBody = GetComponent<engine::Rigidbody>();
}

void RFPS_DamageManager::Start() { damageManager = GetComponentInParent<AIController>(); }

AIController* RFPS_DamageManager::Soldier() {
    // A hit can come in the frame the part was made, before its first frame.
    if (!damageManager) damageManager = GetComponentInParent<AIController>();
    // Empty if no ancestor has an AIController; both overloads then drop the hit.
    return damageManager.get();
}

void RFPS_DamageManager::ApplyDamage(int damage) {
    // A multiplier of 2.5 turns 20 damage into 50. No attacker is recorded here, so a fatal hit
    // pushes the ragdoll by the last recorded attack.
    if (AIController* soldier = Soldier()) soldier->damageHit(damageMultiplier * static_cast<float>(damage));
}

void RFPS_DamageManager::ApplyDamage(float damage, engine::Vector3 attackDir, engine::Vector3 attackerPos,
                                     engine::Transform*, bool, bool) {
    AIController* soldier = Soldier();
    if (!soldier) return;
    // Must come first, because damageHit may kill the soldier and use the record before it
    // returns.
    soldier->RecordAttack(attackerPos, attackDir);
    soldier->damageHit(damageMultiplier * damage);
}

void RFPS_DamageManager::Fields(engine::FieldVisitor& v) {
    v.field("damageMultiplier", damageMultiplier);
    v.field("damageForce", damageForce);
    v.field("headShot", headShot);
    v.field("headShotState", headShotState);
    v.field("thisRigidBody", thisRigidBody);
    v.field("damageManager", damageManager);
    // The cast picks the int overload; the bare name would be ambiguous.
    v.op("ApplyDamage", this, static_cast<void (RFPS_DamageManager::*)(int)>(&RFPS_DamageManager::ApplyDamage));
}

}  // namespace game
