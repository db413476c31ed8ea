#pragma once
// A soldier: stands, patrols or aims idly until alerted, then runs its type's routine between
// authored alert and cover points and fires physical bullets (bulletNormal) at its target.
// Hits arrive through RFPS_DamageManager on its body parts and alert the soldiers of the scene;
// at zero health it is replaced by a ragdoll that removes itself (RemoveBody).
//
// Contents (the class is split over four files by concern):
//   AIController.cpp        creation, set-up, targets, line of sight, the alert, the physics step
//   AIPostures.cpp          posture, aiming and navigation operations the routines call
//   AIBehaviours.cpp        the type routines (one timed routine at a time)
//   AIDamage.cpp            damage, death, the ragdoll and its push
//
// Sides: a soldier tagged "NPC" fights the player and the soldiers tagged "PlayerFriend"; an
// ally fights the "NPC" soldiers. Candidates for a target are gathered by side (see
// CheckForTarget); zombies are no candidates, so zombies and soldiers leave each other alone.
//
// Once `dead` is set nothing of the soldier runs again: no physics step, routine, invoke or
// posture, whether or not a ragdoll replaced it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Animator;
class AudioSource;
class MeshRenderer;
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class EnemyLocator;
class RemoveBody;

class AIController : public engine::Component {
    ZED_COMPONENT(AIController)
public:
    enum class Enemies : int32_t {
        Select = 0,
        Chief = 1,
        Commandor = 2,
        Soldier = 3,
        Ranger = 4,
        Roof = 5,
        rocketLauncher = 6,
        Tactical = 7,
        CustomCover = 8,
        TacticalExpert = 9,
    };
    enum class Behave : int32_t {
        Select = 0,
        STANDING = 1,
        AIMING_RANDOM = 2,
        AIMING_PLAYER = 3,
        Crouching = 4,
        WALKING = 5,
        RUNNING = 6,
        AIMING_WALKING = 7,
        AIMING_WALKING_PLAYER = 8,
        AIMING_RUNNING = 9,
        AIMING_RUNNING_PLAYER = 10,
        StandingRoof = 11,
        AggressiveBeh = 12,
        TacticalShoot = 13,
        TacticalMove = 14,
        TacticalCover = 15,
        TacticalMoveAndFire = 16,
    };

    /// Set by every alert, cleared when a soldier is created.
    static inline bool AlertAll = false;

    // ---- authored ----------------------------------------------------------------------
    /// Transforms are held as their objects (a handle reads as none once the object is gone).
    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::GameObject> rayOrigin;
    /// Replaced by a draw of 5 … 9 when enabled: the damage of every bullet.
    float AttackDamage = 10;
    engine::Handle<EnemyLocator> HealthLocator;
    float Health = 100;
    /// Seconds between shots.
    float fireRate = 2;
    float AlertTime = 0;
    /// Its look is copied onto the ragdoll.
    engine::Handle<engine::MeshRenderer> CurrentMat;
    bool PingPong = false;
    bool canCrouch = false;
    Enemies TypeOfEnemies = Enemies::Select;
    Behave CurrentBehave = Behave::Select;
    std::vector<engine::Handle<engine::GameObject>> WalkingPoints;
    bool IsPlayerWalking = false;
    std::vector<engine::Handle<engine::GameObject>> AlertPoints;
    int FireClipSize = 15;
    std::vector<engine::Handle<engine::GameObject>> CoverPoints;
    bool RandomCoverPoint = false;
    bool RandomAlertPoint = false;
    bool MoveAndFireWaitNext = false;
    int FireBurst = 15;
    /// Wait ranges [min, max) in whole seconds; a pair without two entries waits its first
    /// entry (or nothing), and max at or below min waits min.
    std::vector<int> AttackDelay, CoverDelay, FireTime;
    bool HideFireAfterCover = false;
    bool AttackCoverThenAttack = false;
    /// Per-cycle patterns; an empty one reads as all zeros.
    std::vector<int> Hide_And_Fire, Up_Down;
    bool isFireWhileRunning = false;
    bool enemyHeighting = false;
    bool AttackToCover_Hide = false;
    bool isCoverInOut = false;
    std::vector<int> CoverInOut;
    bool WaitForCoverDelay = false;
    bool WaitForAttackDelay = false;
    bool followingTarget = false;
    std::vector<engine::Handle<engine::GameObject>> MoveWhileFire;
    int up_down_index = 0;
    int coverCount = 0;
    int Hide_FireCount = 0;
    int AttackingCount = 0;
    engine::Handle<engine::NavMeshAgent> navAgent;
    engine::Handle<engine::Animator> Anim;
    float walkSpeed = 4;
    float _walkSpeedAnim = 0.2f;
    float runSpeed = 10;
    float _runSpeedAnim = 0.8f;
    std::vector<float> StandingAnim;
    float aimingX = 0;
    float aimingY = 0;
    int indexOfStandingAnim = 0;
    bool randomStanding = false;
    engine::Prefab bullet;
    engine::Handle<engine::GameObject> Muzzle;
    engine::Handle<engine::GameObject> bulletSpawnPoint;
    std::vector<engine::ClipRef> FireSound, AlertSounds, DeadSound, ReloadSound;
    bool GetAlert = false;
    bool AlertInStart = false;
    bool AlertDelayTime = true;
    bool DontGoToAtack = false;
    bool AlertForBomb = false;
    engine::Prefab deadReplacement;
    int raymask = engine::LayerMask::Bit(13);

