/*
 * Drives a soldier by timers and the physics step. Enabling it schedules a delayed set-up plus
 * repeating target and sight checks. Those keep `target` and `facingPlayer` up to date, and the
 * first target found raises the alert, which restarts the soldier's type routine. Each physics
 * step then reads that shared state: the muzzle flash ages, a shot is fired if the soldier sees
 * its target and the animator is in its shooting state, and `CurrentBehave` decides how movement
 * and aiming go on. Soldiers also share a claim count, `targetedCount`, that spreads attackers
 * over several targets.
 */
#include "game/ai/AIController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/ai/EnemyLocator.h"
#include "game/ai/RemoveBody.h"
#include "game/weapons/bulletNormal.h"

namespace game {

namespace {

// Exclusive limit: a hit at 49.9 units counts as seen, one at exactly 50 does not.
constexpr float kSightRange = 50;
constexpr float kMuzzleFlashSeconds = 0.05f;
constexpr float kArrivalDistance = 1;
// A rocket is aimed this high above the target's feet.
constexpr float kTargetChestHeight = 1.1f;

bool IsSoldierTag(const engine::GameObject& object) {
    return object.CompareTag("NPC") || object.CompareTag("PlayerFriend");
}

}  // namespace

void AIController::Awake() {
    AlertAll = false;
    if (auto* remove = GetComponent<RemoveBody>()) {
        RemoveBodyComponent = remove;
        remove->setEnabled(false);
    }
    // An authored reference wins; the component lookup only fills an empty one. The animator below
    // follows the same rule.
    if (!HealthLocator) HealthLocator = GetComponent<EnemyLocator>();
    // Looked up before the next statement adds a second source, so this handle can only refer to
    // one that was already on the object. Gunshots go through it, while alert shouts use the added
    // one.
    audioController = GetComponent<engine::AudioSource>();
    audioSouce = &gameObject().AddComponent<engine::AudioSource>([](engine::AudioSource& s) {
        s.playOnAwake = false;
        s.spatialBlend = 1;
    });
    // Overwrites whatever value `FireBurst` was authored with, so the soldier begins with a full
    // clip.
    FireBurst = FireClipSize;
    if (!Anim) Anim = GetComponentInChildren<engine::Animator>();
    if (engine::AudioSource* source = audioController.get()) {
        source->volume = 0.8f;
        source->maxDistance = 40;
        source->rolloffMode = engine::AudioRolloffMode::Linear;
    }
    navAgent = GetComponent<engine::NavMeshAgent>();
}

void AIController::OnEnable() {
    if (dead) return;
    // The upper bound of the integer range is excluded, so the draw is 5, 6, 7, 8 or 9. Fire
    // copies it to each bullet, so a soldier's bullets stay equally strong until it is enabled
    // again.
    AttackDamage = static_cast<float>(random().range(5, 10));
    totalhealth = Health;
    targetedCount = 0;
    if (Anim) Anim->SetFloat("InputMagnitude", 0);
    Invoke("setup", 1);
    // Target checks come every 4 seconds and sight checks every 2, so both `target` and
    // `facingPlayer` can lag behind the scene by that long.
    InvokeRepeating("GetTarget", 1, 4);
    InvokeRepeating("CheckFacing", 1, 2);
}

bool AIController::alive() const { return !dead && gameObject().activeInHierarchy() && !isDestroyed(); }

// Runs one second after enabling and puts the soldier into the posture its authored
// `CurrentBehave` asks for. The soldier may have died in that second, hence the first test.
void AIController::setup() {
    if (dead) return;
    if (AlertInStart) {
        getAlert();
        GetAlert = true;
    }
    if (EnemyLocator* bar = HealthLocator.get()) bar->updateBarValue(1);
    canAlertOther = true;
    switch (CurrentBehave) {
        case Behave::STANDING: standing(); break;
        case Behave::AIMING_RANDOM:
        case Behave::StandingRoof: aiming(); break;
        case Behave::WALKING: StartCoroutine(_roaming()); break;
        case Behave::RUNNING: Running("Alert"); break;
        case Behave::AIMING_WALKING:
            aiming();
            walking();
            break;
        case Behave::AIMING_WALKING_PLAYER:
            aimingToPlayer();
            walking();
            break;
        case Behave::AIMING_RUNNING:
            aiming();
            Running("Alert");
            break;
        case Behave::AIMING_RUNNING_PLAYER:
            aimingToPlayer();
            Running("Alert");
            break;
        default: break;
    }
}

// ---- targets ---------------------------------------------------------------------------

AIController* AIController::SoldierOf(engine::GameObject* object) {
    // Gives null for the player as well as for null, which is how callers tell a soldier from any
    // other target.
    return object && IsSoldierTag(*object) ? object->GetComponent<AIController>() : nullptr;
}

// Drops a target that can no longer be fought, then looks for a new one in the same call, so the
// soldier does not wait another 4 seconds.
void AIController::GetTarget() {
    if (dead) return;
    // A target that is gone, switched off or dead is no target: firing at a corpse or chasing
    // a removed object would go on for ever.
    if (engine::GameObject* t = target.get()) {
        AIController* soldier = SoldierOf(t);
        if (!t->activeInHierarchy() || (soldier && soldier->dead)) {
            // Gives back the claim made in GetTargetPlayer. The test keeps the count from going
            // negative, since OnEnable resets it to zero regardless of who still holds a claim.
            if (soldier && soldier->targetedCount > 0) --soldier->targetedCount;
            target.reset();
            // CheckFacing leaves this flag alone while there is no target, so it has to be cleared
            // here or UpdateFiring would keep shooting.
            facingPlayer = false;
        }
    }
    if (!target) CheckForTarget();
}

std::vector<engine::GameObject*> AIController::Candidates() const {
    std::vector<engine::GameObject*> out;
    const bool ally = gameObject().CompareTag("PlayerFriend");
    // The player goes in first, which matters to GetTargetPlayer: the first entry is its default
    // choice.
    if (!ally)
        if (engine::GameObject* player = world().FindWithTag("Player")) out.push_back(player);
    for (engine::GameObject* other : world().FindGameObjectsWithTag(ally ? "NPC" : "PlayerFriend"))
        if (AIController* soldier = other->GetComponent<AIController>(); soldier && soldier->alive())
            out.push_back(other);
    return out;
}

// Without a target, picks one and raises the alert; with one, may swap it for another. A soldier
// with neither side's tag gets no target.
void AIController::CheckForTarget() {
    const std::vector<engine::GameObject*> list = Candidates();
    const bool ally = gameObject().CompareTag("PlayerFriend");
    if (!ally && !gameObject().CompareTag("NPC")) return;
    if (!target) {
        target = GetTargetPlayer(list);
        // Nobody to fight: the soldier stands and looks.
        if (!target) return;
        getAlert();
        GetAlert = true;
        return;
    }
    // An NPC gets past this line only while `facingPlayer` is false, an ally only while it is
    // true.
    if (facingPlayer != ally) return;
    engine::GameObject* next = GetTargetPlayer(list);
    // The new pick was already counted by GetTargetPlayer, so only the claim on the soldier being
    // left is released.
    if (next != target.get())
        if (AIController* old = SoldierOf(target.get()); old && old->targetedCount > 0) --old->targetedCount;
    target = next;
}

// Starts from the first candidate and lets later ones replace it. Among soldiers the last visible
// one wins, not the nearest; distance is compared only for a candidate that is not a soldier. For
// an NPC facing the player, ally A with 0 claims in view and ally B with 2 claims, B is skipped
// and A is returned with its count raised to 1. If A were hidden, the player would stay chosen.
engine::GameObject* AIController::GetTargetPlayer(const std::vector<engine::GameObject*>& candidates) {
    if (candidates.empty()) return nullptr;
    engine::GameObject* chosen = candidates.front();
    const engine::Vector3 here = transform().position();
    for (engine::GameObject* candidate : candidates) {
        if (AIController* soldier = SoldierOf(candidate)) {
            // A soldier already claimed twice is passed over, so attackers spread out.
            if (soldier->targetedCount > 1) continue;
            if (isFacing(candidate)) chosen = candidate;
        } else if (engine::Vector3::Distance(here, candidate->transform().position()) <=
                   engine::Vector3::Distance(here, chosen->transform().position())) {
            chosen = candidate;
        }
    }
    AIController* soldier = SoldierOf(chosen);
    // The player is returned here without a claim, as is a default soldier that already has two or
    // more.
    if (!soldier || soldier->targetedCount > 1) return chosen;
    // When the choice is still the first entry, a random one replaces it so that soldiers do not
    // all pile onto the head of the list. With three candidates the index is 0, 1 or 2.
    if (chosen == candidates.front()) chosen = candidates[random().range(0, static_cast<int>(candidates.size()))];
    if (AIController* picked = SoldierOf(chosen)) ++picked->targetedCount;
    return chosen;
}

// ---- line of sight -----------------------------------------------------------------------

bool AIController::SightRay(const engine::Vector3& towards, engine::GameObject*& outRoot, float& outDistance) const {
    // Finds the root object that the line of sight towards a point meets first. When it returns
    // false, both output parameters are left untouched. The ray has no length limit here; callers
    // check the distance themselves.
    const engine::Vector3 origin = rayOrigin ? rayOrigin->transform().position() : transform().position();
    const engine::Vector3 along = towards - origin;
    // Too short a vector has no usable direction to normalize.
    if (along.magnitude() < 1e-4f) return false;
    // The soldier's own parts never block its sight.
    for (const engine::RaycastHit& hit :
         world().system<engine::PhysicsWorld>().RaycastAll(origin, along.normalized())) {
        // The first hit that passes these tests is the answer, so the result relies on the hits
        // being ordered from near to far.
        if (!hit.gameObject) continue;
        engine::GameObject& root = hit.gameObject->transform().root().gameObject();
        // Hits are compared by root, so a limb's collider counts as its owner. The soldier must be
        // the root of its own hierarchy for its parts to be skipped.
        if (&root == &gameObject()) continue;
        outRoot = &root;
        outDistance = hit.distance;
        return true;
    }
    return false;
}

void AIController::CheckFacing() {
    if (dead || !target) return;
    engine::GameObject* root = nullptr;
    float distance = 0;
    // Compares tags, not objects: another object with the target's tag standing in the way still
    // counts as seeing it. If the ray meets nothing, the flag keeps its previous value.
    if (SightRay(TargetCentre(), root, distance)) facingPlayer = root->tag() == target->tag() && distance < kSightRange;
}

// The same test as CheckFacing but for any candidate and without touching `facingPlayer`; a ray
// that meets nothing counts as not seen.
bool AIController::isFacing(engine::GameObject* t) {
    if (!t) return false;
    const auto* collider = t->GetComponent<engine::Collider>();
    const engine::Vector3 point = collider ? collider->bounds().center : t->transform().position();
    engine::GameObject* root = nullptr;
    float distance = 0;
    if (!SightRay(point, root, distance)) return false;
    return root->tag() == t->tag() && distance < kSightRange;
}

// ---- the alert -----------------------------------------------------------------------------

void AIController::getAlert() {
    if (dead) return;
    AlertAll = true;
    // The flag is set whether or not the draw succeeds, so a soldier gets a single one-in-three
    // chance to shout, not one per alert.
    if (!alertSoundPlayed) {
        if (random().value() < 1.0f / 3) Invoke("AlertSoundWithDelay", random().range(1.0f, 5.0f));
        alertSoundPlayed = true;
    }
    // Stopping comes first so that two routines never steer the soldier together. It also means
    // that each further alert starts the type routine over from its beginning.
    StopAllCoroutines();
    StartTypeRoutine();
}

void AIController::AlertSoundWithDelay() {
    // Up to 5 seconds pass between the alert and this call, so the soldier may be dead by now.
    if (dead || AlertSounds.empty() || !audioSouce) return;
    audioSouce->PlayOneShot(AlertSounds[random().range(0, static_cast<int>(AlertSounds.size()))]);
}

void AIController::MoveTowardsBombPosition() {
    // `AlertForBomb` makes this a one-time alert; repeated calls would otherwise keep restarting
    // the routine.
    if (AlertForBomb || dead) return;
    getAlert();
    AlertForBomb = true;
    log().info("BombAlerted");
}

// ---- the physics step ------------------------------------------------------------------------

void AIController::FixedUpdate() {
    if (dead || AnimDead()) return;
    const float dt = time().fixedDeltaTime;
    // Runs before firing so that a flash lit in this step is first aged in the next one.
    UpdateMuzzle(dt);
    UpdateFiring(dt);
    UpdateMovement();
}

void AIController::UpdateMuzzle(float dt) {
    engine::GameObject* muzzle = Muzzle.get();
    if (!muzzle || !muzzle->activeSelf()) return;
    muzzleActiveTime += dt;
    // With a step of 0.02 seconds the timer reads 0.02, 0.04, then 0.06, so the flash goes out on
    // the third step after it was lit.
    if (muzzleActiveTime > kMuzzleFlashSeconds) {
        muzzleActiveTime = 0;
        muzzle->SetActive(false);
    }
}

void AIController::UpdateFiring(float dt) {
    // The animator's "IsShoot" is the trigger: posture code starts and stops the shooting by
    // setting it. While the gate is closed `bulletTime` is kept, not reset.
    if (!facingPlayer || !Anim || !Anim->GetBool("IsShoot")) return;
    movingTime = 4;
    shootingTime += dt;
    bulletTime += dt;
    if (bulletTime <= fireRate) return;
    // The excess over `fireRate` is dropped, so intervals round up to whole steps. A rate of 0.1
    // with steps of 0.04 fires every 0.12 seconds.
    bulletTime = 0;
    --FireBurst;
    Fire();
}

// Bullet, flash and sound are independent: a soldier lacking one of them still produces the
// others. Neither sight nor clip is tested here; that is up to the caller.
void AIController::Fire() {
    if (bullet && bulletSpawnPoint) {
        const engine::Transform& spawn = bulletSpawnPoint->transform();
        engine::GameObject* made = world().Instantiate(bullet, spawn.position(), spawn.rotation());
        if (auto* shot = made ? made->GetComponent<bulletNormal>() : nullptr) {
            shot->Damage = AttackDamage;
            shot->shooter = &gameObject();
        }
    }
    if (engine::GameObject* muzzle = Muzzle.get()) {
        // Only the roll around z is redrawn, so successive flashes look different while still
        // pointing along the barrel.
        const engine::Vector3 angles = muzzle->transform().localEulerAngles();
        muzzle->transform().setLocalEulerAngles(
            engine::Vector3(angles.x, angles.y, static_cast<float>(random().range(0, 360))));
        muzzle->SetActive(true);
    }
    if (index < static_cast<int>(FireSound.size())) {
        if (audioController) audioController->PlayOneShot(FireSound[index]);
        // Steps through the sounds in order and wraps round: three clips play as 0, 1, 2, 0.
        index = index + 1 < static_cast<int>(FireSound.size()) ? index + 1 : 0;
    }
}

void AIController::LaunchRocket() {
    if (!facingPlayer || !target || !bulletSpawnPoint) return;
    engine::Transform& spawn = bulletSpawnPoint->transform();
    const engine::Vector3 aim = target->transform().position() + engine::Vector3(0, kTargetChestHeight, 0) -
                                spawn.position();
    // Fire gives the bullet the spawn point's rotation, so the turn has to come first. The spawn
    // point keeps this rotation afterwards. A zero vector has no direction to look along and
    // leaves it as it was.
    if (aim.sqrMagnitude() > 0) spawn.setRotation(engine::Quaternion::LookRotation(aim.normalized()));
    Fire();
}

bool AIController::Arrived() const {
    // Without an agent there is nothing to wait for.
    const engine::NavMeshAgent* agent = navAgent.get();
    return !agent || agent->remainingDistance() <= kArrivalDistance;
}

void AIController::Halt() {
    // The agent is stopped before the posture calls, so the soldier stands still when it takes
    // aim.
    if (navAgent) navAgent->isStopped = true;
    stoped();
    aimingToPlayer();
}

void AIController::TacticalShootStep() {
    auto haltAndReset = [this] {
        if (navAgent) navAgent->isStopped = true;
        stoped();
        WaitForAttackDelay = false;
        MoveAndFireWaitNext = false;
        aimingToPlayer();
    };
    // A soldier pursuing its target ignores arrival: it stops as soon as it sees the target and
    // otherwise keeps running after it. The rest move until they arrive. On the move, aiming is
    // held back while `WaitForAttackDelay` is set.
    if (followingTarget && GetAlert) {
        if (facingPlayer) {
            haltAndReset();
        } else {
            Running("FollowPlayer");
            if (!WaitForAttackDelay) aimingToPlayer();
        }
    } else if (Arrived()) {
        haltAndReset();
    } else if (!WaitForAttackDelay) {
        aimingToPlayer();
    }
}

// Runs every physics step, so the calls below are repeated for as long as the behaviour lasts.
// Behaviours without a case, such as RUNNING, get nothing from this step.
void AIController::UpdateMovement() {
    switch (CurrentBehave) {
        case Behave::STANDING:
        case Behave::Crouching: StandingAimingToPlayer(); break;
        case Behave::AIMING_RANDOM: standing(); break;
        case Behave::AIMING_PLAYER:
            if (Arrived()) Halt();
            else if (Anim) Anim->SetBool("IsShoot", false);
            break;
        case Behave::WALKING:
            if (Arrived()) {
                if (navAgent) navAgent->isStopped = true;
                stoped();
                IsPlayerWalking = false;
            }
            break;
        case Behave::StandingRoof: Standing_Roof_Aiming(); break;
        case Behave::AggressiveBeh:
            if (Arrived()) Halt();
            else aimingToPlayer();
            break;
        case Behave::TacticalShoot: TacticalShootStep(); break;
        case Behave::TacticalMove:
            if (Anim) Anim->SetBool("IsShoot", false);
            if (Arrived()) {
                WaitForCoverDelay = false;
                if (navAgent) navAgent->isStopped = true;
                stoped();
            }
            break;
        case Behave::TacticalMoveAndFire:
            if (Arrived()) {
                if (navAgent) navAgent->isStopped = true;
                stoped();
                WaitForAttackDelay = false;
                // Arrival sets this flag, whereas the halt in TacticalShootStep clears it.
                MoveAndFireWaitNext = true;
            }
            aimingToPlayer();
            break;
        default: break;
    }
}

// Exposes the state and the callable operations under string names. `audioSouce`,
// `audioController` and `RemoveBodyComponent` are left out; Awake fills them in. A new member has
// to be added here by hand to be visited.
void AIController::Fields(engine::FieldVisitor& v) {
    v.field("target", target);
    v.field("rayOrigin", rayOrigin);
    v.field("AttackDamage", AttackDamage);
    v.field("HealthLocator", HealthLocator);
    v.field("Health", Health);
    v.field("fireRate", fireRate);
    v.field("AlertTime", AlertTime);
    v.field("CurrentMat", CurrentMat);
    v.field("PingPong", PingPong);
    v.field("canCrouch", canCrouch);
    v.field("TypeOfEnemies", TypeOfEnemies);
    v.field("CurrentBehave", CurrentBehave);
    v.field("WalkingPoints", WalkingPoints);
    v.field("IsPlayerWalking", IsPlayerWalking);
    v.field("AlertPoints", AlertPoints);
    v.field("FireClipSize", FireClipSize);
    v.field("CoverPoints", CoverPoints);
    v.field("RandomCoverPoint", RandomCoverPoint);
    v.field("RandomAlertPoint", RandomAlertPoint);
    v.field("MoveAndFireWaitNext", MoveAndFireWaitNext);
    v.field("FireBurst", FireBurst);
    v.field("AttackDelay", AttackDelay);
    v.field("CoverDelay", CoverDelay);
    v.field("FireTime", FireTime);
    v.field("HideFireAfterCover", HideFireAfterCover);
    v.field("AttackCoverThenAttack", AttackCoverThenAttack);
    v.field("Hide_And_Fire", Hide_And_Fire);
    v.field("Up_Down", Up_Down);
    v.field("isFireWhileRunning", isFireWhileRunning);
    v.field("enemyHeighting", enemyHeighting);
    v.field("AttackToCover_Hide", AttackToCover_Hide);
    v.field("isCoverInOut", isCoverInOut);
    v.field("CoverInOut", CoverInOut);
    v.field("WaitForCoverDelay", WaitForCoverDelay);
    v.field("WaitForAttackDelay", WaitForAttackDelay);
    v.field("followingTarget", followingTarget);
    v.field("MoveWhileFire", MoveWhileFire);
    v.field("up_down_index", up_down_index);
    v.field("coverCount", coverCount);
    v.field("Hide_FireCount", Hide_FireCount);
    v.field("AttackingCount", AttackingCount);
    v.field("navAgent", navAgent);
    v.field("Anim", Anim);
    v.field("walkSpeed", walkSpeed);
    v.field("_walkSpeedAnim", _walkSpeedAnim);
    v.field("runSpeed", runSpeed);
    v.field("_runSpeedAnim", _runSpeedAnim);
    v.field("StandingAnim", StandingAnim);
    v.field("aimingX", aimingX);
    v.field("aimingY", aimingY);
    v.field("indexOfStandingAnim", indexOfStandingAnim);
    v.field("randomStanding", randomStanding);
    v.field("bullet", bullet);
    v.field("Muzzle", Muzzle);
    v.field("bulletSpawnPoint", bulletSpawnPoint);
    v.field("FireSound", FireSound);
    v.field("AlertSounds", AlertSounds);
    v.field("DeadSound", DeadSound);
    v.field("ReloadSound", ReloadSound);
    v.field("GetAlert", GetAlert);
    v.field("AlertInStart", AlertInStart);
    v.field("AlertDelayTime", AlertDelayTime);
    v.field("DontGoToAtack", DontGoToAtack);
    v.field("AlertForBomb", AlertForBomb);
    v.field("deadReplacement", deadReplacement);
    v.field("raymask", raymask);
    v.field("targetedCount", targetedCount);
    v.field("totalhealth", totalhealth);
    v.field("index", index);
    v.field("muzzleActiveTime", muzzleActiveTime);
    v.field("bulletTime", bulletTime);
    v.field("shootingTime", shootingTime);
    v.field("movingTime", movingTime);
    v.field("facingPlayer", facingPlayer);
    v.field("alertSoundPlayed", alertSoundPlayed);
    v.field("dead", dead);
    v.field("canAlertOther", canAlertOther);
    v.field("smoothDelta", smoothDelta);
    v.field("valueAimX", valueAimX);
    v.field("valueAimY", valueAimY);
    v.field("walkingIndex", walkingIndex);
    v.field("MoveWhileFireIndex", MoveWhileFireIndex);
    v.field("runningIndex", runningIndex);
    v.field("CurrentCoverPoint", CurrentCoverPoint);
    v.field("deadRagdoll", deadRagdoll);
    v.field("attackerPos2", attackerPos2);
    v.field("attackDir2", attackDir2);
    // The names passed to Invoke and InvokeRepeating in this class appear in this list, so a
    // renamed operation must be changed in both places.
    v.op("setup", this, &AIController::setup);
    v.op("GetTarget", this, &AIController::GetTarget);
    v.op("CheckFacing", this, &AIController::CheckFacing);
    v.op("AlertSoundWithDelay", this, &AIController::AlertSoundWithDelay);
    v.op("getAlert", this, &AIController::getAlert);
    v.op("MoveTowardsBombPosition", this, &AIController::MoveTowardsBombPosition);
    v.op("damageHit", this, &AIController::damageHit);
    v.op("Dead", this, &AIController::Dead);
    v.op("DeadFromBombBlast", this, &AIController::DeadFromBombBlast);
}

}  // namespace game
