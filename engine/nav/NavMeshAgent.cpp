/*
 * Forwards an agent's requests to the world's NavigationSystem, which does the planning and
 * moving. Enabling the component adds it to that system and disabling removes it. The agent's own
 * fields hold its settings and the state that the getters report.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

NavigationSystem* NavMeshAgent::system() const { return &world().system<NavigationSystem>(); }

bool NavMeshAgent::SetDestination(const Vector3& target) {
    // The registered_ test comes first, so a disabled agent returns false without reaching the
    // system.
    return registered_ && system()->setDestination(*this, target);
}

// Without a destination this is the agent's current position, so it changes as the agent moves.
Vector3 NavMeshAgent::destination() const { return hasDestination_ ? destination_ : transform().position(); }

void NavMeshAgent::ResetPath() { system()->resetPath(*this); }

bool NavMeshAgent::Warp(const Vector3& position) { return registered_ && system()->warp(*this, position); }

bool NavMeshAgent::Move(const Vector3& offset) { return registered_ && system()->move(*this, offset); }

float NavMeshAgent::remainingDistance() const { return system()->remainingDistance(*this); }

bool NavMeshAgent::hasPath() const { return system()->pathPlanned(*this); }

bool NavMeshAgent::pathPending() const { return system()->pathPlanning(*this); }

// Exposes the settings and four operations under fixed names; the path, destination and velocity
// are not visited.
void NavMeshAgent::Fields(FieldVisitor& v) {
    v.field("speed", speed);
    v.field("angularSpeed", angularSpeed);
    v.field("acceleration", acceleration);
    v.field("stoppingDistance", stoppingDistance);
    v.field("radius", radius);
    v.field("height", height);
    v.field("isStopped", isStopped);
    v.field("updatePosition", updatePosition);
    v.field("updateRotation", updateRotation);
    v.field("avoidOthers", avoidOthers);
    v.op("SetDestination", this, &NavMeshAgent::SetDestination);
    v.op("ResetPath", this, &NavMeshAgent::ResetPath);
    v.op("Warp", this, &NavMeshAgent::Warp);
    v.op("Move", this, &NavMeshAgent::Move);
}

void NavMeshAgent::OnEnable() { system()->add(*this); }

void NavMeshAgent::OnDisable() {
    // Looks the system up with FindSystem and does nothing when the world has none, so disabling
    // doesn't depend on the system still being there.
    if (auto* nav = world().FindSystem<NavigationSystem>()) nav->remove(*this);
}

}  // namespace engine
