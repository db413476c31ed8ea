#pragma once
// An agent walking the world's navigation mesh (DetourCrowd): it plans a path to its
// destination, steers along it, keeps to the mesh and avoids other agents. Each frame, after
// Update, the navigation system moves the agent and then its transform.
//
// An agent with speed 0 (or updatePosition false) does not move its transform: whoever moves
// the transform (a script) moves the agent too, which keeps its path and its remaining
// distance up to date. Root motion goes through Move instead, so it stays on the mesh.
// Settings are read every frame.
#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class NavigationSystem;

class NavMeshAgent : public Component {
    ZED_COMPONENT(NavMeshAgent)
public:
    /// Metres per second.
    float speed = 3.5f;
    /// Degrees per second the transform turns towards the direction of travel.
    float angularSpeed = 120.0f;
    /// Metres per second squared.
    float acceleration = 8.0f;
    /// The agent stops once its remaining distance is at most this.
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    /// Keeps the path but holds the agent still; clearing it resumes the walk.
    bool isStopped = false;
    bool updatePosition = true;
    bool updateRotation = true;
    /// Steers around other agents (and lets them steer around it).
    bool avoidOthers = true;

    /// Heads for the point of the mesh nearest to `target`. False (and nothing changes) when the
    /// agent or the target is not on the mesh.
    bool SetDestination(const Vector3& target);
    /// The last position given to SetDestination (as given), or the agent's position.
    Vector3 destination() const;
    /// Forgets the path; the agent slows to a stop.
    void ResetPath();
    /// Moves the agent (and its transform) to the mesh point nearest `position`, without a path.
    bool Warp(const Vector3& position);
    /// Moves the agent and its transform by `offset`, sliding along the mesh's edges: walls,
    /// props and the level's border stop it. False (and nothing moves) off the mesh.
    bool Move(const Vector3& offset);

    /// Along the path to the destination; 0 without a path, infinity while it is being planned.
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }
    /// Where the agent wants to go this frame, before acceleration limits.
    Vector3 desiredVelocity() const { return desiredVelocity_; }
    /// The next corner of the path.
    Vector3 steeringTarget() const { return steeringTarget_; }
    bool hasPath() const;
    bool pathPending() const;
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    NavigationSystem* system() const;

    /// Between OnEnable and OnDisable: only then does the system know the agent.
    bool registered_ = false;
    int crowdIndex_ = -1;
    bool hasDestination_ = false;
    Vector3 destination_;
    Vector3 velocity_, desiredVelocity_, steeringTarget_;
    /// Where the system last put the transform; a different position means someone moved it.
    Vector3 placed_;
};

}  // namespace engine
