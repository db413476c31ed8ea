/*
 * Moves agents over a navigation mesh with a Detour crowd and keeps the crowd and the agents'
 * transforms in step. BuildNavMesh collects the static geometry, gets a mesh through the cache and
 * starts a new crowd when the mesh changed; ready and update call it when the mesh is stale. Each
 * update places agents without a crowd slot, feeds in transforms moved from outside, steps the
 * crowd and writes the results back. crowdIndex_ ties an agent to its slot, is -1 without one, and
 * must be reset whenever the crowd goes. placed_ is the transform position last synchronised, so a
 * difference from it reveals an outside move.
 */
#include "engine/nav/NavigationSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <DetourCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/detail/Crowd.h"

namespace engine {

namespace {

// Sizes the stack buffer in remainingDistance; a path with more corners is measured only as far as
// they fit.
constexpr int kMaxPathCorners = 256;
// Farther than this from where the agent stood, a transform moved by someone else is a jump:
// the agent is placed there afresh instead of sliding along the mesh.
constexpr float kJumpDistance = 2.0f;
// Small target moves are followed along the existing path instead of planning a new one.
constexpr float kRetargetDistance = 1.0f;
// Below this speed the transform keeps facing where it faced.
constexpr float kTurnSpeed = 0.1f;

Vector3 vec(const float* p) { return {p[0], p[1], p[2]}; }

// Height is left out, so a transform held above or below its mesh point is not taken for a jump.
float horizontalDistance(const Vector3& a, const Vector3& b) { return Vector3{a.x - b.x, 0, a.z - b.z}.magnitude(); }

// The path length through the crowd's look-ahead corners; `outReachesEnd` tells whether they
// reach the end of the path (then it is the whole remaining distance, else a lower bound).
float cornerDistance(const dtCrowdAgent& ag, bool& outReachesEnd) {
    float d = 0;
    const float* from = ag.npos;
    for (int i = 0; i < ag.ncorners; ++i) {
        const float* corner = &ag.cornerVerts[static_cast<std::ptrdiff_t>(i) * 3];
        d += dtVdist(from, corner);
        from = corner;
    }
    outReachesEnd = ag.ncorners > 0 && (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END);
    return d;
}

// The nearest mesh point within the snapping box; 0 when there is none.
dtPolyRef snap(detail::Crowd& crowd, const Vector3& at, float (&outPoint)[3]) {
    const float pos[3] = {at.x, at.y, at.z};
    return crowd.snap(pos, outPoint);
}

// Covers the states from the request until the path arrives; a valid, failed or absent target does
// not count.
bool planning(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

dtCrowdAgentParams paramsOf(const NavMeshAgent& a, float maxSpeed) {
    dtCrowdAgentParams p{};
    p.radius = std::max(a.radius, 0.01f);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    p.maxSpeed = std::max(maxSpeed, 0.0f);
    // Both ranges grow with the radius: at 0.5 they are 6 and 15. The lower limit on the radius
    // keeps them above zero.
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = a.avoidOthers ? 2.0f : 0.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (a.avoidOthers) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    // Type 0 is the avoidance set that configureAvoidance changes, and filter 0 is the one
    // Crowd::filter returns, so snapping and steering accept the same polygons.
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

}  // namespace

NavigationSystem::NavigationSystem(World& world) : world_(world) {}

NavigationSystem::~NavigationSystem() {
    // Agents can outlive the system, so none may keep an index into the crowd destroyed with it.
    for (NavMeshAgent* a : agents_) {
        a->crowdIndex_ = -1;
        a->registered_ = false;
    }
}

// ---- the mesh --------------------------------------------------------------------------------

bool NavigationSystem::BuildNavMesh() {
    std::vector<GameObject*> sources;
    const NavMeshGeometry geometry = CollectStaticGeometry(world_, settings.layerMask, &sources);
    bool ranRecast = false;
    NavMeshBuildResult built = NavMeshCache::shared().Get(geometry, settings, &ranRecast);
    meshBuilds_ += ranRecast;
    // Recorded for success and failure alike, so an explicit build also uses up this frame's lazy
    // attempt.
    lastAttemptFrame_ = world_.time().frameCount;
    if (!built) {
        if (!failureLogged_) world_.log().error("Navigation mesh not built: " + built.error);
        failureLogged_ = true;
        // Only the slots are lost here. hasDestination_ stays set, so agents placed on a later
        // mesh ask for their destination again.
        for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
        crowd_.reset();
        mesh_.reset();
        sources_.clear();
        return false;
    }
    failureLogged_ = false;
    // Taken from this scan even on a cache hit: after a reload the mesh may be the same while the
    // objects behind it are new.
    sources_.assign(sources.begin(), sources.end());
    adopt(std::move(built.mesh));
    return true;
}

bool NavigationSystem::meshStale() const {
    if (!mesh_) return true;
    // One surviving source is enough to keep the mesh. The empty check is needed because none_of
    // is true for an empty list.
    return !sources_.empty() &&
           std::none_of(sources_.begin(), sources_.end(), [](const Handle<GameObject>& h) { return h.get(); });
}

void NavigationSystem::adopt(std::shared_ptr<NavMesh> mesh) {
    // The cache returns the same pointer for unchanged geometry, so building again leaves the
    // crowd and its paths undisturbed.
    if (mesh == mesh_ && crowd_) return;
    mesh_ = std::move(mesh);
    rebuildCrowd(detail::Crowd::kInitialCapacity);
}

void NavigationSystem::rebuildCrowd(int capacity) {
    // Indices from the old crowd mean nothing in the new one, and placedAgents would count them as
    // taken slots.
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    crowd_.reset();
    crowd_ = std::make_unique<detail::Crowd>(mesh_, std::max(settings.agentRadius, 1.0f), capacity);
    for (NavMeshAgent* a : agents_) placeInCrowd(*a);
}

bool NavigationSystem::ready(NavMeshAgent& agent) {
    // One lazy build attempt a frame at most: a level without walkable ground costs a scan.
    if (meshStale() && lastAttemptFrame_ != world_.time().frameCount) BuildNavMesh();
    // Still null when the build failed, including an attempt made earlier in this frame.
    if (!crowd_) return false;
    if (agent.crowdIndex_ < 0) placeInCrowd(agent);
    return agent.crowdIndex_ >= 0;
}

// ---- agents ------------------------------------------------------------------------------------

void NavigationSystem::add(NavMeshAgent& agent) {
    if (agent.registered_) return;
    agent.registered_ = true;
    // The agent gets its slot later, from ready or the next update, so adding it needs no mesh.
    agent.crowdIndex_ = -1;
    agents_.push_back(&agent);
}

void NavigationSystem::remove(NavMeshAgent& agent) {
    // Gives the slot back while the index is still known; otherwise the crowd would go on
    // simulating it.
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->crowd().removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agent.registered_ = false;
    std::erase(agents_, &agent);
}

// Needs a crowd, and any slot the agent held must be freed first because the index is overwritten.
// An agent too far from the mesh to snap keeps -1, and update tries it again each frame.
void NavigationSystem::placeInCrowd(NavMeshAgent& agent) {
    agent.crowdIndex_ = -1;
    const Vector3 at = agent.transform().position();
    float snapped[3];
    if (!snap(*crowd_, at, snapped)) return;
    const dtCrowdAgentParams params = paramsOf(agent, agent.isStopped ? 0 : agent.speed);
    agent.crowdIndex_ = crowd_->crowd().addAgent(snapped, &params);
    if (agent.crowdIndex_ < 0 && placedAgents() >= crowd_->capacity()) {
        // A horde bigger than the crowd: a crowd of twice the room takes every agent again.
        rebuildCrowd(crowd_->capacity() * 2);
        // The rebuild has already gone over the registered agents, and the point snapped above
        // belongs to the old crowd.
        return;
    }
    // Stores the transform's own position, not the snapped one, so followTransform does not read
    // the gap between them as a move. The index is tested before setDestination because ready
    // would otherwise place the agent again.
    agent.placed_ = at;
    if (agent.crowdIndex_ >= 0 && agent.hasDestination_ && !setDestination(agent, agent.destination_))
        agent.hasDestination_ = false;
}

// Lets placeInCrowd tell a full crowd from other reasons for getting no slot.
int NavigationSystem::placedAgents() const {
    return static_cast<int>(
        std::count_if(agents_.begin(), agents_.end(), [](const NavMeshAgent* a) { return a->crowdIndex_ >= 0; }));
}

// The stored destination changes only on success. It keeps the requested target rather than the
// snapped point, so a later mesh snaps it afresh.
bool NavigationSystem::setDestination(NavMeshAgent& agent, const Vector3& target) {
    if (!ready(agent)) return false;
    dtCrowd& crowd = crowd_->crowd();
    detail::NavMeshData& data = crowd_->data();
    float point[3];
    const dtPolyRef ref = snap(*crowd_, target, point);
    if (!ref) return false;
    dtCrowdAgent* ag = crowd.getEditableAgent(agent.crowdIndex_);
    // A chased target moves a little every frame: slide the path's end after it rather than
    // planning from scratch, unless that cannot get it there.
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && dtVdist(ag->targetPos, point) < kRetargetDistance) {
        ag->corridor.moveTargetPosition(point, data.query, crowd_->filter());
        // The slide can stop at a mesh edge. A target that moved 0.3 over open floor is reached
        // and accepted; one that moved behind a wall leaves the path's end short, and a new path
        // is requested below.
        if (dtVdist(ag->corridor.getTarget(), point) < 0.01f) {
            // Moving the corridor's target does not update the agent's own copy, which the crowd
            // uses when it plans again and the next call measures from.
            dtVcopy(ag->targetPos, ag->corridor.getTarget());
            ag->targetRef = ag->corridor.getLastPoly();
            agent.destination_ = target;
            agent.hasDestination_ = true;
            return true;
        }
    }
    // This only files the request; the path is found during later crowd updates, and pathPlanning
    // is true until then.
    if (!crowd.requestMoveTarget(agent.crowdIndex_, ref, point)) return false;
    agent.destination_ = target;
    agent.hasDestination_ = true;
    return true;
}

void NavigationSystem::resetPath(NavMeshAgent& agent) {
    // Cleared even without a slot, or placeInCrowd would take up the old destination later.
    agent.hasDestination_ = false;
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->crowd().resetMoveTarget(agent.crowdIndex_);
}

bool NavigationSystem::warp(NavMeshAgent& agent, const Vector3& position) {
    if (!ready(agent)) return false;
    float point[3];
    // Snapping comes before anything is changed, so a target off the mesh leaves the agent and its
    // path as they were.
    if (!snap(*crowd_, position, point)) return false;
    crowd_->crowd().removeAgent(agent.crowdIndex_);
    // The flag must be cleared and the transform moved before placeInCrowd, which reads both. The
    // fresh slot drops the old path and velocity.
    agent.hasDestination_ = false;
    agent.transform().setPosition(vec(point));
    placeInCrowd(agent);
    return agent.crowdIndex_ >= 0;
}

// Gives 0 without a usable path and infinity while one is being planned, so a pending path is not
// mistaken for arrival.
float NavigationSystem::remainingDistance(const NavMeshAgent& agent) const {
    if (!crowd_ || agent.crowdIndex_ < 0 || !agent.hasDestination_) return 0;
    const dtCrowdAgent* ag = crowd_->crowd().getAgent(agent.crowdIndex_);
    if (planning(ag->targetState)) return Mathf::Infinity;
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0;
    const dtPathCorridor& corridor = ag->corridor;
    float corners[kMaxPathCorners * 3];
    int count = 0;
    crowd_->data().query->findStraightPath(ag->npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                                           corners, nullptr, nullptr, &count, kMaxPathCorners);
    float d = 0;
    const float* from = ag->npos;
    // The first point is the start itself and adds nothing. From (0, 0, 0) by a corner at (3, 0,
    // 0) to (3, 0, 4) the sum is 0 + 3 + 4 = 7.
    for (int i = 0; i < count; ++i) {
        const float* corner = &corners[static_cast<std::ptrdiff_t>(i) * 3];
        d += dtVdist(from, corner);
        from = corner;
    }
    return d;
}

bool NavigationSystem::pathPlanned(const NavMeshAgent& agent) const {
    return agent.hasDestination_ && crowd_ && agent.crowdIndex_ >= 0 &&
           crowd_->crowd().getAgent(agent.crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavigationSystem::pathPlanning(const NavMeshAgent& agent) const {
    return agent.hasDestination_ && crowd_ && agent.crowdIndex_ >= 0 &&
           planning(crowd_->crowd().getAgent(agent.crowdIndex_)->targetState);
}

// ---- the frame -----------------------------------------------------------------------------------

void NavigationSystem::update(float dt) {
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(dt > 0) || agents_.empty()) return;
    if (meshStale() && lastAttemptFrame_ != world_.time().frameCount) BuildNavMesh();
    if (!crowd_) return;
    // All agents are synchronised before the step, so they avoid each other from current
    // positions. Placing one may replace the crowd but does not change agents_, so the loop stays
    // valid.
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0) placeInCrowd(*a);
        if (a->crowdIndex_ >= 0) syncFromTransform(*a);
    }
    crowd_->crowd().update(dt, nullptr);
    for (NavMeshAgent* a : agents_)
        if (a->crowdIndex_ >= 0) writeToTransform(*a, dt);
}

void NavigationSystem::syncFromTransform(NavMeshAgent& agent) {
    if (!followTransform(agent)) return;
    // Sent every frame, so changes to the agent's fields and the braking speed take effect in this
    // step.
    const dtCrowdAgentParams params = paramsOf(agent, allowedSpeed(agent));
    crowd_->crowd().updateAgentParameters(agent.crowdIndex_, &params);
}

bool NavigationSystem::followTransform(NavMeshAgent& agent) {
    const Vector3 at = agent.transform().position();
    if (at == agent.placed_) return true;
    dtCrowdAgent* ag = crowd_->crowd().getEditableAgent(agent.crowdIndex_);
    // Measured from the crowd's position, not from placed_. A shift of 3 places the agent afresh
    // and asks for its destination again; a shift of 1.5 slides along the mesh.
    if (horizontalDistance(at, vec(ag->npos)) > kJumpDistance) {
        crowd_->crowd().removeAgent(agent.crowdIndex_);
        placeInCrowd(agent);
        return agent.crowdIndex_ >= 0;
    }
    const float pos[3] = {at.x, at.y, at.z};
    ag->corridor.movePosition(pos, crowd_->data().query, crowd_->filter());
    // The crowd steps from npos, so it must match the corridor after every move made by hand.
    dtVcopy(ag->npos, ag->corridor.getPos());
    agent.placed_ = at;
    return true;
}

bool NavigationSystem::move(NavMeshAgent& agent, const Vector3& offset) {
    // An outside move is taken in first, so the offset is added to it instead of replacing it.
    if (!ready(agent) || !followTransform(agent)) return false;
    dtCrowdAgent* ag = crowd_->crowd().getEditableAgent(agent.crowdIndex_);
    // From where the agent stands on the mesh (the crowd may have pushed it off its transform
    // to keep agents apart); the corridor slides the move along the mesh's edges.
    const float target[3] = {ag->npos[0] + offset.x, ag->npos[1] + offset.y, ag->npos[2] + offset.z};
    ag->corridor.movePosition(target, crowd_->data().query, crowd_->filter());
    dtVcopy(ag->npos, ag->corridor.getPos());
    agent.transform().setPosition(vec(ag->npos));
    // Read back from the transform because that is the value followTransform compares with.
    agent.placed_ = agent.transform().position();
    return true;
}

float NavigationSystem::allowedSpeed(const NavMeshAgent& agent) const {
    if (agent.isStopped || !(agent.speed > 0)) return 0;
    if (!pathPlanned(agent)) return agent.speed;
    // Brake in time to stop at the stopping distance: no faster than sqrt(2 a d).
    const float brakingDistance = agent.speed * agent.speed / (2.0f * std::max(agent.acceleration, 1e-3f));
    bool reachesEnd = false;
    float remaining = cornerDistance(*crowd_->crowd().getAgent(agent.crowdIndex_), reachesEnd);
    // With speed 4, acceleration 8 and stopping distance 0.5, braking takes 16 / 16 = 1, so full
    // speed holds beyond 1.5. A lower bound above that already settles it, which spares most of
    // the way the full path query.
    if (remaining > agent.stoppingDistance + brakingDistance) return agent.speed;
    if (!reachesEnd) remaining = remainingDistance(agent);
    const float left = remaining - agent.stoppingDistance;
    if (left <= 0) return 0;
    // Continuing those numbers, 1 remaining leaves 0.5 to brake in, and sqrt(2 * 8 * 0.5) allows
    // about 2.83.
    return std::min(agent.speed, std::sqrt(2.0f * std::max(agent.acceleration, 0.0f) * left));
}

void NavigationSystem::writeToTransform(NavMeshAgent& agent, float dt) {
    const dtCrowdAgent* ag = crowd_->crowd().getAgent(agent.crowdIndex_);
    // These fields are filled before the early return, so code that moves the transform itself can
    // still read them when updatePosition is off.
    agent.velocity_ = vec(ag->vel);
    agent.desiredVelocity_ = vec(ag->dvel);
    agent.steeringTarget_ = ag->ncorners > 0 ? vec(ag->cornerVerts) : vec(ag->npos);
    Transform& t = agent.transform();
    if (!agent.updatePosition || !(agent.speed > 0)) return;
    t.setPosition(vec(ag->npos));
    agent.placed_ = t.position();
    const Vector3 flat{agent.velocity_.x, 0, agent.velocity_.z};
    if (agent.updateRotation && flat.magnitude() > kTurnSpeed) {
        const float yaw = t.eulerAngles().y;
        // Yaw 0 faces +z, hence x before z: velocity (1, 0, 0) gives 90 degrees. With angularSpeed
        // 120 and dt 0.02 the turn is at most 2.4 degrees, and the new rotation keeps only yaw, so
        // any tilt is lost.
        const float target = std::atan2(flat.x, flat.z) * Mathf::Rad2Deg;
        t.setRotation(
            Quaternion::AngleAxis(Mathf::MoveTowardsAngle(yaw, target, agent.angularSpeed * dt), Vector3::up()));
    }
}

}  // namespace engine
