// AIController: damage, death and the ragdoll.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/AIController.h"
#include "game/ai/EnemyLocator.h"
#include "game/ai/RemoveBody.h"
#include "game/ai/terroristMaterial.h"
#include "game/core/GameConfiguration.h"
#include "game/gameplay/PoseCopy.h"

namespace game {

namespace {

constexpr float kPushRadius = 0.2f;
constexpr float kPushLength = 750;
constexpr float kPushStrength = 10;
constexpr const char* kPushedPart = "mixamorig:Spine2";
constexpr const char* kKillsKey = "TotalKills";

}  // namespace

// Call this before damageHit: a fatal hit runs on to RagdollInstantiate within that same call, and
// the push there reads both values.
void AIController::RecordAttack(const engine::Vector3& attackerPos, const engine::Vector3& attackDir) {
    attackerPos2 = attackerPos;
    attackDir2 = attackDir;
}

void AIController::damageHit(float dmg) {
    WaitForCoverDelay = false;
    // Setting GetAlert here also keeps this soldier out of the loop below, so one hit does not
    // alert it twice.
    if (!GetAlert && !dead) {
        getAlert();
        GetAlert = true;
    }
    AnimTrigger("HitTrg");
    Health -= dmg;
    // With 30 of 120 left the bar gets 0.25. A hit for more than the remaining health gives a
    // negative ratio, which updateBarValue clamps to 0.
    if (EnemyLocator* bar = HealthLocator.get(); bar && totalhealth > 0) bar->updateBarValue(Health / totalhealth);

    // Only soldiers not yet alerted restart their routine: re-alerting every soldier on every
    // hit would restart them all, so under steady fire none would ever reload or take cover.
    if (canAlertOther)
        for (AIController* soldier : world().FindObjectsOfType<AIController>())
            if (!soldier->GetAlert && !soldier->dead) {
                soldier->getAlert();
                soldier->GetAlert = true;
            }

    if (Health <= 0 && !dead) {
        Health = 0;
        if (EnemyLocator* bar = HealthLocator.get()) bar->DestroyHealthBar();
        dead = true;
        Dead();
        return;
    }
    if (dead) return;
    if (target) Running("FollowPlayer");
    else CheckForTarget();
}

void AIController::Dead() {
    // `dead` cannot be the guard here, because damageHit sets it before calling. Die sets
    // deathDone_, which keeps a soldier from being counted twice.
    if (deathDone_) return;
    GameConfiguration::SetIntegerGameKeyValue(kKillsKey, GameConfiguration::GetIntegerGameKeyValue(kKillsKey) + 1);
    Die();
}

void AIController::DeadFromBombBlast() {
    if (!deathDone_) Die();
}

// Both ways of dying meet here after testing deathDone_. TotalKills is raised in Dead, so a blast
// death leaves it unchanged.
void AIController::Die() {
    deathDone_ = true;
    // The blast entry comes without a hit: it ends the soldier as a hit to 0 would.
    dead = true;
    Health = 0;
    if (EnemyLocator* bar = HealthLocator.get()) bar->DestroyHealthBar();
    // `dead` is already true, so stoped() would return at once; defaultAnim tests just the
    // animator's flag and still halts the agent.
    defaultAnim();
    if (audioSouce && !DeadSound.empty())
        audioSouce->PlayOneShot(DeadSound[random().range(0, static_cast<int>(DeadSound.size()))]);
    StopAllCoroutines();
    CancelInvoke();
    RagdollInstantiate();
}

void AIController::RagdollInstantiate() {
    if (!deadReplacement) return;
    engine::Transform& body = transform();
    engine::GameObject* ragdoll = world().Instantiate(deadReplacement, body.position(), body.rotation());
    if (!ragdoll) return;
    deadRagdoll = ragdoll;
    RemoveBodyComponent = ragdoll->GetComponent<RemoveBody>();
    if (const engine::MeshRenderer* look = CurrentMat.get())
        if (auto* material = ragdoll->GetComponent<terroristMaterial>()) material->MaterialChange(look->color);
    // The pose is copied before the push, so the ragdoll starts falling from the soldier's last
    // posture.
    CopyTransformsRecurse(body, *ragdoll);

    // Follows the recorded attack from the attacker's point to find the body it struck. If no
    // rigidbody is found, the spine part is pushed instead.
    auto hit = world().system<engine::PhysicsWorld>().SphereCast(attackerPos2, kPushRadius, attackDir2, kPushLength,
                                                                 raymask);
    if (hit && hit->rigidbody && attackDir2.x != 0) {
        hit->rigidbody->AddForce(attackDir2 * kPushStrength, engine::ForceMode::Impulse);
    } else {
        // Away from the attacker; a soldier standing on the attacker's point has no "away".
        const engine::Vector3 away = body.position() - attackerPos2;
        // Normalizing makes the push equally strong at any distance: an `away` of (3, 0, 4) has
        // length 5 and gives an impulse of (6, 0, 8).
        if (away.magnitude() > 1e-4f)
            for (auto* part : ragdoll->GetComponentsInChildren<engine::Rigidbody>())
                if (part->gameObject().name() == kPushedPart)
                    part->AddForce(away.normalized() * kPushStrength, engine::ForceMode::Impulse);
    }
    if (RemoveBody* remove = RemoveBodyComponent.get()) remove->setEnabled(true);
    // This comes last because the pose, position and colour used above are read from this soldier.
    gameObject().SetActive(false);
}

void AIController::CopyTransformsRecurse(engine::Transform& src, engine::GameObject& dst) {
    CopyPoseRecurse(src, dst, true);
}

}  // namespace game
