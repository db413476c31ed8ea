// AIController: the posture, aiming and navigation operations that the routines and the
// physics step call. Every posture stops at once while the animator's "IsDead" is set (or the
// soldier is dead).
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/ai/AIController.h"

namespace game {

namespace {
// The gap between the two distances keeps a soldier from chasing small movements: having closed in
// to 10, it gets no new destination until the target is more than 20 away.
constexpr float kFollowBeyond = 20;
constexpr float kFollowStopsAt = 10;
constexpr int kReloadLayer = 3;
constexpr const char* kReloadState = "Rifle_Reload_2";
}  // namespace

// `dead` is tested first, so a soldier without an animator can still count as dead.
bool AIController::AnimDead() const { return dead || (Anim && Anim->GetBool("IsDead")); }

void AIController::AnimBool(std::string_view name, bool value) {
    if (Anim) Anim->SetBool(name, value);
}

void AIController::AnimFloat(std::string_view name, float value) {
    if (Anim) Anim->SetFloat(name, value);
}

void AIController::AnimTrigger(std::string_view name) {
    if (Anim) Anim->SetTrigger(name);
}

// Uses Anim unchecked, so callers test it first. Only the animator's angles change; valueAimX and
// valueAimY keep what aiming() last stored.
void AIController::ResetAimAngles() {
    const float t = engine::Mathf::Clamp01(time().time);
    Anim->SetFloat("VerAimAngle", engine::Mathf::Lerp(valueAimY, 0, t));
    Anim->SetFloat("HorAimAngle", engine::Mathf::Lerp(valueAimX, 0, t));
}

// Uses Anim unchecked as well. Standing still passes 0, 0.5 and raised stop flags; walking and
// running pass their own forward speed, 1 and lowered flags.
void AIController::SetLocomotion(float vertical, float inputMagnitude, bool stopFlags) {
    Anim->SetFloat("Vertical", vertical);
    Anim->SetFloat("Horizontal", 0);
    Anim->SetFloat("InputMagnitude", inputMagnitude);
    Anim->SetBool("IsStopRU", stopFlags);
    Anim->SetBool("IsStopLU", stopFlags);
}

void AIController::stoped() {
    if (AnimDead()) return;
    // The agent is halted before the animator is tested, so a soldier without an animator stops
    // too. walking() and RunningAnim() release it again.
    if (navAgent) navAgent->isStopped = true;
    if (!Anim) return;
    ResetAimAngles();
    SetLocomotion(0, 0.5f, true);
    Anim->SetBool("IsShoot", false);
}

void AIController::standing() {
    if (AnimDead()) return;
    stoped();
    if (!Anim || StandingAnim.empty()) return;
    const int count = static_cast<int>(StandingAnim.size());
    const int i = randomStanding ? random().range(0, count) : indexOfStandingAnim;
    // The upper bound of the random range is exclusive, but indexOfStandingAnim can hold any
    // number. One outside the list leaves the pose as it was.
    if (i >= 0 && i < count) Anim->SetFloat("StandingPose", StandingAnim[i]);
}

void AIController::defaultAnim() {
    // Also the first step of dying, so only the animator's own flag stops it.
    if (Anim && Anim->GetBool("IsDead")) return;
    if (navAgent && gameObject().activeInHierarchy()) navAgent->isStopped = true;
    if (!Anim) return;
    ResetAimAngles();
    Anim->SetFloat("Vertical", 0);
    Anim->SetFloat("Horizontal", 0);
    Anim->SetFloat("InputMagnitude", 0);
    Anim->SetBool("IsShoot", false);
    Anim->SetFloat("StandingPose", 0);
    // stoped() leaves the reload flag alone; this fuller reset clears it too, along with the
    // standing pose.
    Anim->SetBool("IsReload", false);
}

// Each call that finds walking points moves on to the next one, so call it once per leg of the
// route: calling it each frame would change the destination before the soldier arrives.
void AIController::walking() {
    if (AnimDead()) return;
    if (engine::NavMeshAgent* agent = navAgent.get()) {
        agent->isStopped = false;
        agent->speed = walkSpeed;
        if (!WalkingPoints.empty()) {
            walkingIndex = walkingIndex < static_cast<int>(WalkingPoints.size()) ? walkingIndex : 0;
            if (const engine::GameObject* point = WalkingPoints[walkingIndex].get();
                point && agent->destination() != point->transform().position())
                agent->SetDestination(point->transform().position());
            // With three points the index runs 0, 1, 2, 0. It advances even when a point's object
            // is gone, so a missing point is passed over instead of blocking the route.
            walkingIndex = (walkingIndex + 1) % static_cast<int>(WalkingPoints.size());
        }
    }
    if (!Anim) return;
    SetLocomotion(_walkSpeedAnim, 1, false);
    Anim->SetFloat("StandingPose", 0);
}

// Sets the agent's speed and releases it, but picks no destination; SendTo does that just before
// calling here.
void AIController::RunningAnim() {
    if (AnimDead()) return;
    if (engine::NavMeshAgent* agent = navAgent.get()) {
        agent->isStopped = false;
        agent->speed = runSpeed;
    }
    if (!Anim) return;
    Anim->SetFloat("StandingPose", 0.1f);
    SetLocomotion(_runSpeedAnim, 1, false);
}

// Sweeps the aim with a sine of the game time: sideways between -aimingX and aimingX, vertically
// between 0 and aimingY. With aimingX 30, aimingY 20 and a sine of 0.5, both angles come to 15.
void AIController::aiming() {
    if (AnimDead() || !Anim) return;
    const float s = std::sin(time().time);
    valueAimX = s * aimingX;
    valueAimY = aimingY * (s + 1) / 2;
    Anim->SetFloat("VerAimAngle", valueAimY);
    Anim->SetFloat("HorAimAngle", valueAimX);
}

// Prefers the collider's centre to the target's origin. With no target it returns the soldier's
// own position, so callers test `target` first.
engine::Vector3 AIController::TargetCentre() const {
    const engine::GameObject* t = target.get();
    if (!t) return transform().position();
    const auto* collider = t->GetComponent<engine::Collider>();
    return collider ? collider->bounds().center : t->transform().position();
}

// `rate` is the share of the remaining turn made by this call, not a speed in degrees. The turn
// therefore slows down as it nears the aim.
void AIController::TurnSpawnPointToward(const engine::Vector3& aimPoint, float rate) {
    if (!bulletSpawnPoint) return;
    engine::Transform* spawn = &bulletSpawnPoint->transform();
    const engine::Vector3 along = aimPoint - spawn->position();
    // A point this close gives no usable direction to normalize, so the rotation stays as it is.
    if (along.magnitude() < 1e-4f) return;
    spawn->setRotation(
        engine::Quaternion::Slerp(spawn->rotation(), engine::Quaternion::LookRotation(along.normalized()), rate));
}

// Dropping the height difference keeps the soldier upright on slopes and stairs. `rate` is again a
// share of the remaining turn: at a step of 0.02 seconds, 10 * dt covers a fifth.
void AIController::TurnHorizontallyToward(const engine::Vector3& point, float rate) {
    engine::Vector3 along = point - transform().position();
    along.y = 0;
    // Straight above or below: no horizontal direction to turn to.
    if (along.magnitude() < 1e-4f) return;
    transform().setRotation(
        engine::Quaternion::Slerp(transform().rotation(), engine::Quaternion::LookRotation(along.normalized()), rate));
}

void AIController::aimingToPlayer() {
    if (AnimDead() || !target) return;
    const float dt = time().fixedDeltaTime;
    if (enemyHeighting) {
        // New scatter is drawn on each call, up to half a unit per axis, so the spawn point chases
        // a shifting aim and shots spread around the target's centre.
        const engine::Vector3 scatter(random().range(-0.5f, 0.5f), random().range(-0.5f, 0.5f),
                                      random().range(-0.5f, 0.5f));
        TurnSpawnPointToward(TargetCentre() + scatter, 2 * dt);
    }
    // The body stays upright; the aim's height is the spawn point's business.
    TurnHorizontallyToward(target->transform().position(), 10 * dt);
    if (!Anim) return;
    const engine::AnimatorStateInfo reload = Anim->GetCurrentStateInfo(kReloadLayer);
    // During a reload the body and spawn point keep turning, but this call does not raise IsShoot.
    // It does not lower the flag either.
    if (reload.IsName(kReloadState) && reload.normalizedTime > 0) return;
    // While moving and firing, the soldier shoots only once MoveAndFireWaitNext is set; in the
    // other behaviours it shoots straight away.
    if (CurrentBehave != Behave::TacticalMoveAndFire || MoveAndFireWaitNext) Anim->SetBool("IsShoot", true);
}

void AIController::SetAimAnglesFromPositions() {
    const float angle = engine::Vector3::Angle(transform().position(), target->transform().position());
    Anim->SetFloat("VerAimAngle", angle);
    Anim->SetFloat("HorAimAngle", angle);
}

// Turns at half the rate of aimingToPlayer and touches neither the spawn point nor IsShoot, so it
// aims without opening fire.
void AIController::StandingAimingToPlayer() {
    if (AnimDead() || !target) return;
    if (Anim) SetAimAnglesFromPositions();
    TurnHorizontallyToward(target->transform().position(), 5 * time().fixedDeltaTime);
}

void AIController::Standing_Roof_Aiming() {
    if (AnimDead()) return;
    if (AlertForBomb) {
        // The running routines end before the tactical one starts; otherwise both would steer the
        // same soldier.
        StopAllCoroutines();
        StartCoroutine(TacticalEnemyBehaviour());
        TypeOfEnemies = Enemies::Tactical;
        CurrentBehave = Behave::TacticalShoot;
        return;
    }
    if (!target) return;
    if (Anim) SetAimAnglesFromPositions();
    const float dt = time().fixedDeltaTime;
    const engine::Vector3 scatter(random().range(0.0f, 1.0f), random().range(0.0f, 1.5f), random().range(0.0f, 1.5f));
    TurnSpawnPointToward(target->transform().position() + scatter, 5 * dt);
    TurnHorizontallyToward(target->transform().position(), 5 * dt);
}

// ---- navigation ------------------------------------------------------------------------------

bool AIController::SendTo(const engine::GameObject* point) {
    engine::NavMeshAgent* agent = navAgent.get();
    // False means that nothing changed: no agent, no point, or a point that is already the
    // destination. The cover and alert routes advance their index only on true, so repeated calls
    // do not skip points.
    if (!agent || !point || agent->destination() == point->transform().position()) return false;
    agent->SetDestination(point->transform().position());
    RunningAnim();
    return true;
}

// Any other name does nothing.
void AIController::Running(const std::string& name) {
    if (name == "Cover") SetAgentCoverPoint();
    else if (name == "Alert") SetAgentAlertPoint();
    else if (name == "FollowPlayer") FollowPlayer();
}

void AIController::SetAgentCoverPoint() {
    if (AlertForBomb) {
        // A bomb alert goes straight to the last cover point and leaves CurrentCoverPoint
        // untouched.
        if (!CoverPoints.empty()) SendTo(CoverPoints.back().get());
        log().info("SetAgentCoverPoint");
        return;
    }
    if (CoverPoints.empty()) return;
    const int last = static_cast<int>(CoverPoints.size()) - 1;
    // Brings a stray index back into the list: with five points, 7 becomes 4 and -1 becomes 0.
    CurrentCoverPoint = std::min(std::max(CurrentCoverPoint, 0), last);
    if (!SendTo(CoverPoints[CurrentCoverPoint].get())) return;
    // The index names the next point to send to. With three points it runs 0, 1, 2; PingPong then
    // starts again at 0 rather than walking back, and without it the index stays at 2.
    if (CurrentCoverPoint < last) ++CurrentCoverPoint;
    else if (PingPong) CurrentCoverPoint = 0;
}

void AIController::SetAgentAlertPoint() {
    if (AlertForBomb) {
        if (!AlertPoints.empty()) SendTo(AlertPoints.back().get());
        log().info("SetAgentAlertPoint");
        return;
    }
    // canCrouch marks the end of the alert run. It is set below once the soldier has been sent to
    // the last point, and later calls then stop here unless there is a bomb alert.
    if (AlertPoints.empty() || canCrouch) return;
    const int last = static_cast<int>(AlertPoints.size()) - 1;
    runningIndex = std::min(std::max(runningIndex, 0), last);
    if (!SendTo(AlertPoints[runningIndex].get())) return;
    if (runningIndex < last) ++runningIndex;
    else if (PingPong) runningIndex = 0;
    else canCrouch = true;
}

void AIController::FollowPlayer() {
    engine::NavMeshAgent* agent = navAgent.get();
    if (!agent || !target || dead) return;
    const engine::Vector3 at = target->transform().position();
    const engine::Vector3 away = transform().position() - at;
    if (away.magnitude() <= kFollowBeyond) return;
    // Closing in to fighting range, not onto the target's feet.
    agent->SetDestination(at + away.normalized() * kFollowStopsAt);
}

// Changes just the destination and the index. Speed, the stopped state and animation are left to
// the caller, unlike in SendTo, which starts a run.
void AIController::SetNavMoveWhileFire() {
    engine::NavMeshAgent* agent = navAgent.get();
    if (!agent || MoveWhileFire.empty()) return;
    const int count = static_cast<int>(MoveWhileFire.size());
    MoveWhileFireIndex = MoveWhileFireIndex < count ? MoveWhileFireIndex : 0;
    if (const engine::GameObject* point = MoveWhileFire[MoveWhileFireIndex].get();
        point && agent->destination() != point->transform().position())
        agent->SetDestination(point->transform().position());
    MoveWhileFireIndex = (MoveWhileFireIndex + 1) % count;
}

}  // namespace game
