#pragma once
// The world's navigation: its mesh and the crowd of agents on it. Get it with
// world.system<NavigationSystem>().
//
// The mesh is built from the static level geometry (see CollectStaticGeometry): when a scene
// builder calls BuildNavMesh() (the gameplay scene does, after placing its level), or else the
// first time an agent needs a mesh and there is none, or the objects it was built from are all
// gone (another scene was loaded); such lazy builds are tried at most once a frame, and a
// failure is logged once until a build succeeds. Meshes are cached process-wide by a hash of
// their geometry and settings, so reloading a scene, or loading it in another world, reuses its
// mesh; meshBuilds() counts the builds this system actually ran.
//
// update() runs the crowd once per frame after Update: transforms moved by others are fed to
// their agents, the crowd steps, and agents that move their transforms write them.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/WorldSystem.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshSettings.h"

namespace engine {

class GameObject;
class NavMeshAgent;
class World;
namespace detail {
class Crowd;
}

class NavigationSystem : public WorldSystem {
public:
    explicit NavigationSystem(World& world);
    ~NavigationSystem() override;

    /// Used by the next build.
    NavMeshSettings settings;

    /// Builds (or takes from the cache) the mesh of the level geometry as it is now. Agents are
    /// moved onto it. On failure logs one error, keeps no mesh and returns false.
    bool BuildNavMesh();
    /// The current mesh, or nullptr.
    const NavMesh* navMesh() const { return mesh_.get(); }
    /// How many meshes were actually built (not taken from the cache).
    int meshBuilds() const { return meshBuilds_; }

    void update(float dt) override;

private:
    friend class NavMeshAgent;
    void add(NavMeshAgent& agent);
    void remove(NavMeshAgent& agent);
    /// Builds the mesh if needed and puts the agent on it; false when it cannot be.
    bool ready(NavMeshAgent& agent);
    bool meshStale() const;
    void adopt(std::shared_ptr<NavMesh> mesh);
    /// A new crowd of `capacity` on the current mesh, every agent placed on it afresh.
    void rebuildCrowd(int capacity);
    int placedAgents() const;
    void placeInCrowd(NavMeshAgent& agent);
    void syncFromTransform(NavMeshAgent& agent);
    /// Feeds a transform moved by someone else to its agent; false when that took it off the mesh.
    bool followTransform(NavMeshAgent& agent);
    void writeToTransform(NavMeshAgent& agent, float dt);
    bool setDestination(NavMeshAgent& agent, const Vector3& target);
    void resetPath(NavMeshAgent& agent);
    bool warp(NavMeshAgent& agent, const Vector3& position);
    bool move(NavMeshAgent& agent, const Vector3& offset);
    float remainingDistance(const NavMeshAgent& agent) const;
    /// The agent's path is planned (hasPath) or still being planned (pathPending).
    bool pathPlanned(const NavMeshAgent& agent) const;
    bool pathPlanning(const NavMeshAgent& agent) const;
    /// The speed the agent may go at now: 0 when stopped or within its stopping distance of the
    /// end of its path, less while braking towards it.
    float allowedSpeed(const NavMeshAgent& agent) const;

    World& world_;
    std::shared_ptr<NavMesh> mesh_;
    /// The objects the mesh was built from: when all are gone, so is the level.
    std::vector<Handle<GameObject>> sources_;
    std::unique_ptr<detail::Crowd> crowd_;
    std::vector<NavMeshAgent*> agents_;  // enabled agents, in the order they were enabled
    int meshBuilds_ = 0;
    int lastAttemptFrame_ = -1;
    bool failureLogged_ = false;
};

}  // namespace engine