    // ---- run time ----------------------------------------------------------------------
    /// How many soldiers have picked this one as their target.
    int targetedCount = 0;
    float totalhealth = 0;
    engine::Handle<engine::AudioSource> audioSouce;
    engine::Handle<engine::AudioSource> audioController;
    int index = 0;
    float muzzleActiveTime = 0;
    float bulletTime = 0;
    float shootingTime = 0;
    float movingTime = 0;
    bool facingPlayer = false;
    bool alertSoundPlayed = false;
    bool dead = false;
    bool canAlertOther = false;
    float smoothDelta = 0;
    float valueAimX = 0;
    float valueAimY = 0;
    int walkingIndex = 0;
    int MoveWhileFireIndex = 0;
    int runningIndex = 0;
    int CurrentCoverPoint = 0;
    engine::Handle<engine::GameObject> deadRagdoll;
    engine::Handle<RemoveBody> RemoveBodyComponent;
    /// Where the last hit came from and its direction; zero until a hit records them.
    engine::Vector3 attackerPos2;
    engine::Vector3 attackDir2;

    // ---- set-up, targets and the alert (AIController.cpp) --------------------------------
    void setup();
    void GetTarget();
    void CheckFacing();
    void CheckForTarget();
    /// The target among `candidates` (see the .cpp); none for an empty list.
    engine::GameObject* GetTargetPlayer(const std::vector<engine::GameObject*>& candidates);
    /// Whether the line of sight to `t` reaches it (its root's tag, nearer than 50 units).
    bool isFacing(engine::GameObject* t);
    void getAlert();
    void AlertSoundWithDelay();
    void MoveTowardsBombPosition();

    // ---- postures and navigation (AIPostures.cpp) ----------------------------------------
    void standing();
    void stoped();
    void defaultAnim();
    void walking();
    void RunningAnim();
    void aiming();
    void aimingToPlayer();
    void StandingAimingToPlayer();
    void Standing_Roof_Aiming();
    /// "Cover", "Alert" or "FollowPlayer" (closing in on a target more than 20 units away, up
    /// to 10 units from it); any other name does nothing.
    void Running(const std::string& name);
    void SetAgentCoverPoint();
    void SetAgentAlertPoint();
    void FollowPlayer();
    void SetNavMoveWhileFire();

    // ---- damage and death (AIDamage.cpp) -------------------------------------------------
    void damageHit(float dmg);
    /// Records where a hit came from, for the death push.
    void RecordAttack(const engine::Vector3& attackerPos, const engine::Vector3& attackDir);
    void Dead();
    /// A blast death: as Dead without the kill count.
    void DeadFromBombBlast();
    void RagdollInstantiate();
    static void CopyTransformsRecurse(engine::Transform& src, engine::GameObject& dst);

    /// Whether this soldier still fights (active, not dead).
    bool alive() const;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    // Routines (AIBehaviours.cpp).
    engine::Routine _roaming();
    engine::Routine _standing_shooting();
    engine::Routine RocketLauncherBehaviour();
    engine::Routine _roaming_standing_shooting();
    engine::Routine AggressiveBehaviour();
    engine::Routine _reload_and_shoot();
    engine::Routine TacticalExpertStatic();
    engine::Routine MoveStaticAndFire();
    engine::Routine TacticalEnemyBehaviour();
    engine::Routine TacticalCoverInOut();
    engine::Routine CoverThenAlertAndAttack();
    /// Starts the routine of the soldier's type; types without one start nothing.
    void StartTypeRoutine();

    // Routine steps (AIBehaviours.cpp).
    engine::WaitAwaiter WaitWhole(int from, int to);
    engine::WaitAwaiter DrawFrom(const std::vector<int>& range);
    engine::Routine Poll(bool& flag);
    engine::Routine Reload();
    engine::Routine MoveSmoothDeltaTo(float value);
    void ReloadChatter();
    void PoseBlend(float from, float to, bool halfTime = false);
    void Break();

    // Physics-step parts (AIController.cpp).
    void UpdateMuzzle(float dt);
    void UpdateFiring(float dt);
    void Fire();
    /// The rocket launcher's shot, at the top of its aim: one `bullet` (a rocket) straight at
    /// the target's chest, when the soldier sees it.
    void LaunchRocket();
    void UpdateMovement();
    void TacticalShootStep();
    void Halt();
    bool Arrived() const;

    // Helpers (AIPostures.cpp).
    bool AnimDead() const;
    /// Animator parameters; nothing without an animator.
    void AnimBool(std::string_view name, bool value);
    void AnimFloat(std::string_view name, float value);
    void AnimTrigger(std::string_view name);
    void ResetAimAngles();
    void SetLocomotion(float vertical, float inputMagnitude, bool stopFlags);
    /// Sends the agent to `point` (and runs) unless it is already headed there.
    bool SendTo(const engine::GameObject* point);
    /// The point of the target to aim and look at: the middle of its collider, else its origin.
    engine::Vector3 TargetCentre() const;
    void TurnSpawnPointToward(const engine::Vector3& aimPoint, float rate);
    void TurnHorizontallyToward(const engine::Vector3& point, float rate);
    void SetAimAnglesFromPositions();

    /// Candidates by side: the NPCs' are the player and the living allies; the allies' are
    /// the living NPCs.
    std::vector<engine::GameObject*> Candidates() const;
    static AIController* SoldierOf(engine::GameObject* object);
    /// The first hit of the ray that is not this soldier's own collider.
    bool SightRay(const engine::Vector3& towards, engine::GameObject*& outRoot, float& outDistance) const;

    /// The death ran (once, by either entry).
    void Die();

    bool deathDone_ = false;
};

}  // namespace game
