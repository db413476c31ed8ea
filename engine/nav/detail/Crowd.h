#pragma once
// The DetourCrowd behind a NavigationSystem, on one mesh (engine internal).
#include <memory>

#include <DetourCrowd.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/detail/NavMeshData.h"

namespace engine::detail {

/// Medium-quality velocity sampling for every agent (Detour's default samples far more).
inline void configureAvoidance(dtCrowd& crowd) {
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

class Crowd {
public:
    static constexpr int kMaxAgents = 256;

    Crowd(std::shared_ptr<NavMesh> mesh, float maxAgentRadius) : mesh_(std::move(mesh)), crowd_(dtAllocCrowd()) {
        crowd_->init(kMaxAgents, maxAgentRadius, mesh_->data().mesh);
        configureAvoidance(*crowd_);
    }
    ~Crowd() { dtFreeCrowd(crowd_); }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    dtCrowd& crowd() { return *crowd_; }
    const dtCrowd& crowd() const { return *crowd_; }
    NavMeshData& data() const { return mesh_->data(); }
    const dtQueryFilter* filter() const { return crowd_->getFilter(0); }

private:
    std::shared_ptr<NavMesh> mesh_;
    dtCrowd* crowd_;
};

}  // namespace engine::detail
