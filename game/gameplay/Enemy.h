#pragma once
// Moves a zombie towards the player and switches it between its chase and attack animations.
// How it moves depends on the level type read at its first frame:
//   stage (0):    root motion of its animation while it turns to face the player;
//   bonus (1):    root motion straight along the direction it was spawned with;
//   survival (2): the navigation agent paths it to the player every frame.
// The blows are animation events of the attack states (SimpleZombie.PlayerDamage,
// Brute.MobileShake). The lethal side of GotHit and Dead books the kill on the wave system,
// the HUD and the achievement counters and hands the body over to the ragdoll.
//
// Root motion moves the zombie through its navigation agent, so walls, props and the arena's
// border stop it in every mode; without a mesh under it the motion applies as it is.
//
// A stage zombie faces the next corner of its path to the player while one lies ahead, so its
// root motion rounds walls and props instead of pressing into them.
//
// Facing the player turns the zombie about the vertical axis only: the player's first child
// is the camera rig at eye height, and pitching the zombie up to it would tilt its root
// motion off the ground.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Animator;
class CharacterController;
class NavMeshAgent;
}  // namespace engine

namespace game {

class DamageManager;

class Enemy : public engine::Component {
    ZED_COMPONENT(Enemy)
public:
    engine::Vector3 hitPos;
    int currentState = 0;
    bool pilotBoss = false;
    bool bruteBoss = false;
    bool walkingZombie = false;
    bool runningZombie = false;
    float runSpeed = 1.7f;
    float initialWaitTime = 2.3f;
    int firstAnim = 8;
    /// "animState" of the chase animation.
    int secondAnim = 7;
    /// "animState" of the attack animation.
    int thirdAnim = 3;
    int hitAnim = 6;
    int dieAnimState = 5;
    /// In the attack stance, to be left when the player gets out of reach. Templates author it
    /// false so that a fresh zombie waits in its entry state until the chase order.
    bool walking = true;
    bool attacking = false;
    bool isSurvMission = false;
    /// Found at the first frame (the player component's object) when not set.
    engine::Handle<engine::GameObject> Player;
    std::vector<engine::ClipRef> footstepSound;
    engine::Vector3 targetPosition;
    int timethink = 0;
    engine::Handle<engine::CharacterController> characterController;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Animator> animator;
    bool lookPlayer = false;
    float DistanceToGround = 0.1f;
    bool isGrounded = false;

    /// After every hit of DamageManager.ApplyDamage: the hit reaction while health is above 0,
    /// else the kill (counters, HUD, survival win) and Dead.
    void GotHit(engine::Vector3 pos, bool isHeadshot, bool isRocket);
    /// Stops the zombie, books the kill (wave counters and clearing, "zmbiekilled", a headshot
    /// once: "headCount" and the badge) and replaces it by its ragdoll.
    void Dead(bool isHeadshot, bool isRocket);
    /// The end of the hit animation: a survival zombie, stopped by the hit, runs on at
    /// `runSpeed` (left stopped, one hit out of the player's sight would hold the level forever).
    void HitReactionOver();
    /// The HUD's MissionComplete; not called by the game itself.
    void CallGameComplete();
    /// Whether the zombie stands on something: false without a collider; the character
    /// controller's flag when it has one; else a ray down from its collider's centre.
    bool GroundChecking();

    // Scheduled by name (no delay) at the first frame: root motion on, the agent stopped.
    void FacePlayerByRootMotion();
    void WalkStraightByRootMotion();
    /// The animator's root motion of this frame, kept on the walkable area.
    void OnAnimatorMove();

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Routine Chase();
    void UseRootMotion(bool facePlayer);
    void SetAnimState(int value);
    void SetDestination(const engine::Vector3& point);
    void SetAgentSpeed(float value);
    void FaceFirstChildOfPlayer();
    bool isBrute() const { return bruteBoss; }
    DamageManager* damageManager() const;
};

}  // namespace game
