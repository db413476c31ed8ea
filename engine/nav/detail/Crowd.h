#pragma once
// The DetourCrowd behind a NavigationSystem, on one mesh (engine internal).
#include <cstring>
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
    /// Agents a new crowd has room for; the navigation system builds a bigger one when full.
    static constexpr int kInitialCapacity = 256;

    Crowd(std::shared_ptr<NavMesh> mesh, float maxAgentRadius, int capacity = kInitialCapacity)
        : mesh_(std::move(mesh)), crowd_(dtAllocCrowd()), capacity_(capacity) {
        crowd_->init(capacity, maxAgentRadius, mesh_->data().mesh);
        configureAvoidance(*crowd_);
    }
    ~Crowd() { dtFreeCrowd(crowd_); }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    dtCrowd& crowd() { return *crowd_; }
    const dtCrowd& crowd() const { return *crowd_; }
    NavMeshData& data() const { return mesh_->data(); }
    const dtQueryFilter* filter() const { return crowd_->getFilter(0); }
    int capacity() const { return capacity_; }

    /// The nearest mesh point to `at` within the snapping box; 0 when there is none. A horde
    /// chasing one player asks for the very same point once per zombie per frame, so the last
    /// answer is kept (the mesh and the filter never change under a crowd).
    dtPolyRef snap(const float (&at)[3], float (&outPoint)[3]) {
        if (!lastSnap_.valid || !SamePoint(lastSnap_.at, at)) {
            std::memcpy(lastSnap_.at, at, sizeof at);
            lastSnap_.ref = 0;
            data().query->findNearestPoly(at, kSnapHalfExtents, filter(), &lastSnap_.ref, lastSnap_.point);
            lastSnap_.valid = true;
        }
        std::memcpy(outPoint, lastSnap_.point, sizeof outPoint);
        return lastSnap_.ref;
    }

private:
    struct Snap {
        bool valid = false;
        float at[3];
        dtPolyRef ref = 0;
        float point[3];
    };
    static bool SamePoint(const float (&a)[3], const float (&b)[3]) {
        return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
    }

    std::shared_ptr<NavMesh> mesh_;
    dtCrowd* crowd_;
    int capacity_;
    Snap lastSnap_;
};

}  // namespace engine::detail
