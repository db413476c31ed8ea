/*
 * Drives one zombie from its first frame until its body is handed over. Start settles the
 * animation numbers and the way of moving, and Chase sends the first destination after a wait.
 * Update then compares the distance to the player with the reach each frame, using `attacking` and
 * `walking` so that a change of stance is ordered once and not every frame. GotHit expects the
 * health to be lowered already: above 0 it plays a reaction, otherwise it books the kill and calls
 * Dead. Animator, agent, HUD and wave system are each checked before use, so a zombie lacking one
 * skips just that part.
 */
#include "game/gameplay/Enemy.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Text.h"
#include "game/core/Achievements.h"
#include "game/core/GameConfiguration.h"
#include "game/gameplay/DamageManager.h"
#include "game/gameplay/WaveSystem.h"
#include "game/gameplay/ZombieUIManager.h"
#include "game/gameplay/playercontroller.h"

namespace game {

namespace {

// Both reaches are full 3D distances between the two objects' positions, so a difference in height
// counts as well.
constexpr float kReach = 2;
constexpr float kBruteReach = 4;
// Closer than this, a path corner is passed and the zombie looks on to the player.
constexpr float kCornerReached = 0.3f;
// A corner this close to the player is the path's end: the zombie looks at the player's eyes.
constexpr float kPathEndNear = 1.0f;

void AddOne(const std::string& achievementKey) {
    Achievements::SetIntegerGameKeyValue(achievementKey, Achievements::GetIntegerGameKeyValue(achievementKey) + 1);
}

void ShowText(const engine::Handle<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

// A zombie with neither flag keeps its authored animation numbers, speed and wait; with both flags
// set, the running preset wins. The presets have to be in place before Chase and the level type
// branch, which read them.
void Enemy::Start() {
    if (!Player)
        if (playercontroller* player = playercontroller::instance.get()) Player = &player->gameObject();
    agent = GetComponent<engine::NavMeshAgent>();
    if (runningZombie) {
        firstAnim = 8, secondAnim = 8, thirdAnim = 3, runSpeed = 1.8f, initialWaitTime = 2.3f, dieAnimState = 5;
    } else if (walkingZombie) {
        firstAnim = 0, secondAnim = 0, thirdAnim = 3, runSpeed = 1, initialWaitTime = 1.3f, dieAnimState = 5;
    }
    animator = GetComponentInChildren<engine::Animator>();
    StartCoroutine(Chase());

    const int levelType = GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::gameLevelTypeKey);
    if (levelType == 1) {
        // The method is found by this string, so renaming it means changing the string here and
        // the op in Fields too.
        Invoke("WalkStraightByRootMotion", 0);
    } else if (levelType == 0) {
        Invoke("FacePlayerByRootMotion", 0);
    } else {
        // Each level type other than 0 and 1 ends up here. Root motion goes off because the
        // agent's own speed now carries the zombie.
        SetAgentSpeed(runSpeed);
        if (auto* own = GetComponent<engine::Animator>()) own->applyRootMotion = false;
        lookPlayer = false;
        isSurvMission = true;
    }
}

// Runs once. The wait keeps the zombie in its entry animation; Dead stops the coroutine, so a
// zombie killed during the wait is not sent off afterwards.
engine::Routine Enemy::Chase() {
    co_await engine::Wait::Seconds(initialWaitTime);
    if (Player) SetDestination(Player->transform().position());
    SetAnimState(secondAnim);
}

void Enemy::FacePlayerByRootMotion() { UseRootMotion(true); }
void Enemy::WalkStraightByRootMotion() { UseRootMotion(false); }

// Speed 0 keeps the agent from walking by itself and adding to the animation's motion. The agent
// is still needed: its path gives the corners to face, and its Move applies the motion.
void Enemy::UseRootMotion(bool facePlayer) {
    SetAgentSpeed(0);
    if (auto* own = GetComponent<engine::Animator>()) own->applyRootMotion = true;
    lookPlayer = facePlayer;
}

void Enemy::OnAnimatorMove() {
    // Takes the animator on this very object, whereas `animator` may be one found on a child.
    auto* own = GetComponent<engine::Animator>();
    if (!own) return;
    engine::Transform& t = transform();
    t.setRotation(t.rotation() * own->deltaRotation());
    // Move returning false means the agent could not take the step, so the position is set
    // directly.
    if (!agent || !agent->Move(own->deltaPosition())) t.setPosition(t.position() + own->deltaPosition());
}

void Enemy::Update() {
    if (lookPlayer) FaceFirstChildOfPlayer();
    if (!Player) return;
    const engine::Vector3 own = transform().position();
    const engine::Vector3 target = Player->transform().position();
    const float d = engine::Vector3::Distance(own, target);
    // An ordinary zombie 1.5 away attacks; at exactly 2 it is out of reach and chases. A brute
    // takes the else branch at every distance and has its own test further down.
    if (d < kReach && !isBrute()) {
        if (!attacking) {
            SetAnimState(thirdAnim);
            // Its own position as destination makes the agent stop where it stands.
            SetDestination(own);
            walking = true;
            attacking = true;
        }
    } else {
        // `walking` marks the attack stance here, so the chase animation is ordered once on
        // leaving it and `attacking` is released for the next approach.
        if (walking) {
            attacking = false;
            SetAnimState(secondAnim);
            walking = false;
        }
        // Root-motion zombies that face the player follow the path to it (FaceFirstChildOfPlayer).
        if (isSurvMission || lookPlayer) SetDestination(target);
    }
    // A brute never sets `walking`, so once it attacks it keeps its attack animation.
    if (engine::Vector3::Distance(transform().position(), target) < kBruteReach && isBrute() && !attacking) {
        SetAnimState(thirdAnim);
        SetDestination(transform().position());
        attacking = true;
    }
}

void Enemy::FaceFirstChildOfPlayer() {
    if (!Player) return;
    engine::Transform& player = Player->transform();
    const engine::Transform* aim = player.childCount() > 0 ? player.GetChild(0) : &player;
    // Without a child the player object itself is the aim.
    engine::Vector3 direction = aim->position() - transform().position();
    // Round what stands between: towards the next corner of the path to the player while one
    // lies ahead before the path's end (root motion walks where the zombie faces).
    if (agent && !attacking && agent->hasPath()) {
        engine::Vector3 toCorner = agent->steeringTarget() - transform().position();
        engine::Vector3 cornerToPlayer = player.position() - agent->steeringTarget();
        // Heights are dropped so that both distances are measured on the ground plane.
        toCorner.y = cornerToPlayer.y = 0;
        // With the zombie at (0,0,0), the corner at (3,0,0) and the player at (3,0,5), the
        // distances are 3 and 5, so it faces the corner. Once it is within 0.3 of the corner, it
        // faces the player again.
        if (toCorner.magnitude() > kCornerReached && cornerToPlayer.magnitude() > kPathEndNear) direction = toCorner;
    }
    direction.y = 0;
    // A zombie straight above or below its aim has no horizontal direction to look along, so it
    // keeps its rotation.
    if (direction.sqrMagnitude() > 1e-8f) transform().setRotation(engine::Quaternion::LookRotation(direction));
}

// A zombie without a DamageManager has no health to check, and its first hit counts as the kill.
void Enemy::GotHit(engine::Vector3 pos, bool isHeadshot, bool isRocket) {
    DamageManager* dm = damageManager();
    if (dm && dm->hp > 0) {
        hitPos = pos;
        // Bosses take the damage without flinching or stopping.
        if (!bruteBoss && !pilotBoss) {
            if (animator) animator->SetBool("Hit", true);
            // The stop lasts until HitReactionOver, which gives survival zombies their speed back.
            SetAgentSpeed(0);
        }
        return;
    }
    // These counters change before Dead runs CheckWaveCleared, so the wave check comes after the
    // whole kill is booked here.
    if (WaveSystem* waves = WaveSystem::instance.get()) {
        ++waves->zombiesKilled;
        if (ZombieUIManager* hud = ZombieUIManager::instance.get())
            ShowText(hud->zombiesKilled_txt, std::to_string(waves->zombiesKilled));
        const int levelType = GameConfiguration::GetIntegerGameKeyValue(GameConfiguration::gameLevelTypeKey);
        if (levelType == 1) {
            --waves->bonusZombieSpawned;
            ++waves->total_zombies;
        } else if (levelType == 2) {
            --waves->bonusZombieSpawned;
            waves->CheckSurvivalWon();
        }
    }
    // A headshot outranks a rocket: a rocket that hits the head is passed on as (true, false).
    Dead(isHeadshot, !isHeadshot && isRocket);
}

// The health check keeps a zombie that died during its reaction stopped. Stage and bonus zombies
// stay at speed 0 because root motion moves them.
void Enemy::HitReactionOver() {
    const DamageManager* dm = damageManager();
    if (isSurvMission && dm && dm->hp > 0) SetAgentSpeed(runSpeed);
}

void Enemy::Dead(bool isHeadshot, bool isRocket) {
    SetAgentSpeed(0);
    StopAllCoroutines();
    if (WaveSystem* waves = WaveSystem::instance.get()) {
        // Both counts drop before the HUD text is built and before CheckWaveCleared, so the two
        // work with this zombie already gone.
        --waves->zombies_in_scene;
        --waves->zombiesLeft_currWave;
        if (ZombieUIManager* hud = ZombieUIManager::instance.get())
            ShowText(hud->zombieCount,
                     std::to_string(waves->zombiesLeft_currWave) + "/" + std::to_string(waves->num_zombies_first_wave));
        waves->CheckWaveCleared();
    }
    AddOne(Achievements::zombiesKilledKey);

    DamageManager* dm = damageManager();
    bool replaced = false;
    if (dm && !isHeadshot) {
        dm->RagdollDie(false);
        // `isDead` lets the headshot counter and badge through once. A further headshot, or a
        // zombie without a DamageManager, leaves `replaced` false and gets the delayed Destroy
        // below.
        replaced = true;
    } else if (dm && !dm->isDead) {
        AddOne(Achievements::headshotCountKey);
        if (ZombieUIManager* hud = ZombieUIManager::instance.get(); hud && hud->hdshot_img)
            hud->hdshot_img->SetActive(true);
        dm->RagdollDie(true);
        dm->isDead = true;
        replaced = true;
    }
    // The ragdoll hand-over already removes the zombie after 1 s; a second, later destroy
    // would only aim at an object that is gone.
    if (!replaced) world().Destroy(&gameObject(), 5);
}

void Enemy::CallGameComplete() {
    if (ZombieUIManager* hud = ZombieUIManager::instance.get()) hud->MissionComplete();
}

bool Enemy::GroundChecking() {
    auto* collider = GetComponent<engine::Collider>();
    if (!collider) return false;
    // A controller that reports false does not settle the answer; the ray is still tried.
    if (characterController && characterController->isGrounded()) return true;
    // The ray starts at the collider's centre, not at the feet. With the default DistanceToGround
    // of 0.1 it reaches 0.2 below that centre, so the field has to cover the distance from the
    // centre down.
    return world()
        .system<engine::PhysicsWorld>()
        .Raycast(collider->bounds().center, engine::Vector3::down(), DistanceToGround + 0.1f)
        .has_value();
}

void Enemy::SetAnimState(int value) {
    if (animator) animator->SetInteger("animState", value);
}

// Without an agent, destinations and speeds are dropped silently, and root motion is what can
// still move the zombie.
void Enemy::SetDestination(const engine::Vector3& point) {
    if (agent) agent->SetDestination(point);
}

void Enemy::SetAgentSpeed(float value) {
    if (agent) agent->speed = value;
}

DamageManager* Enemy::damageManager() const { return GetComponent<DamageManager>(); }

void Enemy::Fields(engine::FieldVisitor& v) {
    v.field("hitPos", hitPos);
    v.field("currentState", currentState);
    v.field("pilotBoss", pilotBoss);
    v.field("bruteBoss", bruteBoss);
    v.field("walkingZombie", walkingZombie);
    v.field("runningZombie", runningZombie);
    v.field("runSpeed", runSpeed);
    v.field("initialWaitTime", initialWaitTime);
    v.field("firstAnim", firstAnim);
    v.field("secondAnim", secondAnim);
    v.field("thirdAnim", thirdAnim);
    v.field("hitAnim", hitAnim);
    v.field("dieAnimState", dieAnimState);
    v.field("walking", walking);
    v.field("attacking", attacking);
    v.field("isSurvMission", isSurvMission);
    v.field("Player", Player);
    v.field("footstepSound", footstepSound);
    v.field("targetPosition", targetPosition);
    v.field("timethink", timethink);
    v.field("characterController", characterController);
    v.field("agent", agent);
    v.field("animator", animator);
    v.field("lookPlayer", lookPlayer);
    v.field("DistanceToGround", DistanceToGround);
    v.field("isGrounded", isGrounded);
    // HitOff sends "HitReactionOver" by name and Start schedules the two root motion methods by
    // name, so these strings have to stay in step with them.
    v.op("GotHit", this, &Enemy::GotHit);
    v.op("Dead", this, &Enemy::Dead);
    v.op("HitReactionOver", this, &Enemy::HitReactionOver);
    v.op("CallGameComplete", this, &Enemy::CallGameComplete);
    v.op("GroundChecking", this, &Enemy::GroundChecking);
    v.op("FacePlayerByRootMotion", this, &Enemy::FacePlayerByRootMotion);
    v.op("WalkStraightByRootMotion", this, &Enemy::WalkStraightByRootMotion);
    v.op("OnAnimatorMove", this, &Enemy::OnAnimatorMove);
}

}  // namespace game
